#include "ui/shadow_provider.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace kest::ui {
namespace {

// Larger ids are refused: no image is made bigger than a page needs.
constexpr int kMaxSide = 4096;
constexpr qreal kMaxSpread = 64;

// Signed distance from a point to the edge of a rounded box centred at the origin (negative
// inside), the box given by its half extents.
qreal roundedBoxDistance(qreal x, qreal y, qreal halfWidth, qreal halfHeight, qreal radius) {
  const qreal qx = std::abs(x) - (halfWidth - radius);
  const qreal qy = std::abs(y) - (halfHeight - radius);
  const qreal outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

}  // namespace

QImage drawShadow(QSize box, qreal radius, qreal spread, const QColor& color) {
  spread = std::isfinite(spread) ? std::clamp(spread, 0.0, kMaxSpread) : 0.0;
  const int margin = static_cast<int>(std::ceil(spread));
  QImage image(box.width() + 2 * margin, box.height() + 2 * margin,
               QImage::Format_ARGB32_Premultiplied);
  const qreal halfWidth = box.width() / 2.0;
  const qreal halfHeight = box.height() / 2.0;
  radius = std::isfinite(radius) ? std::clamp(radius, 0.0, std::min(halfWidth, halfHeight)) : 0.0;
  // Without a spread the edge is still smoothed over one pixel.
  const qreal ramp = std::max(spread, 0.5);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const qreal distance = roundedBoxDistance(x + 0.5 - margin - halfWidth,
                                                y + 0.5 - margin - halfHeight, halfWidth,
                                                halfHeight, radius);
      const qreal cover = std::clamp((ramp - distance) / (2 * ramp), 0.0, 1.0);
      const qreal alpha = color.alphaF() * cover;
      line[x] = qRgba(qRound(color.red() * alpha), qRound(color.green() * alpha),
                      qRound(color.blue() * alpha), qRound(255 * alpha));
    }
  }
  return image;
}

QImage ShadowProvider::requestImage(const QString& id, QSize* size, const QSize&) {
  const QStringList parts = id.split('/');
  const QStringList extent = parts.value(0).split('x');
  const int width = extent.value(0).toInt();
  const int height = extent.value(1).toInt();
  const qreal radius = parts.value(1).toDouble();
  const qreal spread = parts.value(2).toDouble();
  const QColor color = QColor::fromString(QStringLiteral("#") + parts.value(3));
  QImage image;
  if (parts.size() == 4 && extent.size() == 2 && width > 0 && height > 0 &&
      width <= kMaxSide && height <= kMaxSide && color.isValid())
    image = drawShadow(QSize(width, height), radius, spread, color);
  if (size) *size = image.size();
  return image;
}

}  // namespace kest::ui
