// One download into the media file cache: the body goes to a temporary file that is synced and
// renamed into place only once complete and verified (media_verification.h), so the final name
// never holds a partial or wrong file: an answer other than 200, one whose content type is no
// media, one shorter or longer than its announced length, or one larger than the cache's size
// cap is discarded.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QTemporaryFile>

#include "media/completion.h"

namespace kest::media {

class CacheDownload : public std::enable_shared_from_this<CacheDownload> {
 public:
  // `onFinished` runs once, when the download succeeded or failed (not after abort()).
  // A body over `maxBytes` fails the download as soon as it is announced or arrives.
  CacheDownload(QString url, QString target, qint64 maxBytes, std::function<void()> onFinished);
  ~CacheDownload();
  CacheDownload(const CacheDownload&) = delete;
  CacheDownload& operator=(const CacheDownload&) = delete;

  // Starts the request; a failure to start finishes the download at once.
  void start(QNetworkAccessManager& network);
  // Stops the transfer and discards what arrived; waiters see a failure.
  void abort();

  [[nodiscard]] const QString& url() const { return url_; }
  [[nodiscard]] const std::shared_ptr<Completion>& completion() const { return completion_; }
  // The stored file once the download succeeded; empty before and after a failure.
  [[nodiscard]] const std::optional<QString>& storedFile() const { return stored_; }

 private:
  struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
  };

  void onMetaData();
  void onReadyRead();
  void fail();
  void onReplyFinished();
  QCoro::Task<> commit();
  void finish(std::optional<QString> stored);

  QString url_;
  QString target_;
  qint64 maxBytes_;
  std::function<void()> onFinished_;
  std::shared_ptr<Completion> completion_ = std::make_shared<Completion>();
  std::optional<QString> stored_;
  std::unique_ptr<QNetworkReply, DeleteLater> reply_;
  std::unique_ptr<QTemporaryFile> file_;
  qint64 received_ = 0;
  QByteArray contentType_;
  bool failed_ = false;
  bool committing_ = false;
  QObject context_;  // scopes the reply's connections to this object
};

}  // namespace kest::media
