// Hashing of record fields: std::hash, extended element by element to lists and optionals,
// combined in field order.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace kest::util {

// Declared ahead because hashAll and the Hasher specialisations call it before its definition; for
// std::vector<int>, argument-dependent lookup searches only std and would not find it.
template <class T>
std::size_t hashValue(const T& value);

// The shifts of the old seed make the result depend on order, and the constant lets a zero hash
// change a zero seed.
inline void hashCombine(std::size_t& seed, std::size_t hash) {
  seed ^= hash + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

template <class... T>
std::size_t hashAll(const T&... values) {
  std::size_t seed = 0;
  (hashCombine(seed, hashValue(values)), ...);
  return seed;
}

namespace detail {

template <class T>
struct Hasher {
  std::size_t operator()(const T& value) const { return std::hash<T>{}(value); }
};
template <class T>
struct Hasher<std::vector<T>> {
  std::size_t operator()(const std::vector<T>& values) const {
    // Starting from the size separates an empty list, 0, from a list holding one empty list.
    std::size_t seed = values.size();
    for (const auto& v : values) hashCombine(seed, hashValue(v));
    return seed;
  }
};
template <class T>
struct Hasher<std::optional<T>> {
  std::size_t operator()(const std::optional<T>& value) const {
    // The xor keeps a value that hashes to 0 distinct from an empty optional.
    return value ? hashValue(*value) ^ 0x51ED27ULL : 0;
  }
};
template <class A, class B>
struct Hasher<std::pair<A, B>> {
  std::size_t operator()(const std::pair<A, B>& value) const {
    return hashAll(value.first, value.second);
  }
};

}  // namespace detail

template <class T>
std::size_t hashValue(const T& value) {
  return detail::Hasher<T>{}(value);
}

}  // namespace kest::util
