// The configuration the host sent: the module's session-wide settings, with built-in defaults
// that hold until the first configuration arrives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kest::module {

using Json = nlohmann::ordered_json;

// One optional value per field, as read from a configuration message. The key, the user id and
// the workout categories are always given; the other fields replace only when present.
struct ModuleKeysUpdate {
  std::string apiKey;
  std::string userId;
  std::optional<std::int64_t> assessmentId;
  std::optional<bool> isAppBarTransparent;
  std::optional<std::string> fontFamily;
  std::optional<std::string> primaryColor;
  std::optional<std::string> startingPage;
  std::optional<std::string> apiBaseUrl;
  std::optional<Json> textTheme;
  std::optional<Json> colorTheme;
  std::vector<Json> workoutCategories;
  std::optional<std::int64_t> reliefId;
  std::optional<std::vector<std::string>> dashboardItems;
};

struct ModuleKeys {
  std::string apiKey;
  std::string userId;
  std::optional<std::int64_t> assessmentId;
  bool isAppBarTransparent = false;
  std::string fontFamily = "Volte";
  std::string primaryColor = "#3E66B9";
  std::string startingPage = "directory";
  std::string apiBaseUrl;
  std::optional<Json> textTheme;   // the host's "text_styles" object
  std::optional<Json> colorTheme;  // the host's "colors" object
  std::optional<std::vector<Json>> workoutCategories;
  std::optional<std::int64_t> reliefId;
  std::vector<std::string> dashboardItems = defaultDashboardItems();

  [[nodiscard]] static std::vector<std::string> defaultDashboardItems();

  // The key, user id, workout categories and dashboard items always take the given values
  // (absent dashboard items mean the default list); other fields only when present.
  [[nodiscard]] ModuleKeys copyWith(const ModuleKeysUpdate& update) const;

  bool operator==(const ModuleKeys&) const = default;
};

}  // namespace kest::module

template <>
struct std::hash<kest::module::ModuleKeys> {
  std::size_t operator()(const kest::module::ModuleKeys& keys) const;
};
