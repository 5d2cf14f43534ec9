/*
 * Splits the id into a colour and a resource path, draws the SVG at the wanted size and then
 * replaces its colours with the tint; an id that cannot be drawn gives a transparent image.
 */
#include "ui/tinted_svg_provider.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kest::ui {

QImage TintedSvgProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  const qsizetype slash = id.indexOf('/');
  const QColor color = QColor::fromString(QStringLiteral("#") + id.left(slash));
  // Only packaged resources: an id can never name a file outside the module.
  QSvgRenderer renderer(QStringLiteral(":/") + id.mid(slash + 1));
  QSize target = renderer.defaultSize();
  // With one side given, the other follows the aspect ratio: a 20x10 icon asked for at width 40
  // becomes 40x20.
  if (requestedSize.width() > 0 && requestedSize.height() > 0)
    target = requestedSize;
  else if (requestedSize.width() > 0 || requestedSize.height() > 0)
    target = target.scaled(requestedSize.width() > 0 ? requestedSize.width() : INT_MAX,
                           requestedSize.height() > 0 ? requestedSize.height() : INT_MAX,
                           Qt::KeepAspectRatio);
  if (target.isEmpty()) target = QSize(24, 24);
  QImage image(target, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (renderer.isValid() && slash > 0 && color.isValid()) {
    QPainter painter(&image);
    renderer.render(&painter);
    // SourceIn keeps only the alpha already drawn, so the fill colours the icon's shape and leaves
    // the rest transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
  }
  if (size) *size = image.size();
  return image;
}

}  // namespace kest::ui
