// Cuts still pictures to rounded corners once, when they are decoded, so that they are drawn as
// plain pictures: "image://rounded/<width>x<height>/<radius>/<fill mode>/<smooth>/<picture URL>",
// the box and the radius in the image's own pixels, the URL percent-encoded, a local file or a resource ("file:" or "qrc:"); the fill mode as Qt
// Quick's Image numbers it (Stretch, PreserveAspectFit or PreserveAspectCrop, centred). The
// image is the box, transparent where the picture does not reach and outside the corners, which
// are antialiased over a pixel. `smooth` 1 scales the picture by averaging (as a mipmapped
// texture is drawn), 0 by sampling it between its four nearest pixels (as a texture is drawn).
// Pictures are read and cut where the Image asks: on the page's thread, or on the picture
// loader's when the Image is asynchronous.
#pragma once

#include <QColor>
#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QUrl>
#include <optional>

namespace kest::ui {

struct RoundedPicture {
  QSize box;
  qreal radius = 0;
  int fillMode = 0;
  bool smooth = false;
  QUrl source;
};

// Reads an id as above; nothing when it is malformed, asks for too large an image or names a
// picture that is neither a local file nor a resource.
[[nodiscard]] std::optional<RoundedPicture> parseRoundedPicture(const QString& id);

// `picture` placed in the box as the fill mode places it and cut to the corners.
[[nodiscard]] QImage cutToCorners(const QImage& picture, const RoundedPicture& how);

// The corners of a box of `radius` covered in `color`: a square of 2 * ceil(radius) + 1 pixels,
// `color` outside the rounded box and nothing inside, antialiased as the cut is. Laid over a
// picture on a background of that colour by a BorderImage (its middle row and column stretched),
// it looks as the picture cut to the corners does, with nothing drawn per pixel while the page is.
[[nodiscard]] QImage drawCornerCaps(qreal radius, const QColor& color);

class RoundedPictureProvider : public QQuickImageProvider {
 public:
  RoundedPictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

// "image://corners/<radius>/<AARRGGBB>": drawCornerCaps.
class CornerCapsProvider : public QQuickImageProvider {
 public:
  CornerCapsProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace kest::ui
