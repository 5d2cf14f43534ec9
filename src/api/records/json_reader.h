// The strict reader shared by every record: a value's JSON type is checked before it is
// converted, so a reader fails only with a JsonTypeError naming the key.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/records/json_type_error.h"

namespace kest::api {

using Json = nlohmann::ordered_json;

namespace json {

// "an integer", "a real number", "null", ... for messages.
[[nodiscard]] std::string describe(const Json& value);

// Raises a JsonTypeError about `value` itself (an empty path that callers extend).
[[noreturn]] void wrongType(const Json& value, std::string_view expected);

// Every record reader starts here: a record is read only from a JSON object.
void expectObject(const Json& value);

// Reads one JSON value as T. Records, and any type with a static fromJson, read themselves.
template <class T>
struct ValueReader;

template <class T>
concept SelfReading = requires(const Json& value) {
  { T::fromJson(value) } -> std::same_as<T>;
};

template <>
struct ValueReader<bool> {
  static bool read(const Json& value);
};

// Integers only: 12.0 is refused like 12.5, and so is anything beyond 64 signed bits.
template <>
struct ValueReader<std::int64_t> {
  static std::int64_t read(const Json& value);
};

template <>
struct ValueReader<std::string> {
  static std::string read(const Json& value);
};

template <SelfReading T>
struct ValueReader<T> {
  static T read(const Json& value) { return T::fromJson(value); }
};

// Every element must have the element type, or the whole list is refused.
template <class T>
struct ValueReader<std::vector<T>> {
  static std::vector<T> read(const Json& value) {
    if (!value.is_array()) wrongType(value, "an array");
    std::vector<T> items;
    items.reserve(value.size());
    std::size_t index = 0;
    for (const Json& element : value) {
      try {
        items.push_back(ValueReader<T>::read(element));
      } catch (const JsonTypeError& e) {
        throw e.underIndex(index);
      }
      ++index;
    }
    return items;
  }
};

// The value under `key`, or nullptr when the key is missing or holds null.
[[nodiscard]] const Json* find(const Json& object, std::string_view key);

// Applies `read` to the value under `key`, putting the key in front of any failure's path.
template <class Read>
auto readUnderKey(const Json& value, std::string_view key, const Read& read) {
  try {
    return read(value);
  } catch (const JsonTypeError& e) {
    throw e.underKey(key);
  }
}

// A key that must be present, read with a converter of its own.
template <class Read>
auto requiredWith(const Json& object, std::string_view key, const Read& read) {
  const auto it = object.find(std::string(key));
  if (it == object.end()) throw JsonTypeError(std::string(key), "required key is missing");
  return readUnderKey(*it, key, read);
}

// A key that must be present with a value of type T (null is a wrong type).
template <class T>
[[nodiscard]] T required(const Json& object, std::string_view key) {
  return requiredWith(object, key, &ValueReader<T>::read);
}

// A missing key or null gives `fallback`; any other type than T still fails.
template <class T>
[[nodiscard]] T withDefault(const Json& object, std::string_view key, T fallback) {
  const Json* value = find(object, key);
  if (!value) return fallback;
  return readUnderKey(*value, key, &ValueReader<T>::read);
}

// A missing key or null gives no value; any other type than T still fails.
template <class T>
[[nodiscard]] std::optional<T> nullable(const Json& object, std::string_view key) {
  const Json* value = find(object, key);
  if (!value) return std::nullopt;
  return readUnderKey(*value, key, &ValueReader<T>::read);
}

}  // namespace json
}  // namespace kest::api
