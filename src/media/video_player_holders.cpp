#include "media/video_player_holders.h"

#include "media/media_cache_holders.h"

namespace kest::media {

const state::Holder<std::shared_ptr<VideoPlayerService>> videoPlayerRepositoryProvider =
    state::computed<std::shared_ptr<VideoPlayerService>>(
        "videoPlayerRepositoryProvider",
        [](state::Ref ref) -> std::shared_ptr<VideoPlayerService> {
          return std::make_shared<CachedVideoPlayerService>(ref.read(mediaFileCacheProvider));
        },
        state::Lifetime::Module);

const state::Family<state::ControllerHolder<VideoPlayerNotifier>, std::string>
    videoPlayerNotifierProvider =
        state::controllerFamily<VideoPlayerNotifier, std::string>("videoPlayerNotifierProvider");

QCoro::Task<std::shared_ptr<VideoPlayer>> VideoPlayerNotifier::build() {
  auto keep = keepAlive();
  const state::Ref ref = this->ref();  // this build's handle; a later build gets its own
  const std::shared_ptr<VideoPlayerService> service = ref.read(videoPlayerRepositoryProvider);
  std::shared_ptr<VideoPlayer> player =
      co_await service->getControllerForVideo(QString::fromStdString(url_));
  try {
    if (!ref.mounted()) throw state::DisposedError("video player holder discarded while loading");
    co_await player->initialize();
  } catch (const VideoPlaybackError&) {
    player->dispose();
    service->reportUnplayable(QString::fromStdString(url_));
    throw;
  } catch (...) {
    player->dispose();
    throw;
  }
  if (!ref.mounted()) {
    // Nobody watches any more: the result is dropped, so the player must not live on.
    player->dispose();
    throw state::DisposedError("video player holder discarded while loading");
  }
  player->setLooping(true);
  player->setVolume(0.0);
  player->play();
  ref.onDispose([player] { player->dispose(); });
  co_return std::shared_ptr<VideoPlayer>(player);
}

}  // namespace kest::media
