#include "ui/rounded_picture_provider.h"

#include <QImageReader>
#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <algorithm>
#include <cmath>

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
  {
    // Sampled between the four nearest pixels at each pixel's centre, as a linearly filtered
    // texture is; averaged first when smooth, as a mipmapped one is.
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(at, how.smooth ? picture.scaled(std::max(1, qRound(at.width())),
                                                      std::max(1, qRound(at.height())),
                                                      Qt::IgnoreAspectRatio,
                                                      Qt::SmoothTransformation)
                                     : picture);
  }
  // Only the corners' squares are cut; everything else the picture covers stays whole.
  const qreal radius = std::clamp(how.radius, 0.0, std::min(box.width(), box.height()) / 2);
  const QSizeF half = box / 2;
  const int corner = std::min(static_cast<int>(std::ceil(radius)) + 1, size.width() / 2 + 1);
  const int cornerRows = std::min(corner, size.height() / 2 + 1);
  for (int y = 0; y < size.height(); ++y) {
    if (y >= cornerRows && y < size.height() - cornerRows) continue;
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      if (x == corner && x < size.width() - corner) x = size.width() - corner;
      const qreal cover = insideCorners(x + 0.5, y + 0.5, half, radius);
      const QRgb c = line[x];
      line[x] = qRgba(qRound(qRed(c) * cover), qRound(qGreen(c) * cover), qRound(qBlue(c) * cover),
                      qRound(qAlpha(c) * cover));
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
      const qreal alpha = color.alphaF() * (1 - insideCorners(x + 0.5, y + 0.5, half, radius));
      line[x] = qRgba(qRound(color.red() * alpha), qRound(color.green() * alpha),
                      qRound(color.blue() * alpha), qRound(255 * alpha));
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
