// Value carried by channel messages: one alternative per type the method codec can encode,
// so int32/int64 and the typed lists keep their exact wire type through a round trip.
#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kest::channel {

// An integer too large for int64, carried as its hex text (e.g. "-1a2b").
struct LargeInt {
  std::string hex;
  bool operator==(const LargeInt&) const = default;
};

class Value;
using ValueList = std::vector<Value>;
// Insertion-ordered; any value may be a key. Lookups are linear: channel maps are small.
using ValueMap = std::vector<std::pair<Value, Value>>;

// Order matches Value::Storage alternatives.
enum class ValueType {
  kNull,
  kBool,
  kInt32,
  kInt64,
  kLargeInt,
  kFloat64,
  kString,
  kUint8List,
  kInt32List,
  kInt64List,
  kFloat64List,
  kFloat32List,
  kList,
  kMap,
};

[[nodiscard]] std::string_view typeName(ValueType type);

// Raised by the as*() accessors when the value holds another type.
class ValueTypeError : public std::runtime_error {
 public:
  ValueTypeError(ValueType expected, ValueType actual);
};

class Value {
 public:
  using Storage =
      std::variant<std::monostate, bool, std::int32_t, std::int64_t, LargeInt, double, std::string,
                   std::vector<std::uint8_t>, std::vector<std::int32_t>, std::vector<std::int64_t>,
                   std::vector<double>, std::vector<float>, ValueList, ValueMap>;

  Value() noexcept = default;
  Value(std::nullptr_t) noexcept {}

  // Templated so pointers and string literals never silently become bool.
  template <typename T>
  requires std::same_as<T, bool> Value(T b) : storage_(b) {}

  // A plain integer takes the narrowest wire type that holds it: int32, else int64, else
  // (unsigned values above the int64 range) a large integer.
  template <std::integral T>
  requires(!std::same_as<T, bool>) Value(T n) : storage_(fromInteger(n)) {}

  template <std::floating_point T>
  Value(T d) : storage_(static_cast<double>(d)) {}

  Value(std::string s) : storage_(std::move(s)) {}
  Value(std::string_view s) : storage_(std::string(s)) {}
  Value(const char* s) : storage_(std::string(s)) {}
  Value(LargeInt n) : storage_(std::move(n)) {}
  Value(std::vector<std::uint8_t> list) : storage_(std::move(list)) {}
  Value(std::vector<std::int32_t> list) : storage_(std::move(list)) {}
  Value(std::vector<std::int64_t> list) : storage_(std::move(list)) {}
  Value(std::vector<double> list) : storage_(std::move(list)) {}
  Value(std::vector<float> list) : storage_(std::move(list)) {}
  Value(ValueList list) : storage_(std::move(list)) {}
  Value(ValueMap map) : storage_(std::move(map)) {}

  // Exact wire types, for when the narrowest-fit rule of the integer constructor is not wanted.
  [[nodiscard]] static Value int32(std::int32_t n) { return Value(Storage(n)); }
  [[nodiscard]] static Value int64(std::int64_t n) { return Value(Storage(n)); }

  [[nodiscard]] ValueType type() const { return static_cast<ValueType>(storage_.index()); }
  [[nodiscard]] const Storage& storage() const { return storage_; }

  [[nodiscard]] bool isNull() const { return type() == ValueType::kNull; }
  [[nodiscard]] bool isBool() const { return type() == ValueType::kBool; }
  [[nodiscard]] bool isInt32() const { return type() == ValueType::kInt32; }
  [[nodiscard]] bool isInt64() const { return type() == ValueType::kInt64; }
  [[nodiscard]] bool isInteger() const { return isInt32() || isInt64(); }
  [[nodiscard]] bool isLargeInt() const { return type() == ValueType::kLargeInt; }
  [[nodiscard]] bool isDouble() const { return type() == ValueType::kFloat64; }
  [[nodiscard]] bool isString() const { return type() == ValueType::kString; }
  [[nodiscard]] bool isUint8List() const { return type() == ValueType::kUint8List; }
  [[nodiscard]] bool isInt32List() const { return type() == ValueType::kInt32List; }
  [[nodiscard]] bool isInt64List() const { return type() == ValueType::kInt64List; }
  [[nodiscard]] bool isFloat64List() const { return type() == ValueType::kFloat64List; }
  [[nodiscard]] bool isFloat32List() const { return type() == ValueType::kFloat32List; }
  [[nodiscard]] bool isList() const { return type() == ValueType::kList; }
  [[nodiscard]] bool isMap() const { return type() == ValueType::kMap; }

  // Each throws ValueTypeError when the value holds another type.
  [[nodiscard]] bool asBool() const { return get<bool>(ValueType::kBool); }
  [[nodiscard]] std::int32_t asInt32() const { return get<std::int32_t>(ValueType::kInt32); }
  [[nodiscard]] std::int64_t asInt64() const { return get<std::int64_t>(ValueType::kInt64); }
  // Either integer width, widened.
  [[nodiscard]] std::int64_t asInteger() const;
  [[nodiscard]] const LargeInt& asLargeInt() const { return get<LargeInt>(ValueType::kLargeInt); }
  [[nodiscard]] double asDouble() const { return get<double>(ValueType::kFloat64); }
  [[nodiscard]] const std::string& asString() const { return get<std::string>(ValueType::kString); }
  [[nodiscard]] const std::vector<std::uint8_t>& asUint8List() const {
    return get<std::vector<std::uint8_t>>(ValueType::kUint8List);
  }
  [[nodiscard]] const std::vector<std::int32_t>& asInt32List() const {
    return get<std::vector<std::int32_t>>(ValueType::kInt32List);
  }
  [[nodiscard]] const std::vector<std::int64_t>& asInt64List() const {
    return get<std::vector<std::int64_t>>(ValueType::kInt64List);
  }
  [[nodiscard]] const std::vector<double>& asFloat64List() const {
    return get<std::vector<double>>(ValueType::kFloat64List);
  }
  [[nodiscard]] const std::vector<float>& asFloat32List() const {
    return get<std::vector<float>>(ValueType::kFloat32List);
  }
  [[nodiscard]] const ValueList& asList() const { return get<ValueList>(ValueType::kList); }
  [[nodiscard]] const ValueMap& asMap() const { return get<ValueMap>(ValueType::kMap); }

  // The value stored under `key` in a map; nullptr when absent or when this is not a map.
  [[nodiscard]] const Value* find(const Value& key) const;

  // Readable rendering for logs, error texts and test failures; not a wire format.
  [[nodiscard]] std::string toDebugString() const;

  bool operator==(const Value& other) const;

 private:
  explicit Value(Storage storage) : storage_(std::move(storage)) {}

  template <std::integral T>
  static Storage fromInteger(T n) {
    if (std::in_range<std::int32_t>(n)) return Storage(static_cast<std::int32_t>(n));
    if (std::in_range<std::int64_t>(n)) return Storage(static_cast<std::int64_t>(n));
    return Storage(largeIntFromUnsigned(static_cast<std::uint64_t>(n)));
  }
  static LargeInt largeIntFromUnsigned(std::uint64_t n);

  template <typename T>
  const T& get(ValueType expected) const {
    if (const T* held = std::get_if<T>(&storage_)) return *held;
    throw ValueTypeError(expected, type());
  }

  Storage storage_;
};

std::ostream& operator<<(std::ostream& out, const Value& value);

}  // namespace kest::channel
