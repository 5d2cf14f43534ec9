// The clips one screen may play, each fetched whole and decoded once, kept until the screen
// goes. A clip that cannot be fetched or decoded is kept as failed (the playlist passes over it).
#pragma once

#include <functional>
#include <memory>
#include <QHash>
#include <vector>

#include <QCoro/QCoroTask>
#include <QUrl>

#include "media/pcm_clip.h"

namespace kest::media {

class MediaFileCache;

// Fetches and decodes one clip; raises when it cannot.
using ClipLoader = std::function<QCoro::Task<std::vector<std::int16_t>>(QUrl)>;

class ClipLibrary {
 public:
  explicit ClipLibrary(ClipLoader load) : load_(std::move(load)) {}
  ClipLibrary(const ClipLibrary&) = delete;
  ClipLibrary& operator=(const ClipLibrary&) = delete;
  ~ClipLibrary() { *alive_ = false; }

  // The clip of `url`, loading it the first time it is asked for.
  [[nodiscard]] std::shared_ptr<const ClipSlot> clip(const QUrl& url);
  // Told whenever a clip has been loaded or has failed.
  void setArrivalListener(std::function<void()> onArrived) { onArrived_ = std::move(onArrived); }

 private:
  QCoro::Task<> load(QUrl url, std::shared_ptr<ClipSlot> slot);

  ClipLoader load_;
  QHash<QUrl, std::shared_ptr<ClipSlot>> clips_;
  std::function<void()> onArrived_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Loads clips the module's way: packaged cues from their file copies, clips from the network
// fetched whole into `cache` first, local files as
// they are; each decoded with QAudioDecoder.
[[nodiscard]] ClipLoader cachedClipLoader(std::weak_ptr<MediaFileCache> cache);

}  // namespace kest::media
