/*
 * Reads single JSON values with strict types: a reader returns the value or throws a JsonTypeError
 * saying what was expected and what was found. Nothing is converted between kinds, so "1" is not
 * an integer and 1 is not a boolean.
 */
#include "api/records/json_reader.h"

#include <limits>

namespace kest::api::json {

std::string describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "an integer";
    case Json::value_t::number_float:
      return "a real number";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::binary:
      return "binary data";
    case Json::value_t::discarded:
      break;
  }
  return "a discarded value";
}

// Throws on every path, which is why callers carry on without a return after it.
void wrongType(const Json& value, std::string_view expected) {
  throw JsonTypeError("", "expected " + std::string(expected) + ", got " + describe(value));
}

void expectObject(const Json& value) {
  if (!value.is_object()) wrongType(value, "an object");
}

bool ValueReader<bool>::read(const Json& value) {
  if (!value.is_boolean()) wrongType(value, "a boolean");
  return value.get<bool>();
}

std::int64_t ValueReader<std::int64_t>::read(const Json& value) {
  if (value.is_number_unsigned()) {
    // The parser keeps large non-negative numbers unsigned; converting them would wrap.
    const auto unsignedValue = value.get<std::uint64_t>();
    // 9223372036854775807 still passes; one more is refused.
    if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      throw JsonTypeError("", "expected an integer within 64 signed bits, got a larger one");
    return static_cast<std::int64_t>(unsignedValue);
  }
  // Reals are refused even when whole, such as 2.0; get() alone would cut 1.5 down to 1.
  if (!value.is_number_integer()) wrongType(value, "an integer");
  return value.get<std::int64_t>();
}

std::string ValueReader<std::string>::read(const Json& value) {
  if (!value.is_string()) wrongType(value, "a string");
  return value.get<std::string>();
}

// The pointer leads into object, so it lasts only while object lives unchanged. {"order": null}
// and {} both give nullptr for "order".
const Json* find(const Json& object, std::string_view key) {
  const auto it = object.find(std::string(key));
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

}  // namespace kest::api::json
