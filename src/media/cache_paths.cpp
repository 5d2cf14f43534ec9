#include "media/cache_paths.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace kest::media {
namespace {

constexpr auto kPartialSuffix = ".part";

}  // namespace

QString cacheFileName(const QString& url) {
  return QString::fromLatin1(
      QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString partialFileTemplate(const QString& directory, const QString& fileName) {
  return QDir(directory).filePath(fileName + ".XXXXXX" + kPartialSuffix);
}

bool isDownloadable(const QString& url) {
  const QUrl parsed(url, QUrl::StrictMode);
  const QString scheme = parsed.scheme().toLower();
  return parsed.isValid() && !parsed.host().isEmpty() && (scheme == "http" || scheme == "https");
}

int removeLeftoverDownloads(const QString& directory, std::chrono::seconds olderThan) {
  const QDateTime cutOff = QDateTime::currentDateTimeUtc().addSecs(-olderThan.count());
  int removed = 0;
  const auto entries = QDir(directory).entryInfoList({QStringLiteral("*") + kPartialSuffix},
                                                     QDir::Files | QDir::Hidden);
  for (const QFileInfo& entry : entries) {
    if (entry.lastModified().toUTC() < cutOff && QFile::remove(entry.filePath())) ++removed;
  }
  return removed;
}

}  // namespace kest::media
