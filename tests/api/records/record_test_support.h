// Helpers for the record tests: readable failure output, checks of read failures, and edits of
// JSON fixtures by JSON pointer.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/records/json_type_error.h"
#include "api/records/json_writer.h"

namespace kest::api {

// Records print as their JSON in failure messages.
template <json::SelfWriting T>
void PrintTo(const T& record, std::ostream* os) {
  *os << record.toJson().dump();
}

namespace prescription {
using kest::api::PrintTo;
}
namespace workout {
using kest::api::PrintTo;
}
namespace health_score {
using kest::api::PrintTo;
}

namespace testing {

using Json = nlohmann::ordered_json;

// Checks that `read` fails with a JsonTypeError at `path`, and that its message names the path.
template <class Read>
void expectTypeError(const Read& read, const std::string& path) {
  try {
    read();
    ADD_FAILURE() << "read succeeded; expected a JsonTypeError at \"" << path << '"';
  } catch (const JsonTypeError& e) {
    EXPECT_EQ(e.path(), path) << e.what();
    const std::string_view message = e.what();
    if (path.empty()) {
      EXPECT_TRUE(message.starts_with("JSON value: ")) << message;
    } else {
      EXPECT_NE(message.find('"' + path + '"'), std::string_view::npos) << message;
    }
  }
}

// `document` with the existing value at `pointer` replaced.
inline Json with(Json document, const std::string& pointer, Json value) {
  document.at(Json::json_pointer(pointer)) = std::move(value);
  return document;
}

// `document` without the key at `pointer`; the key must exist, so a typo cannot pass silently.
inline Json without(Json document, const std::string& pointer) {
  const Json::json_pointer key(pointer);
  if (document.at(key.parent_pointer()).erase(key.back()) != 1)
    throw std::logic_error("fixture has no " + pointer);
  return document;
}

// One way of spoiling a valid fixture, and the key path the read must then name.
struct Spoiled {
  std::string pointer;
  std::optional<Json> value;  // none: remove the key
  std::string path;
};

// Spoils `fixture` each way and checks that reading it fails at the expected path.
template <class Read>
void expectEachSpoiledFixtureFails(const Json& fixture, const std::vector<Spoiled>& cases,
                                   const Read& read) {
  for (const Spoiled& c : cases) {
    SCOPED_TRACE(c.pointer + (c.value ? " = " + c.value->dump() : " removed"));
    const Json spoiled = c.value ? with(fixture, c.pointer, *c.value) : without(fixture, c.pointer);
    expectTypeError([&] { (void)read(spoiled); }, c.path);
  }
}

// Equal records, and equal hashes.
template <class T>
void expectEqualWithSameHash(const T& a, const T& b) {
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::hash<T>{}(a), std::hash<T>{}(b));
}

}  // namespace testing
}  // namespace kest::api
