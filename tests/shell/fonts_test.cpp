// The packaged family: each weight a text role uses draws in a face of its own, under both names
// pages give it.
#include <gtest/gtest.h>

#include <QFont>
#include <QRawFont>

#include "shell/fonts.h"

namespace {

TEST(Fonts, EveryRoleWeightHasItsOwnFace) {
  kest::shell::registerFonts();
  const std::pair<int, const char*> faces[] = {
      {400, "Regular"}, {500, "Medium"}, {600, "Semi Bold"}, {700, "Bold"}, {800, "Extra Bold"}};
  for (const char* family : {"Volte", "packages/kest_components/Volte"})
    for (const auto& [weight, style] : faces) {
      QFont font(QString::fromLatin1(family));
      font.setWeight(QFont::Weight(weight));
      font.setPixelSize(16);
      const QRawFont face = QRawFont::fromFont(font);
      EXPECT_EQ(face.familyName().toLower().toStdString(), "inter") << family << " at weight " << weight;
      EXPECT_EQ(face.styleName().toStdString(), style) << family << " at weight " << weight;
    }
}

}  // namespace
