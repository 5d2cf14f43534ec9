// The `--size WxH` option of the programs that open the module's window.
#pragma once

#include <QSize>
#include <QStringView>
#include <optional>

namespace kest::demo {

// "WxH" in pixels, each a whole number from 1 to 16384 ("390x844"); nothing for anything else.
[[nodiscard]] std::optional<QSize> parseWindowSize(QStringView text);

}  // namespace kest::demo
