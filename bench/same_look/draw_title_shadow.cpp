// Draws the same-look baseline's title shadow at build time, as the module draws a text shadow
// (a blur of 2: black at alpha 41, blurred across and then down), so that the baseline shows it as
// a plain picture, as the module does: the shadow of "Assessments" in the packaged font's bold
// face at 28 pixels, unwrapped, its box the text's own width and line height, with ceil(3 sigma)
// pixels of margin on every side.
//
//   draw_title_shadow BOLD_FONT_FILE OUTPUT_PNG
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <cstdio>

#include "ui/text_shadow_provider.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: draw_title_shadow BOLD_FONT_FILE OUTPUT_PNG\n");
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
  return kest::ui::drawTextShadow(shadow).save(argv[2]) ? 0 : 1;
}
