#include "ui/rounded_picture_provider.h"

#include <QImageReader>
#include <QRectF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/premultiplied.h"

namespace kest::ui {
namespace {

// Larger ids are refused: no image is made bigger than a page needs.
constexpr int kMaxSide = 4096;
constexpr int kFields = 4;  // the fields before the URL
// Qt Quick's Image numbers its fill modes Stretch 0, PreserveAspectFit 1, PreserveAspectCrop 2.
constexpr int kFit = 1;
constexpr int kCrop = 2;

// Where the picture lands in a box of `box`, as the fill mode places it, centred.
QRectF placement(QSizeF picture, QSizeF box, int fillMode) {
  if (fillMode != kFit && fillMode != kCrop) return QRectF(QPointF(), box);
  const qreal fit = std::min(box.width() / picture.width(), box.height() / picture.height());
  const qreal cover = std::max(box.width() / picture.width(), box.height() / picture.height());
  const QSizeF size = picture * (fillMode == kCrop ? cover : fit);
  return QRectF(QPointF((box.width() - size.width()) / 2, (box.height() - size.height()) / 2), size);
}

// Where a picture of `length` pixels is sampled for each of `count` pixels, the first at `start`
// (in the picture's pixels, `step` apart): between its two nearest pixels, the edge pixels
// repeated beyond the edge, as a linearly filtered texture is; the weight of the farther in
// 256ths.
struct Tap {
  int near, far, toFar;
};
std::vector<Tap> taps(int count, qreal start, qreal step, int length) {
  std::vector<Tap> out(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    const qreal at = std::clamp(start + (i + 0.5) * step - 0.5, 0.0, length - 1.0);
    const int near = static_cast<int>(at);
    out[static_cast<size_t>(i)] = {near, std::min(near + 1, length - 1),
                                   static_cast<int>(std::lround((at - near) * 256))};
  }
  return out;
}

// Four neighbouring pixels mixed by the weights of the right and the lower ones, in 256ths.
QRgb between(QRgb topLeft, QRgb topRight, QRgb bottomLeft, QRgb bottomRight, int across, int down) {
  auto mix = [&](int shift) {
    auto channel = [shift](QRgb p) { return static_cast<int>((p >> shift) & 0xff); };
    const int high = channel(topLeft) * (256 - across) + channel(topRight) * across;
    const int low = channel(bottomLeft) * (256 - across) + channel(bottomRight) * across;
    return (high * (256 - down) + low * down + (1 << 15)) >> 16;
  };
  return qRgba(mix(16), mix(8), mix(0), mix(24));
}

// How much of a pixel centred at a point of a box of `half` half extents lies inside its
// rounded corners: the signed distance to the edge, antialiased over a pixel.
qreal insideCorners(qreal x, qreal y, QSizeF half, qreal radius) {
  const qreal qx = std::abs(x - half.width()) - (half.width() - radius);
  const qreal qy = std::abs(y - half.height()) - (half.height() - radius);
  const qreal distance =
      std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
  return std::clamp(0.5 - distance, 0.0, 1.0);
}

}  // namespace

QImage cutToCorners(const QImage& picture, const RoundedPicture& how) {
  const QSize size = how.box;
  QImage out(size, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  if (picture.isNull() || size.isEmpty()) return out;
  const QSizeF box = QSizeF(size);
  const QRectF at = placement(QSizeF(picture.size()), box, how.fillMode);
  // Averaged: scaled once to its place's size, then sampled pixel for pixel.
  const QImage source =
      (how.smooth ? picture.scaled(std::max(1, qRound(at.width())), std::max(1, qRound(at.height())),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  : picture)
          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const qreal toX = source.width() / at.width(), toY = source.height() / at.height();
  // The pixels whose centres the picture covers.
  const int left = std::max(0, static_cast<int>(std::ceil(at.left() - 0.5)));
  const int right = std::min(size.width() - 1, static_cast<int>(std::floor(at.right() - 0.5)));
  const int top = std::max(0, static_cast<int>(std::ceil(at.top() - 0.5)));
  const int bottom = std::min(size.height() - 1, static_cast<int>(std::floor(at.bottom() - 0.5)));
  if (left > right || top > bottom) return out;
  const std::vector<Tap> columns = taps(right - left + 1, (left - at.left()) * toX, toX, source.width());
  const std::vector<Tap> rows = taps(bottom - top + 1, (top - at.top()) * toY, toY, source.height());
  const qreal radius = std::clamp(how.radius, 0.0, std::min(box.width(), box.height()) / 2);
  const QSizeF half = box / 2;
  const int corner = static_cast<int>(std::ceil(radius)) + 1;  // the pixels a corner can reach
  for (int y = top; y <= bottom; ++y) {
    const Tap& r = rows[static_cast<size_t>(y - top)];
    const auto* upper = reinterpret_cast<const QRgb*>(source.constScanLine(r.near));
    const auto* lower = reinterpret_cast<const QRgb*>(source.constScanLine(r.far));
    const bool cornerRow = y < corner || y >= size.height() - corner;
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = left; x <= right; ++x) {
      const Tap& c = columns[static_cast<size_t>(x - left)];
      const QRgb sample = between(upper[c.near], upper[c.far], lower[c.near], lower[c.far], c.toFar, r.toFar);
      if (!cornerRow || (x >= corner && x < size.width() - corner)) {
        line[x] = sample;
        continue;
      }
      const qreal cover = insideCorners(x + 0.5, y + 0.5, half, radius);
      line[x] = qRgba(qRound(qRed(sample) * cover), qRound(qGreen(sample) * cover),
                      qRound(qBlue(sample) * cover), qRound(qAlpha(sample) * cover));
    }
  }
  return out;
}

QImage drawCornerCaps(qreal radius, const QColor& color) {
  const int reach = static_cast<int>(std::ceil(std::clamp(radius, 0.0, qreal(kMaxSide) / 2)));
  const int side = 2 * reach + 1;
  QImage caps(side, side, QImage::Format_ARGB32_Premultiplied);
  const QSizeF half(side / 2.0, side / 2.0);
  for (int y = 0; y < side; ++y) {
    auto* line = reinterpret_cast<QRgb*>(caps.scanLine(y));
    for (int x = 0; x < side; ++x) {
      line[x] = premultiplied(color, 1 - insideCorners(x + 0.5, y + 0.5, half, radius));
    }
  }
  return caps;
}

std::optional<RoundedPicture> parseRoundedPicture(const QString& id) {
  const QStringList parts = id.split('/');
  if (parts.size() < kFields + 1) return std::nullopt;
  const QStringList extent = parts[0].split('x');
  bool ok[5] = {};
  RoundedPicture how;
  how.box = QSize(extent.value(0).toInt(&ok[0]), extent.value(1).toInt(&ok[1]));
  how.radius = parts[1].toDouble(&ok[2]);
  how.fillMode = parts[2].toInt(&ok[3]);
  const int smooth = parts[3].toInt(&ok[4]);
  for (bool fine : ok)
    if (!fine) return std::nullopt;
  how.smooth = smooth != 0;
  how.source = QUrl(QUrl::fromPercentEncoding(parts.mid(kFields).join('/').toUtf8()));
  const QString scheme = how.source.scheme();
  if (extent.size() != 2 || how.box.width() <= 0 || how.box.height() <= 0 ||
      how.box.width() > kMaxSide || how.box.height() > kMaxSide || !(how.radius >= 0) ||
      how.fillMode < 0 || how.fillMode > kCrop ||
      (scheme != QLatin1String("file") && scheme != QLatin1String("qrc")))
    return std::nullopt;
  return how;
}

QImage RoundedPictureProvider::requestImage(const QString& id, QSize* size, const QSize&) {
  const std::optional<RoundedPicture> how = parseRoundedPicture(id);
  QImage image;
  if (how) {
    const QString path = how->source.scheme() == QLatin1String("qrc")
                             ? QLatin1Char(':') + how->source.path()
                             : how->source.toLocalFile();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (!picture.isNull()) image = cutToCorners(picture, *how);
  }
  if (size) *size = image.size();
  return image;
}

QImage CornerCapsProvider::requestImage(const QString& id, QSize* size, const QSize&) {
  const QStringList parts = id.split('/');
  bool ok = false;
  const qreal radius = parts.value(0).toDouble(&ok);
  const QColor color = QColor::fromString(QStringLiteral("#") + parts.value(1));
  QImage image;
  if (parts.size() == 2 && ok && radius >= 0 && radius <= kMaxSide / 2 && color.isValid())
    image = drawCornerCaps(radius, color);
  if (size) *size = image.size();
  return image;
}

}  // namespace kest::ui
