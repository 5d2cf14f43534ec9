// The window a host gives the module, as given on a command line: "--size WxH" and
// "--text-scale F".
#pragma once

#include <QSize>
#include <QString>
#include <QStringView>
#include <optional>

namespace kest::demo {

// "WxH" in pixels, each a whole number from 1 to 16384 ("390x844"); nothing for anything else.
[[nodiscard]] std::optional<QSize> parseWindowSize(QStringView text);
// A positive finite factor ("1.5"); nothing for anything else.
[[nodiscard]] std::optional<double> parseTextScale(const QString& text);
// A name for screenshots taken at this size and text scale: "320x568", "390x844-text2".
[[nodiscard]] QString screenName(QSize size, double textScale);

}  // namespace kest::demo
