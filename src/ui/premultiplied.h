// A colour laid over a fraction of a pixel (0 to 1), as a premultiplied ARGB pixel.
#pragma once

#include <QColor>
#include <QRgb>

namespace kest::ui {

inline QRgb premultiplied(const QColor& color, qreal coverage) {
  const qreal alpha = color.alphaF() * coverage;
  return qRgba(qRound(color.red() * alpha), qRound(color.green() * alpha),
               qRound(color.blue() * alpha), qRound(255 * alpha));
}

}  // namespace kest::ui
