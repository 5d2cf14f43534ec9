// Draws the soft drop shadows of rounded boxes as small images that a BorderImage stretches:
// "image://shadow/<box width>x<box height>/<radius>/<spread>/<AARRGGBB>". The image is the box's
// shadow with `spread` pixels (rounded up) of margin on every side. A box no larger than needed
// for its corners and fall-off can stand for any longer box: its middle row and column are the
// same as every row and column of the longer box's straight edges.
#pragma once

#include <QColor>
#include <QImage>
#include <QQuickImageProvider>
#include <QSize>

namespace kest::ui {

// The shadow of a `box`-sized rounded box: full `color` inside, fading linearly to nothing over
// `spread` pixels on either side of the box's edge; margins of ceil(spread) around the box.
[[nodiscard]] QImage drawShadow(QSize box, qreal radius, qreal spread, const QColor& color);

class ShadowProvider : public QQuickImageProvider {
 public:
  ShadowProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace kest::ui
