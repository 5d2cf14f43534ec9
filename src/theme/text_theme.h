// The module's fifteen text roles and how they are built from the host's "text_styles".
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "theme/text_style.h"

namespace kest::theme {

enum class TextRole {
  DisplayLarge,
  DisplayMedium,
  DisplaySmall,
  HeadlineLarge,
  HeadlineMedium,
  HeadlineSmall,
  TitleLarge,
  TitleMedium,
  TitleSmall,
  BodyLarge,
  BodyMedium,
  BodySmall,
  LabelLarge,
  LabelMedium,
  LabelSmall,
};

inline constexpr std::size_t kTextRoleCount = 15;

// The host key of a role, e.g. "body_medium".
[[nodiscard]] std::string_view textRoleKey(TextRole role);
// The role for a host key; none for an unknown key.
[[nodiscard]] std::optional<TextRole> textRoleFromKey(std::string_view key);
// The module's own style for a role (the "Volte" font).
[[nodiscard]] TextStyle defaultTextStyle(TextRole role);

class TextTheme;

// Never throws. A null pointer, or a value that is not an object, gives the defaults.
// Each role is read on its own: an absent or null entry keeps the default, a malformed
// one (not an object, or a field of the wrong type) falls back to the default, while the
// other roles still apply.
[[nodiscard]] TextTheme buildTextTheme(const nlohmann::ordered_json* textStyles);

// Immutable.
class TextTheme {
 public:
  // All defaults.
  TextTheme();

  [[nodiscard]] const TextStyle& style(TextRole role) const {
    return styles_[static_cast<std::size_t>(role)];
  }
  // Nullptr for an unknown key.
  [[nodiscard]] const TextStyle* style(std::string_view key) const;

  [[nodiscard]] const TextStyle& displayLarge() const { return style(TextRole::DisplayLarge); }
  [[nodiscard]] const TextStyle& displayMedium() const { return style(TextRole::DisplayMedium); }
  [[nodiscard]] const TextStyle& displaySmall() const { return style(TextRole::DisplaySmall); }
  [[nodiscard]] const TextStyle& headlineLarge() const { return style(TextRole::HeadlineLarge); }
  [[nodiscard]] const TextStyle& headlineMedium() const { return style(TextRole::HeadlineMedium); }
  [[nodiscard]] const TextStyle& headlineSmall() const { return style(TextRole::HeadlineSmall); }
  [[nodiscard]] const TextStyle& titleLarge() const { return style(TextRole::TitleLarge); }
  [[nodiscard]] const TextStyle& titleMedium() const { return style(TextRole::TitleMedium); }
  [[nodiscard]] const TextStyle& titleSmall() const { return style(TextRole::TitleSmall); }
  [[nodiscard]] const TextStyle& bodyLarge() const { return style(TextRole::BodyLarge); }
  [[nodiscard]] const TextStyle& bodyMedium() const { return style(TextRole::BodyMedium); }
  [[nodiscard]] const TextStyle& bodySmall() const { return style(TextRole::BodySmall); }
  [[nodiscard]] const TextStyle& labelLarge() const { return style(TextRole::LabelLarge); }
  [[nodiscard]] const TextStyle& labelMedium() const { return style(TextRole::LabelMedium); }
  [[nodiscard]] const TextStyle& labelSmall() const { return style(TextRole::LabelSmall); }

  bool operator==(const TextTheme&) const = default;

 private:
  friend TextTheme buildTextTheme(const nlohmann::ordered_json* textStyles);

  std::array<TextStyle, kTextRoleCount> styles_;
};

}  // namespace kest::theme

template <>
struct std::hash<kest::theme::TextTheme> {
  [[nodiscard]] std::size_t operator()(const kest::theme::TextTheme& theme) const noexcept;
};
