// The --size option: "WxH" in whole pixels, nothing else.
#include "window_size.h"

#include <gtest/gtest.h>

namespace kest::demo {
namespace {

TEST(WindowSizeTest, ReadsWidthByHeightAndRefusesEverythingElse) {
  // The accepted range for a side is 1 to 16384: 16384 passes, while 0 and 16385 are refused.
  // Leading zeros are plain decimal, so "0390" is 390, and 99999999999, too large for a 32-bit
  // int, must be refused rather than wrap around.
  const struct {
    const char* text;
    std::optional<QSize> size;
  } cases[] = {
      {"390x844", QSize(390, 844)},
      {"1x1", QSize(1, 1)},
      {"16384x16384", QSize(16384, 16384)},
      {"0390x0844", QSize(390, 844)},
      {"0x844", std::nullopt},
      {"390x0", std::nullopt},
      {"16385x844", std::nullopt},
      {"99999999999x1", std::nullopt},
      {"390X844", std::nullopt},
      {"390 x 844", std::nullopt},
      {" 390x844", std::nullopt},
      {"390x844x2", std::nullopt},
      {"-390x844", std::nullopt},
      {"390x", std::nullopt},
      {"x844", std::nullopt},
      {"390.5x844", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    // Names the failing text, since the cases share one expectation.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseWindowSize(QString::fromUtf8(c.text)), c.size);
  }
}

}  // namespace
}  // namespace kest::demo
