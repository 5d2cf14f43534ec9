// The window a host gives the module, as given on a command line: "--size WxH" and
// "--text-scale F".
#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace kest::demo {

// The phone size the module is designed at.
inline constexpr QSize kDefaultWindowSize{390, 844};

// "WxH" with positive whole numbers ("320x568"); nothing for anything else.
[[nodiscard]] std::optional<QSize> parseWindowSize(const QString& text);
// A positive finite factor ("1.5"); nothing for anything else.
[[nodiscard]] std::optional<double> parseTextScale(const QString& text);
// A name for screenshots taken at this size and text scale: "320x568", "390x844-text2".
[[nodiscard]] QString screenName(QSize size, double textScale);

}  // namespace kest::demo
