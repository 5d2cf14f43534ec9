// How deep JSON from outside may nest. Parsing is iterative, but copying, comparing, hashing and
// destroying a document recurse once per level, so deeper text is refused while it is parsed,
// before it can exhaust the stack. Far deeper than any configuration or response needs.
#pragma once

#include <stdexcept>
#include <string>

namespace kest::util {

inline constexpr int kMaxJsonNesting = 64;

class JsonTooDeep : public std::runtime_error {
 public:
  JsonTooDeep()
      : std::runtime_error("JSON nests deeper than " + std::to_string(kMaxJsonNesting) +
                           " levels") {}
};

// A parser callback: Json::parse(text, limitJsonNesting<Json>) throws JsonTooDeep past the limit.
template <class Json>
bool limitJsonNesting(int depth, typename Json::parse_event_t, Json&) {
  if (depth > kMaxJsonNesting) throw JsonTooDeep();
  return true;
}

}  // namespace kest::util
