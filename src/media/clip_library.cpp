#include "media/clip_library.h"

#include <stdexcept>

#include "media/clip_decoder.h"
#include "media/media_file_cache.h"
#include "media/resource_file.h"

namespace kest::media {

std::shared_ptr<const ClipSlot> ClipLibrary::clip(const QUrl& url) {
  if (const auto found = clips_.constFind(url); found != clips_.cend()) return *found;
  auto slot = std::make_shared<ClipSlot>();
  clips_.insert(url, slot);
  (void)load(url, slot);
  return slot;
}

QCoro::Task<> ClipLibrary::load(QUrl url, std::shared_ptr<ClipSlot> slot) {
  const auto alive = alive_;
  const ClipLoader loader = load_;
  try {
    slot->samples = co_await loader(url);
    slot->state = ClipSlot::State::Ready;
  } catch (...) {
    // Played as nothing: the playlist passes over it.
    slot->state = ClipSlot::State::Failed;
  }
  if (!*alive) co_return;
  if (const auto onArrived = onArrived_) onArrived();
}

namespace {

QCoro::Task<std::vector<std::int16_t>> loadClip(std::weak_ptr<MediaFileCache> cache, QUrl url) {
  const QUrl playable = playableUrl(url);
  if (playable.isLocalFile()) co_return co_await decodeClipFile(playable.toLocalFile());
  auto live = cache.lock();
  if (!live) throw std::runtime_error("the media cache is gone");
  // Fetched whole before it plays, so nothing is ever read from the network while playing.
  auto fetching = live->fetch(url.toString());
  live.reset();  // the module may close the cache meanwhile
  const std::optional<CachedFile> file = co_await std::move(fetching);
  if (!file) throw std::runtime_error("the clip could not be fetched");
  // Decoded from the cached copy, leased while it is read.
  co_return co_await decodeClipFile(file->path);
}

}  // namespace

ClipLoader cachedClipLoader(std::weak_ptr<MediaFileCache> cache) {
  return [cache](QUrl url) { return loadClip(cache, std::move(url)); };
}

}  // namespace kest::media
