#include "relayed_backend.h"

#include <QDir>
#include <QFile>

namespace kest::test {
namespace {

// Copies the JSON fixtures of `from` into `to`, with the media base placeholder made `base`.
bool copyFixtures(const QString& from, const QString& to, const QString& base) {
  const QDir source(from), target(to);
  for (const QString& name : source.entryList({"*.json"}, QDir::Files)) {
    QFile in(source.filePath(name)), out(target.filePath(name));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return false;
    if (out.write(in.readAll().replace("{{base}}", base.toUtf8())) < 0) return false;
  }
  return true;
}

}  // namespace

RelayedBackend::RelayedBackend() {
  if (!data_.isValid() || !copyFixtures(backend::defaultDataDir(), data_.path(), baseUrl()))
    return;
  backend::ServerOptions options;
  options.dataDir = data_.path();
  server_ = std::make_unique<backend::Server>(options);
  relay_.setBackendPort(server_->listen(0));
}

}  // namespace kest::test
