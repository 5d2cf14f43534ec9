// Where the media file cache keeps things: complete files named by a hash of their URL, and
// downloads in progress as ".part" files beside them, which are never served.
#pragma once

#include <chrono>

#include <QString>

namespace kest::media {

// The hex SHA-256 of the URL's text: no part of the URL ever reaches the file system.
[[nodiscard]] QString cacheFileName(const QString& url);

// The template of a temporary download for `fileName` (QTemporaryFile fills in the X's).
[[nodiscard]] QString partialFileTemplate(const QString& directory, const QString& fileName);

// Only http and https URLs are downloaded; anything else (local paths, file: URLs) is refused.
[[nodiscard]] bool isDownloadable(const QString& url);

// Removes ".part" files in `directory` untouched for longer than `olderThan` (left over by a run
// that ended mid-download). Blocking file work: run it off the UI thread. Returns how many went.
int removeLeftoverDownloads(const QString& directory, std::chrono::seconds olderThan);

}  // namespace kest::media
