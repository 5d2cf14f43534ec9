#include "media/cache_download.h"

#include <unistd.h>

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QNetworkRequest>
#include <QtConcurrent/QtConcurrentRun>

#include "media/cache_paths.h"
#include "media/media_verification.h"

namespace kest::media {
namespace {

// A transfer that receives nothing for this long gives up, so one stalled server cannot hold
// the URL's download slot for ever.
constexpr int kTransferTimeoutMs = 30'000;

}  // namespace

CacheDownload::CacheDownload(QString url, QString target, qint64 maxBytes,
                             std::function<void()> onFinished)
    : url_(std::move(url)),
      target_(std::move(target)),
      maxBytes_(maxBytes),
      onFinished_(std::move(onFinished)) {}

CacheDownload::~CacheDownload() {
  if (reply_) {
    QObject::disconnect(reply_.get(), nullptr, &context_, nullptr);
    reply_->abort();
  }
}

void CacheDownload::start(QNetworkAccessManager& network) {
  const QFileInfo target(target_);
  if (!QDir().mkpath(target.absolutePath())) return finish(std::nullopt);
  file_ = std::make_unique<QTemporaryFile>(
      partialFileTemplate(target.absolutePath(), target.fileName()));
  if (!file_->open()) return finish(std::nullopt);

  QNetworkRequest request{QUrl(url_)};
  request.setTransferTimeout(kTransferTimeoutMs);
  reply_.reset(network.get(request));
  QObject::connect(reply_.get(), &QNetworkReply::metaDataChanged, &context_,
                   [this] { onMetaData(); });
  QObject::connect(reply_.get(), &QNetworkReply::readyRead, &context_, [this] { onReadyRead(); });
  QObject::connect(reply_.get(), &QNetworkReply::finished, &context_,
                   [this] { onReplyFinished(); });
}

void CacheDownload::abort() {
  if (completion_->isComplete()) return;
  onFinished_ = nullptr;  // the owner is going away: nobody to tell but the waiters
  if (reply_) {
    QObject::disconnect(reply_.get(), nullptr, &context_, nullptr);
    reply_->abort();
  }
  finish(std::nullopt);
}

void CacheDownload::fail() {
  failed_ = true;  // finished() follows the abort
  reply_->abort();
}

void CacheDownload::onMetaData() {
  const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
  if (!failed_ && length.isValid() && length.toLongLong() > maxBytes_) fail();
}

void CacheDownload::onReadyRead() {
  const QByteArray chunk = reply_->readAll();
  if (failed_) return;
  if (received_ + chunk.size() > maxBytes_) return fail();
  if (file_->write(chunk) != chunk.size()) return fail();  // disk full or similar
  received_ += chunk.size();
}

void CacheDownload::onReplyFinished() {
  auto keep = shared_from_this();
  if (reply_->bytesAvailable() > 0) onReadyRead();
  const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  bool complete = !failed_ && reply_->error() == QNetworkReply::NoError && status == 200;
  // A connection that closes early can look like a normal end; the announced length tells.
  // With a content encoding the length counts the encoded bytes, so it cannot be compared; such
  // a body, like one without a length, is only known complete once it verifies (commit()).
  const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
  if (complete && length.isValid() && !reply_->hasRawHeader("Content-Encoding") &&
      length.toLongLong() != received_) {
    complete = false;
  }
  contentType_ = reply_->rawHeader("Content-Type");
  QObject::disconnect(reply_.get(), nullptr, &context_, nullptr);
  reply_.reset();
  if (!complete) return finish(std::nullopt);
  commit();
}

QCoro::Task<> CacheDownload::commit() {
  auto self = shared_from_this();
  if (!file_->flush()) co_return finish(std::nullopt);
  // The data must be on disk before the name says "complete", or a power cut could leave a
  // short file under the final name; and it must be the media the answer claims, whole. Both
  // take a while, so they run off the UI thread.
  const int handle = file_->handle();
  // Read through the open handle: asking an unnamed temporary (O_TMPFILE) for its name would
  // give it one, and a crash would then leave it behind.
  const QString byHandle = QStringLiteral("/proc/self/fd/%1").arg(handle);
  const QString path = QFileInfo::exists(byHandle) ? byHandle : file_->fileName();
  committing_ = true;  // the worker uses the file's handle: finish() must not close it
  QFuture<bool> check =
      QtConcurrent::run([handle, path, contentType = contentType_] {
        return contentTypeAllows(contentType, sniffMediaFormat(path)) &&
               isCompleteMediaFile(path) && ::fsync(handle) == 0;
      });
  const bool kept = co_await check;
  committing_ = false;
  if (completion_->isComplete()) {  // aborted meanwhile
    file_.reset();
    co_return;
  }
  if (!kept) co_return finish(std::nullopt);
  file_->setAutoRemove(false);
  if (file_->rename(target_)) co_return finish(target_);
  // Someone else stored the same URL first (another instance sharing the folder): theirs is
  // just as complete, so ours goes.
  file_->remove();
  finish(QFileInfo(target_).isFile() ? std::optional<QString>(target_) : std::nullopt);
}

void CacheDownload::finish(std::optional<QString> stored) {
  if (completion_->isComplete()) return;
  auto keep = shared_from_this();
  stored_ = std::move(stored);
  reply_.reset();
  if (!committing_) file_.reset();  // removes the temporary unless it became the stored file
  if (auto onFinished = std::exchange(onFinished_, nullptr)) onFinished();
  completion_->complete();
}

}  // namespace kest::media
