// The choice of the first page from the host's configuration.
#pragma once

#include <QString>
#include <QVariantMap>

#include "module/module_keys.h"

namespace kest::shell {

struct StartPage {
  QString route;
  QVariantMap arguments;
  bool operator==(const StartPage&) const = default;
};

// "assessment" and "relief" need their id, else the missing-keys page; every start value that
// names no start page (including "directory" and "health-score") opens the directory.
[[nodiscard]] StartPage startPageFor(const module::ModuleKeys& keys);

}  // namespace kest::shell
