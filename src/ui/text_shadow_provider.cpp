#include "ui/text_shadow_provider.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>
#include <QUrl>
#include <array>
#include <cmath>
#include <vector>

#include "ui/premultiplied.h"

namespace kest::ui {
namespace {

// Larger ids are refused: no image is made bigger than a page needs.
constexpr qreal kMaxSide = 4096;
constexpr qreal kMaxSigma = 16;
constexpr qreal kMaxScale = 8;
// How far the blur reaches each way, in the text's pixels.
constexpr int kReach = 12;
constexpr int kFields = 13;  // the fields before the text

// Qt Quick's Text numbers its elide modes none, left, right, middle.
Qt::TextElideMode elideMode(int quickElide) {
  switch (quickElide) {
    case 1: return Qt::ElideLeft;
    case 2: return Qt::ElideRight;
    case 3: return Qt::ElideMiddle;
    default: return Qt::ElideNone;
  }
}

// Lays out one paragraph in the box's width as Qt Quick's Text does, at most `maxLines` lines.
void layOut(QTextLayout& layout, const TextShadow& shadow, int maxLines) {
  QTextOption option(Qt::Alignment(shadow.horizontalAlignment));
  option.setWrapMode(QTextOption::WrapMode(shadow.wrapMode));
  option.setUseDesignMetrics(true);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  qreal y = 0;
  for (int count = 0; maxLines <= 0 || count < maxLines; ++count) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(shadow.box.width());
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout.endLayout();
}

// The text's coverage, 0 to 1, in an image of `size` with the text's box at `origin`.
std::vector<float> coverage(const TextShadow& shadow, QSize size, QPointF origin, qreal scale) {
  QImage mask(size, QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  {
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    painter.setPen(Qt::black);
    QTextLayout layout(shadow.text, shadow.font);
    layOut(layout, shadow, shadow.maximumLineCount);
    const int lines = layout.lineCount();
    qreal height = lines > 0 ? layout.lineAt(lines - 1).rect().bottom() : 0;
    // The last line shown holds the rest of the text, elided, when lines ran out before it.
    QTextLayout elided;
    const QTextLine last = lines > 0 ? layout.lineAt(lines - 1) : QTextLine();
    const bool cut = last.isValid() && last.textStart() + last.textLength() < shadow.text.size();
    if (cut && elideMode(shadow.elide) != Qt::ElideNone) {
      const QString rest = shadow.text.mid(last.textStart());
      elided.setText(QFontMetricsF(shadow.font).elidedText(rest, elideMode(shadow.elide),
                                                           shadow.box.width()));
      elided.setFont(shadow.font);
      TextShadow oneLine = shadow;
      oneLine.wrapMode = QTextOption::NoWrap;
      layOut(elided, oneLine, 1);
    }
    qreal top = 0;
    if (shadow.verticalAlignment & Qt::AlignBottom) top = shadow.box.height() - height;
    if (shadow.verticalAlignment & Qt::AlignVCenter) top = (shadow.box.height() - height) / 2;
    const QPointF at = origin + QPointF(0, top);
    for (int i = 0; i < lines; ++i) {
      if (i == lines - 1 && elided.lineCount() > 0)
        elided.lineAt(0).draw(&painter, at + QPointF(0, last.y()));
      else
        layout.lineAt(i).draw(&painter, at);
    }
  }
  std::vector<float> cover(static_cast<size_t>(size.width()) * size.height());
  for (int y = 0; y < size.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    for (int x = 0; x < size.width(); ++x)
      cover[static_cast<size_t>(y) * size.width() + x] = qAlpha(line[x]) / 255.0f;
  }
  return cover;
}

// One Gaussian pass across (along each row) or down (along each column); outside the image is
// nothing. Both run along rows of memory, so that the inner loops are plain sums of rows.
std::vector<float> blurPass(const std::vector<float>& in, QSize size, bool down,
                            const std::vector<float>& weights) {
  const int reach = static_cast<int>(weights.size()) - 1;
  const int width = size.width(), height = size.height();
  std::vector<float> out(in.size(), 0.0f);
  if (down) {
    for (int y = 0; y < height; ++y) {
      float* row = out.data() + static_cast<size_t>(y) * width;
      for (int k = -reach; k <= reach; ++k) {
        if (y + k < 0 || y + k >= height) continue;
        const float w = weights[static_cast<size_t>(std::abs(k))];
        const float* from = in.data() + static_cast<size_t>(y + k) * width;
        for (int x = 0; x < width; ++x) row[x] += w * from[x];
      }
    }
    return out;
  }
  // Across: each row padded with nothing on both sides.
  std::vector<float> padded(static_cast<size_t>(width + 2 * reach), 0.0f);
  for (int y = 0; y < height; ++y) {
    const float* from = in.data() + static_cast<size_t>(y) * width;
    std::copy(from, from + width, padded.begin() + reach);
    float* row = out.data() + static_cast<size_t>(y) * width;
    for (int k = -reach; k <= reach; ++k) {
      const float w = weights[static_cast<size_t>(std::abs(k))];
      const float* shifted = padded.data() + reach + k;
      for (int x = 0; x < width; ++x) row[x] += w * shifted[x];
    }
  }
  return out;
}

}  // namespace

int textShadowMargin(qreal sigma) { return sigma > 0 ? static_cast<int>(std::ceil(3 * sigma)) : 0; }

QImage drawTextShadow(const TextShadow& shadow) {
  const int margin = textShadowMargin(shadow.sigma);
  // The image fills the Image's box (the text's box rounded up to whole pixels, and the margins)
  // in the screen's pixels: finer on a screen of more pixels to the point, never coarser than the
  // text's own pixels.
  const qreal scale = std::clamp(
      std::ceil((std::ceil(shadow.box.width()) + 2 * margin) * shadow.scale) /
          (shadow.box.width() + 2 * margin),
      1.0, kMaxScale);
  const QSize size(static_cast<int>(std::ceil((shadow.box.width() + 2 * margin) * scale)),
                   static_cast<int>(std::ceil((shadow.box.height() + 2 * margin) * scale)));
  std::vector<float> cover = coverage(shadow, size, QPointF(margin, margin), scale);
  if (shadow.sigma > 0) {
    // The kernel in device pixels, normalised over its whole reach.
    const qreal sigma = shadow.sigma * scale;
    std::vector<float> weights(static_cast<size_t>(std::lround(kReach * scale)) + 1);
    float total = 0;
    for (size_t k = 0; k < weights.size(); ++k) {
      weights[k] = static_cast<float>(std::exp(-qreal(k * k) / (2 * sigma * sigma)));
      total += k == 0 ? weights[k] : 2 * weights[k];
    }
    for (float& w : weights) w /= total;
    cover = blurPass(blurPass(cover, size, false, weights), size, true, weights);
  }
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  const QColor& c = shadow.color;
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      line[x] = premultiplied(
          c, std::clamp(cover[static_cast<size_t>(y) * size.width() + x], 0.0f, 1.0f));
    }
  }
  return image;
}

