// Downloads one URL into a media file cache folder and exits: the process the cache crash test
// kills at random points. Usage: cache_download_child <cache folder> <url>. Prints "stored" and
// exits 0 once the file is stored; prints "failed" and exits 1 otherwise.
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <cstdio>
#include <memory>

#include "media/media_file_cache.h"

namespace {

QCoro::Task<> download(kest::media::MediaFileCache& cache, QString url) {
  const auto file = co_await cache.fetch(url);
  std::puts(file ? "stored" : "failed");
  std::fflush(stdout);
  QCoreApplication::exit(file ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 3) {
    std::fputs("usage: cache_download_child <cache folder> <url>\n", stderr);
    return 2;
  }
  kest::media::MediaFileCache cache(arguments[1], std::make_shared<QNetworkAccessManager>());
  // Started from the event loop, so that exit() always finds it running.
  QMetaObject::invokeMethod(
      &app, [&cache, url = arguments[2]] { download(cache, url); }, Qt::QueuedConnection);
  return QCoreApplication::exec();
}
