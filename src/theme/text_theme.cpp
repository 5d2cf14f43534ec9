// Role defaults and the per-role reading of the host's "text_styles" object.
#include "theme/text_theme.h"

#include <nlohmann/json.hpp>

#include "util/hash.h"

namespace kest::theme {
namespace {

struct RoleDefault {
  std::string_view key;
  int size;
  int weight;
};

constexpr const char* kDefaultFont = "Volte";

// Indexed by TextRole.
constexpr std::array<RoleDefault, kTextRoleCount> kRoles{{
    {"display_large", 45, 800},
    {"display_medium", 45, 700},
    {"display_small", 36, 700},
    {"headline_large", 28, 700},
    {"headline_medium", 24, 600},
    {"headline_small", 22, 600},
    {"title_large", 16, 700},
    {"title_medium", 16, 400},
    {"title_small", 14, 600},
    {"body_large", 14, 500},
    {"body_medium", 12, 500},
    {"body_small", 12, 500},
    {"label_large", 15, 600},
    {"label_medium", 12, 600},
    {"label_small", 10, 700},
}};

}  // namespace

// The view refers to a string literal, so it stays valid for the whole run. The index is not
// checked: the role must be one of the declared enumerators.
std::string_view textRoleKey(TextRole role) {
  return kRoles[static_cast<std::size_t>(role)].key;
}

// Exact, case-sensitive match. The row's position is cast straight to the role, so the table and
// the enum must keep the same order: "title_large" is found at row 6, which is
// TextRole::TitleLarge.
std::optional<TextRole> textRoleFromKey(std::string_view key) {
  for (std::size_t i = 0; i < kRoles.size(); ++i) {
    if (kRoles[i].key == key) return static_cast<TextRole>(i);
  }
  return std::nullopt;
}

TextStyle defaultTextStyle(TextRole role) {
  const RoleDefault& d = kRoles[static_cast<std::size_t>(role)];
  return TextStyle(kDefaultFont, d.weight, static_cast<double>(d.size));
}

// Filling each role here lets buildTextTheme simply overwrite the ones the host supplies.
TextTheme::TextTheme() {
  for (std::size_t i = 0; i < kTextRoleCount; ++i) {
    styles_[i] = defaultTextStyle(static_cast<TextRole>(i));
  }
}

const TextStyle* TextTheme::style(std::string_view key) const {
  const auto role = textRoleFromKey(key);
  // The pointer refers into this theme and must not outlive it. Passing a TextRole picks the
  // inline overload, so this does not call itself.
  return role ? &style(*role) : nullptr;
}

TextTheme buildTextTheme(const nlohmann::ordered_json* textStyles) {
  TextTheme theme;
  if (textStyles == nullptr || !textStyles->is_object()) return theme;

  // Walks the known roles rather than the host's entries, so unknown keys are ignored.
  for (std::size_t i = 0; i < kTextRoleCount; ++i) {
    const auto it = textStyles->find(kRoles[i].key);
    if (it == textStyles->end() || it->is_null()) continue;
    try {
      // The assignment happens only after the whole entry has been read, so a throw leaves the
      // default intact. A valid entry is not merged with it: {"size": 20} for "display_large"
      // gives weight 400 and no font, not 800 and "Volte".
      theme.styles_[i] = getTextStyle(*it);
    } catch (const TypeError&) {
      // Keep the default for this role only.
    }
  }
  return theme;
}

}  // namespace kest::theme

std::size_t std::hash<kest::theme::TextTheme>::operator()(
    const kest::theme::TextTheme& theme) const noexcept {
  std::size_t seed = 0;
  for (std::size_t i = 0; i < kest::theme::kTextRoleCount; ++i) {
    kest::util::hashCombine(
        seed, kest::util::hashValue(theme.style(static_cast<kest::theme::TextRole>(i))));
  }
  return seed;
}
