// How a backend server is set up: where its data and media live and which API key it accepts.
#pragma once

#include <QString>

namespace kest::backend {

// The demo credential; see backend/README.md.
inline constexpr char kDefaultApiKey[] = "demo-api-key";

// backend/data and backend/media of the source tree.
[[nodiscard]] QString defaultDataDir();
[[nodiscard]] QString defaultMediaDir();

struct ServerOptions {
  QString dataDir = defaultDataDir();
  QString mediaDir = defaultMediaDir();
  QString apiKey = QString::fromLatin1(kDefaultApiKey);
};

}  // namespace kest::backend
