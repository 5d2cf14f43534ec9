// Fixture sections that differ per user: {"default": ..., "users": {"<user id>": ...}}. Users
// without an entry of their own get the default.
#pragma once

#include <string>

#include "backend/json.h"

namespace kest::backend {

[[nodiscard]] inline const Json& forUser(const Json& section, const std::string& userId) {
  if (section.contains("users")) {
    const Json& users = section.at("users");
    if (const auto found = users.find(userId); found != users.end()) return *found;
  }
  return section.at("default");
}

}  // namespace kest::backend