std::optional<TextShadow> parseTextShadow(const QString& id) {
  const QStringList parts = id.split('/');
  if (parts.size() < kFields + 1) return std::nullopt;
  const QStringList extent = parts[0].split('x');
  bool ok[12] = {};
  TextShadow shadow;
  shadow.box = QSizeF(extent.value(0).toDouble(&ok[0]), extent.value(1).toDouble(&ok[1]));
  shadow.scale = parts[1].toDouble(&ok[2]);
  shadow.sigma = parts[2].toDouble(&ok[3]);
  shadow.color = QColor::fromString(QStringLiteral("#") + parts[3]);
  const int pixelSize = parts[4].toInt(&ok[4]);
  const int weight = parts[5].toInt(&ok[5]);
  const int italic = parts[6].toInt(&ok[6]);
  shadow.wrapMode = parts[7].toInt(&ok[7]);
  shadow.horizontalAlignment = parts[8].toInt(&ok[8]);
  shadow.verticalAlignment = parts[9].toInt(&ok[9]);
  shadow.maximumLineCount = parts[10].toInt(&ok[10]);
  shadow.elide = parts[11].toInt(&ok[11]);
  for (bool fine : ok)
    if (!fine) return std::nullopt;
  const QSizeF& box = shadow.box;
  if (extent.size() != 2 || !(box.width() > 0 && box.height() > 0 && box.width() <= kMaxSide &&
                              box.height() <= kMaxSide) ||
      !(shadow.scale > 0 && shadow.scale <= kMaxScale) ||
      !(shadow.sigma >= 0 && shadow.sigma <= kMaxSigma) || !shadow.color.isValid() ||
      pixelSize <= 0 || pixelSize > kMaxSide || weight < 1 || weight > 1000)
    return std::nullopt;
  shadow.font.setFamily(QUrl::fromPercentEncoding(parts[12].toUtf8()));
  shadow.font.setPixelSize(pixelSize);
  shadow.font.setWeight(QFont::Weight(weight));
  shadow.font.setItalic(italic != 0);
  shadow.font.setHintingPreference(QFont::PreferNoHinting);
  // The text is the rest, slashes and all.
  shadow.text = QUrl::fromPercentEncoding(parts.mid(kFields).join('/').toUtf8());
  return shadow;
}

QImage TextShadowProvider::requestImage(const QString& id, QSize* size, const QSize&) {
  const std::optional<TextShadow> shadow = parseTextShadow(id);
  const QImage image = shadow ? drawTextShadow(*shadow) : QImage();
  if (size) *size = image.size();
  return image;
}

}  // namespace kest::ui
