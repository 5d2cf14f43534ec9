// The process the cache crash test kills at random points. Two uses:
//   cache_download_child <cache folder> <url>
// downloads one URL into a media file cache folder, prints "stored" and exits 0 once the file is
// stored, prints "failed" and exits 1 otherwise;
//   cache_download_child --trim <cache folder> <entries>
// opens the cache on the folder with a cap of <entries>, waits until it has trimmed itself,
// prints "trimmed" and exits 0 (the usage record is written as the cache closes).
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <cstdio>
#include <memory>

#include "media/media_file_cache.h"

namespace {

void finish(const char* outcome, int code) {
  std::puts(outcome);
  std::fflush(stdout);
  QCoreApplication::exit(code);
}

QCoro::Task<> download(kest::media::MediaFileCache& cache, QString url) {
  const auto file = co_await cache.fetch(url);
  file ? finish("stored", 0) : finish("failed", 1);
}

QCoro::Task<> trim(kest::media::MediaFileCache& cache) {
  co_await cache.trim();
  finish("trimmed", 0);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  const bool trimming = arguments.size() == 4 && arguments[1] == "--trim";
  if (arguments.size() != 3 && !trimming) {
    std::fputs("usage: cache_download_child <cache folder> <url>\n"
               "       cache_download_child --trim <cache folder> <entries>\n",
               stderr);
    return 2;
  }
  const auto network = std::make_shared<QNetworkAccessManager>();
  if (trimming) {
    kest::module::MediaCacheLimits limits;
    limits.maxEntries = arguments[3].toInt();
    kest::media::MediaFileCache cache(arguments[2], network, limits);
    QMetaObject::invokeMethod(
        &app, [&cache] { trim(cache); }, Qt::QueuedConnection);
    return QCoreApplication::exec();
  }
  kest::media::MediaFileCache cache(arguments[1], network);
  // Started from the event loop, so that exit() always finds it running.
  QMetaObject::invokeMethod(
      &app, [&cache, url = arguments[2]] { download(cache, url); }, Qt::QueuedConnection);
  return QCoreApplication::exec();
}
