// Writing record fields back to JSON: records as nested objects, lists as arrays, absent
// optionals as null.
#pragma once

#include <concepts>
#include <optional>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace kest::api {

using Json = nlohmann::ordered_json;

namespace json {

template <class T>
concept SelfWriting = requires(const T& value) {
  { value.toJson() } -> std::convertible_to<Json>;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
[[nodiscard]] Json write(const T& value) {
  if constexpr (SelfWriting<T>) {
    return value.toJson();
  } else if constexpr (IsVector<T>::value) {
    Json items = Json::array();
    for (const auto& item : value) items.push_back(write(item));
    return items;
  } else if constexpr (IsOptional<T>::value) {
    return value ? write(*value) : Json(nullptr);
  } else {
    return Json(value);
  }
}

}  // namespace json
}  // namespace kest::api
