#include "shell/fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace kest::shell {

void registerFonts() {
  static const bool registered = [] {
    const QDir folder(QStringLiteral(":/Kest/Components/assets/fonts"));
    for (const QString& file : folder.entryList(QDir::Files)) {
      const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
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
