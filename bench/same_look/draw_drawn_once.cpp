// Draws the same-look baseline's pictures that the module draws once at run time, at build time
// and as the module draws them, so that the baseline shows them as plain pictures, as the module
// does: the title's shadow (a blur of 2: black at alpha 41, blurred across and then down) of
// "Assessments" in the packaged font's bold face at 28 pixels, unwrapped, its box the text's own
// width and line height, with ceil(3 sigma) pixels of margin on every side; and the corners of
// 10 in the cards' colour that cover each picture's corners.
//
//   draw_drawn_once BOLD_FONT_FILE TITLE_SHADOW_PNG CORNERS_PNG
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <cstdio>

#include "ui/rounded_picture_provider.h"
#include "ui/text_shadow_provider.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: draw_drawn_once BOLD_FONT_FILE TITLE_SHADOW_PNG CORNERS_PNG\n");
    return 2;
  }
  const QStringList families =
      QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(argv[1]));
  if (families.isEmpty()) return 1;
  kest::ui::TextShadow shadow;
  shadow.text = QStringLiteral("Assessments");
  shadow.font.setFamily(families.first());
  shadow.font.setWeight(QFont::Bold);
  shadow.font.setPixelSize(28);
  shadow.font.setHintingPreference(QFont::PreferNoHinting);
  const QFontMetricsF metrics(shadow.font);
  shadow.box = QSizeF(std::ceil(metrics.horizontalAdvance(shadow.text)), std::ceil(metrics.height()));
  shadow.sigma = 2 * 0.57735 + 0.5;
  shadow.color = QColor(0, 0, 0, 0x29);
  const bool drawn = kest::ui::drawTextShadow(shadow).save(argv[2]) &&
                     kest::ui::drawCornerCaps(10, QColor(0xF9, 0xF7, 0xF4)).save(argv[3]);
  return drawn ? 0 : 1;
}
