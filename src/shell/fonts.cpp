#include "shell/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace kest::shell {

void registerFonts() {
  static const bool registered = [] {
    for (const char* file : {":/Kest/Components/assets/fonts/Volte-Regular.ttf",
                             ":/Kest/Components/assets/fonts/Volte-Bold.ttf"}) {
      const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
      const QStringList families = QFontDatabase::applicationFontFamilies(id);
      if (families.isEmpty()) continue;
      // The app bar names the family; the text roles name it within the component package.
      QFont::insertSubstitution(QStringLiteral("Volte"), families.first());
      QFont::insertSubstitution(QStringLiteral("packages/kest_components/Volte"), families.first());
    }
    return true;
  }();
  (void)registered;
}

}  // namespace kest::shell
