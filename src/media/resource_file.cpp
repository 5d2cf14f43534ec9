#include "media/resource_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

namespace kest::media {

QUrl playableUrl(const QUrl& url) {
  if (url.scheme() != QLatin1String("qrc")) return url;
  static QTemporaryDir folder;
  static QHash<QUrl, QUrl> copies;
  if (const auto found = copies.constFind(url); found != copies.cend()) return *found;
  if (!folder.isValid()) return url;
  // Named by a hash of the resource path, keeping its suffix for the back end's type guess.
  const QString name =
      QString::fromLatin1(
          QCryptographicHash::hash(url.path().toUtf8(), QCryptographicHash::Sha1).toHex()) +
      '.' + QFileInfo(url.path()).suffix();
  const QString path = folder.filePath(name);
  if (!QFile::exists(path) && !QFile::copy(':' + url.path(), path)) return url;
  const QUrl file = QUrl::fromLocalFile(path);
  copies.insert(url, file);
  return file;
}

}  // namespace kest::media
