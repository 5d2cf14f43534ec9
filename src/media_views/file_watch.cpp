#include "media_views/file_watch.h"

#include "media/media_cache_holders.h"

namespace kest::media_views {

void FileWatch::setUrl(const QString& url) {
  if (url == url_) return;
  url_ = url;
  emit urlChanged();
  resubscribe();
}

state::Subscription FileWatch::watchFile(state::Container& container, const Lookup& lookup) {
  return watch(container, lookup(url_.toStdString()),
               [this](const std::optional<media::CachedFile>* file) {
                 value_ = file && *file ? (*file)->path : QString();
               });
}

state::Subscription CachedFileWatch::subscribe(state::Container& container) {
  return watchFile(container, media::cachedFileProvider);
}

state::Subscription StoredFileWatch::subscribe(state::Container& container) {
  return watchFile(container, media::storedFileProvider);
}

}  // namespace kest::media_views
