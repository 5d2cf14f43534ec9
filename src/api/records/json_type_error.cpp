#include "api/records/json_type_error.h"

#include <utility>

namespace kest::api {
namespace {

std::string messageFor(const std::string& path, const std::string& problem) {
  if (path.empty()) return "JSON value: " + problem;
  return "JSON key \"" + path + "\": " + problem;
}

// Joins an outer step ("key" or "[3]") with the inner path, without a dot before an index.
std::string join(std::string outer, const std::string& inner) {
  if (!inner.empty() && inner.front() != '[') outer += '.';
  return outer + inner;
}

}  // namespace

JsonTypeError::JsonTypeError(std::string path, std::string problem)
    : std::runtime_error(messageFor(path, problem)),
      path_(std::move(path)),
      problem_(std::move(problem)) {}

JsonTypeError JsonTypeError::underKey(std::string_view key) const {
  return JsonTypeError(join(std::string(key), path_), problem_);
}

JsonTypeError JsonTypeError::underIndex(std::size_t index) const {
  // Appended rather than `"[" + ...`: GCC 12 warns falsely (-Wrestrict) on that form when
  // optimising.
  std::string step = "[";
  step += std::to_string(index);
  step += ']';
  return JsonTypeError(join(std::move(step), path_), problem_);
}

}  // namespace kest::api
