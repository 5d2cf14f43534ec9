// Where the media file cache keeps things: complete files named by a hash of their URL, the
// record of when each was last used ("usage.json"), and downloads in progress as ".part" files
// beside them, which are never served.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include <QString>

namespace kest::media {

// The hex SHA-256 of the URL's text: no part of the URL ever reaches the file system.
[[nodiscard]] QString cacheFileName(const QString& url);

// Whether `fileName` is the name of a stored file (and not a temporary or the usage record).
[[nodiscard]] bool isStoredFileName(const QString& fileName);

// The usage record's file in `directory`.
[[nodiscard]] QString usageRecordPath(const QString& directory);

// The template of a temporary for `fileName` (QTemporaryFile fills in the X's).
[[nodiscard]] QString partialFileTemplate(const QString& directory, const QString& fileName);

// Only http and https URLs are downloaded; anything else (local paths, file: URLs) is refused.
[[nodiscard]] bool isDownloadable(const QString& url);

// The rest are blocking file work: run them off the UI thread.

struct StoredFile {
  QString name;
  std::int64_t bytes = 0;
};

// The stored files in `directory`, with their sizes.
[[nodiscard]] std::vector<StoredFile> listStoredFiles(const QString& directory);

// Removes the stored files `names` from `directory`; returns those that are gone (removed now or
// missing already).
[[nodiscard]] std::vector<QString> removeStoredFiles(const QString& directory,
                                                     const std::vector<QString>& names);

// Removes temporaries in `directory` untouched for longer than `olderThan`: ".part" files and
// those of the usage record, left over by a run that ended mid-download or mid-write. Returns
// how many went.
int removeLeftoverDownloads(const QString& directory, std::chrono::seconds olderThan);

}  // namespace kest::media
