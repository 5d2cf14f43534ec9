// A screen's own player of one clip, shown in `output` (a VideoView): from the local file when
// one is given, otherwise from the URL. Looping; it plays at once with `autoPlay`, otherwise it
// only shows the frame it is sought to. With `fetchAfterStreaming`, a clip played from the
// network is fetched into the media file cache once it is ready, for the next time. The player is
// disposed with the element.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>
#include <memory>

#include <QCoro/QCoroTask>

#include "media/media_video_player.h"
#include "media_views/frame_relay.h"
#include "media_views/video_view.h"

namespace kest::media_views {

class OwnedVideo : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  // Read once, when the element is complete.
  Q_PROPERTY(QString url MEMBER url_ NOTIFY sourceChanged)
  Q_PROPERTY(QString file MEMBER file_ NOTIFY sourceChanged)
  Q_PROPERTY(bool autoPlay MEMBER autoPlay_ NOTIFY sourceChanged)
  Q_PROPERTY(bool fetchAfterStreaming MEMBER fetchAfterStreaming_ NOTIFY sourceChanged)
  Q_PROPERTY(
      kest::media_views::VideoView* output READ output WRITE setOutput NOTIFY outputChanged FINAL)
  Q_PROPERTY(bool initialized READ initialized NOTIFY changed)
  Q_PROPERTY(bool failed READ failed NOTIFY changed)
  Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY changed)
  // The clip's length in whole seconds (fractions dropped); 0 until known.
  Q_PROPERTY(int durationSeconds READ durationSeconds NOTIFY changed)

 public:
  explicit OwnedVideo(QObject* parent = nullptr) : QObject(parent) {}
  ~OwnedVideo() override;

  [[nodiscard]] VideoView* output() const { return output_; }
  void setOutput(VideoView* output);

  [[nodiscard]] bool initialized() const { return player_ && player_->isInitialized(); }
  [[nodiscard]] bool failed() const { return failed_; }
  [[nodiscard]] double aspectRatio() const { return player_ ? player_->aspectRatio() : 1.0; }
  [[nodiscard]] int durationSeconds() const;

  // Shows the frame at `seconds` from the start.
  Q_INVOKABLE void seekToSecond(int seconds);

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void sourceChanged();
  void outputChanged();
  void changed();

 private:
  QCoro::Task<> initialise();
  // A stored copy that does not play goes back to the cache, to be fetched again.
  void reportUnplayableFile();

  QString url_;
  QString file_;
  bool autoPlay_ = true;
  bool fetchAfterStreaming_ = false;
  VideoView* output_ = nullptr;
  bool failed_ = false;
  std::shared_ptr<media::MediaVideoPlayer> player_;
  FrameRelay relay_;
};

}  // namespace kest::media_views
