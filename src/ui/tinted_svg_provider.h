// Draws the module's SVG icons in any colour: "image://tinted/<RRGGBB or AARRGGBB>/<resource
// path>", for example "image://tinted/FF172957/Kest/Components/assets/icon_close.svg".
#pragma once

#include <QQuickImageProvider>

namespace kest::ui {

class TintedSvgProvider : public QQuickImageProvider {
 public:
  TintedSvgProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace kest::ui
