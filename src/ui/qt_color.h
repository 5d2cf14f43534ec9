// The theme's colours as Qt colours, for the look's properties.
#pragma once

#include <QColor>
#include <QVariant>

#include <cstdint>
#include <optional>

#include "theme/theme_color.h"

namespace kest::ui {

inline QColor toColor(std::uint32_t argb) {
  return QColor::fromRgba(argb);
}

// An optional swatch: its colour, or null when absent.
inline QVariant toColor(const std::optional<theme::ThemeColor>& color) {
  return color ? QVariant(toColor(color->argb)) : QVariant::fromValue(nullptr);
}

}  // namespace kest::ui
