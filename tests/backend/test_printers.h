// Readable failure output for the backend tests.
#pragma once

#include <string>
#include <vector>

namespace kest::test {

// One mismatch per line, for EXPECT_TRUE(errors.empty()) << joined(errors).
inline std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace kest::test
