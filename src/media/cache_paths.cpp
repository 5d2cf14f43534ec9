/*
 * Maps a URL to a file name in one directory, and lists, removes and sweeps the files there. Three
 * shapes of name share that directory: 64 lowercase hex digits for a stored file, a ".part" ending
 * for a download under way, and the usage record with its temporaries. Listing goes by the name
 * alone, so a file may carry a hashed name only once it is complete.
 */
#include "media/cache_paths.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace kest::media {
namespace {

constexpr auto kPartialSuffix = ".part";
constexpr qsizetype kStoredNameLength = 64;  // hex digits of a SHA-256

}  // namespace

QString cacheFileName(const QString& url) {
  return QString::fromLatin1(
      QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool isStoredFileName(const QString& fileName) {
  // A temporary is the hash plus ".XXXXXX" and ".part", 64 + 7 + 5 = 76 characters, so the length
  // alone rules it out. Uppercase digits fail, as toHex() writes lowercase.
  return fileName.size() == kStoredNameLength &&
         std::all_of(fileName.begin(), fileName.end(), [](QChar c) {
           return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
         });
}

QString usageRecordPath(const QString& directory) {
  return QDir(directory).filePath(QStringLiteral("usage.json"));
}

QString partialFileTemplate(const QString& directory, const QString& fileName) {
  return QDir(directory).filePath(fileName + ".XXXXXX" + kPartialSuffix);
}

bool isDownloadable(const QString& url) {
  const QUrl parsed(url, QUrl::StrictMode);
  const QString scheme = parsed.scheme().toLower();
  return parsed.isValid() && !parsed.host().isEmpty() && (scheme == "http" || scheme == "https");
}

std::vector<StoredFile> listStoredFiles(const QString& directory) {
  std::vector<StoredFile> files;
  for (const QFileInfo& entry : QDir(directory).entryInfoList(QDir::Files | QDir::Hidden)) {
    if (isStoredFileName(entry.fileName())) files.push_back({entry.fileName(), entry.size()});
  }
  return files;
}

std::vector<QString> removeStoredFiles(const QString& directory,
                                       const std::vector<QString>& names) {
  const QDir folder(directory);
  std::vector<QString> gone;
  for (const QString& name : names) {
    const QString path = folder.filePath(name);
    // A file that is still there after a failed removal is left out of the result, so its space
    // must not be counted as freed.
    if (QFile::remove(path) || !QFileInfo::exists(path)) gone.push_back(name);
  }
  return gone;
}

int removeLeftoverDownloads(const QString& directory, std::chrono::seconds olderThan) {
  // With `olderThan` at 3600 s and the time 12:00, the cut-off is 11:00: a file written at 11:30
  // stays, as a download may still be filling it.
  const QDateTime cutOff = QDateTime::currentDateTimeUtc().addSecs(-olderThan.count());
  int removed = 0;
  // The usage record's temporary, where the file system has no unnamed temporary files.
  const QString recordTemporaries = QFileInfo(usageRecordPath(directory)).fileName() + ".*";
  // The second pattern reads "usage.json.*"; its last dot keeps the record itself from matching.
  const auto entries = QDir(directory).entryInfoList(
      {QStringLiteral("*") + kPartialSuffix, recordTemporaries}, QDir::Files | QDir::Hidden);
  for (const QFileInfo& entry : entries) {
    if (entry.lastModified().toUTC() < cutOff && QFile::remove(entry.filePath())) ++removed;
  }
  return removed;
}

}  // namespace kest::media
