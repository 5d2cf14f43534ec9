// The holder-owned player of a URL as a view sees it: the shared, muted, looping player of the
// module for that URL, shown in `output` (a VideoView). Views of one URL share one player; the
// player goes when its last view does.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>
#include <memory>

#include "media/video_player.h"
#include "media_views/frame_relay.h"
#include "media_views/video_view.h"
#include "state/container.h"

namespace kest::media_views {

class SharedVideo : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
  Q_PROPERTY(
      kest::media_views::VideoView* output READ output WRITE setOutput NOTIFY outputChanged FINAL)
  Q_PROPERTY(bool failed READ failed NOTIFY changed)
  Q_PROPERTY(bool initialized READ initialized NOTIFY changed)
  Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY changed)

 public:
  explicit SharedVideo(QObject* parent = nullptr) : QObject(parent) {}

  [[nodiscard]] QString url() const { return url_; }
  void setUrl(const QString& url);
  [[nodiscard]] VideoView* output() const { return output_; }
  void setOutput(VideoView* output);

  [[nodiscard]] bool failed() const { return failed_; }
  [[nodiscard]] bool initialized() const { return player_ && player_->isInitialized(); }
  [[nodiscard]] double aspectRatio() const { return player_ ? player_->aspectRatio() : 1.0; }

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void urlChanged();
  void outputChanged();
  void changed();

 private:
  void subscribe();
  void show(std::shared_ptr<media::VideoPlayer> player);

  QString url_;
  VideoView* output_ = nullptr;
  bool complete_ = false;
  bool failed_ = false;
  std::shared_ptr<media::VideoPlayer> player_;
  FrameRelay relay_;
  QMetaObject::Connection sizeChanges_;
  state::Subscription subscription_;
};

}  // namespace kest::media_views
