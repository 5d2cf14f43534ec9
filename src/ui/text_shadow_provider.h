// Draws the blurred shadows of texts once, as images that an Image shows under the text:
// "image://textshadow/<width>x<height>/<scale>/<sigma>/<AARRGGBB>/<pixel size>/<weight>/<italic>/
// <wrap mode>/<horizontal alignment>/<vertical alignment>/<maximum lines>/<elide>/<family>/<text>",
// the family and the text percent-encoded, the modes and alignments as Qt Quick's Text numbers
// them, and the scale the screen's device pixels to the text's pixel (the id alone tells the
// image, so that a text whose size changes is drawn once). The text is laid out as Qt Quick lays
// out a plain Text of that width and height, drawn in the colour and blurred by a Gaussian of
// deviation `sigma` across and then down, reaching twelve pixels each way; the image has
// ceil(3 * sigma) pixels of margin on every side.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QQuickImageProvider>
#include <QSizeF>
#include <QString>
#include <optional>

namespace kest::ui {

struct TextShadow {
  QString text;
  QFont font;
  QSizeF box;  // the text's own box, without the margins
  qreal scale = 1;  // device pixels to the text's pixel
  qreal sigma = 0;
  QColor color;
  int wrapMode = 0;
  int horizontalAlignment = Qt::AlignLeft;
  int verticalAlignment = Qt::AlignTop;
  int maximumLineCount = 0;  // 0: no limit
  int elide = 0;
};

// Reads an id as above; nothing when it is malformed or asks for too large an image.
[[nodiscard]] std::optional<TextShadow> parseTextShadow(const QString& id);

// The margin the blur needs on every side, in the text's own pixels.
[[nodiscard]] int textShadowMargin(qreal sigma);

// The shadow drawn to fill the box an Image shows it in, at the id's scale.
[[nodiscard]] QImage drawTextShadow(const TextShadow& shadow);

class TextShadowProvider : public QQuickImageProvider {
 public:
  TextShadowProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace kest::ui
