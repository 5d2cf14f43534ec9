// Identity of one holder instance: its definition, plus the argument for family members.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace kest::state {

// A family argument with its own equality and hash, so arguments compare by value.
class ArgBox {
 public:
  virtual ~ArgBox() = default;
  [[nodiscard]] virtual bool equals(const ArgBox& other) const = 0;
  [[nodiscard]] virtual std::size_t hash() const = 0;
};

template <class A>
class TypedArg final : public ArgBox {
 public:
  explicit TypedArg(A value) : value_(std::move(value)) {}
  [[nodiscard]] const A& value() const { return value_; }
  [[nodiscard]] bool equals(const ArgBox& other) const override {
    const auto* typed = dynamic_cast<const TypedArg*>(&other);
    return typed && typed->value_ == value_;
  }
  [[nodiscard]] std::size_t hash() const override { return std::hash<A>{}(value_); }

 private:
  A value_;
};

struct HolderKey {
  const void* definition = nullptr;
  std::shared_ptr<const ArgBox> argument;  // null unless the holder belongs to a family

  bool operator==(const HolderKey& other) const {
    if (definition != other.definition) return false;
    if (!argument || !other.argument) return argument == other.argument;
    return argument->equals(*other.argument);
  }
};

struct HolderKeyHash {
  std::size_t operator()(const HolderKey& key) const {
    const std::size_t base = std::hash<const void*>{}(key.definition);
    return key.argument ? base ^ (key.argument->hash() * 0x9E3779B97F4A7C15ull) : base;
  }
};

}  // namespace kest::state
