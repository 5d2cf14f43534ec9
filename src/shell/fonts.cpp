#include "shell/fonts.h"

#include <QByteArray>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace kest::shell {
namespace {

// A face packaged uncompressed is handed to the font database where it lies, in the program's
// resources (mapped from its file, touched only where glyphs are read), instead of a heap copy of
// its 260-280 KB.
int addFace(const QString& path) {
  const QResource resource(path);
  if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
    return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
        reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size())));
  }
  return QFontDatabase::addApplicationFont(path);
}

}  // namespace

void registerFonts() {
  static const bool registered = [] {
    const QDir folder(QStringLiteral(":/Kest/Components/assets/fonts"));
    for (const QString& file : folder.entryList(QDir::Files)) {
      const QStringList families = QFontDatabase::applicationFontFamilies(addFace(folder.filePath(file)));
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
