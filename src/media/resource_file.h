// Packaged clips (Qt resources) as files on disk for the media back end. Played from `qrc:` the
// back end reads them through the event loop's thread, and a busy screen (a video, animations)
// delays a cue's start by up to half a second; from a file it reads them on its own.
#pragma once

#include <QUrl>

namespace kest::media {

// A `file:` URL of a copy of the resource `url` (made once per process, in a temporary folder
// removed at exit); any other URL, or a resource that cannot be copied, as given.
[[nodiscard]] QUrl playableUrl(const QUrl& url);

}  // namespace kest::media
