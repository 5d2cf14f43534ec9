// The one error every record reader raises: a missing key, a value of the wrong JSON type or an
// unreadable text, with the path of the offending key inside the document.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kest::api {

class JsonTypeError : public std::runtime_error {
 public:
  // `path` is relative to the value being read ("" for the value itself), such as
  // "workout_blocks[2].exercises[0].duration".
  JsonTypeError(std::string path, std::string problem);

  [[nodiscard]] const std::string& path() const noexcept { return path_; }
  [[nodiscard]] const std::string& problem() const noexcept { return problem_; }

  // The same failure seen from the object or array that holds the value.
  [[nodiscard]] JsonTypeError underKey(std::string_view key) const;
  [[nodiscard]] JsonTypeError underIndex(std::size_t index) const;

 private:
  std::string path_;
  std::string problem_;
};

}  // namespace kest::api
