// Value accessors, equality and the debug rendering.
#include "channel/value.h"

#include <charconv>
#include <ostream>
#include <string>

namespace kest::channel {
namespace {

// Shortest text that reads back as the same double; 32 bytes leave room for the longest such form,
// 24 characters. 1.0 comes out as "1" and gains ".0", while "0.5" and "1e+05" are already
// recognisable. The 'n' in the search set covers "nan" and "inf", which must not get a suffix.
void appendDouble(std::string& out, double d) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  out += text;
  // Keep 1.0 distinguishable from the integer 1.
  if (text.find_first_of(".eEn") == std::string_view::npos) out += ".0";
}

// Works on bytes, not characters: UTF-8 sequences pass through unchanged, quotes and backslashes
// get a backslash, and control bytes become \x with two digits, so a newline shows as \x0a and
// cannot break a log line.
void appendQuoted(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
}

template <typename T>
void appendNumbers(std::string& out, std::string_view prefix, const std::vector<T>& numbers) {
  out += prefix;
  out += '[';
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) out += ", ";
    if constexpr (std::floating_point<T>) {
      // Floats are widened first, so 0.1f shows the digits of its double value,
      // 0.10000000149011612.
      appendDouble(out, static_cast<double>(numbers[i]));
    } else {
      // A uint8_t promotes to int here, so the byte 65 prints as 65 and not as the letter A.
      out += std::to_string(numbers[i]);
    }
  }
  out += ']';
}

// Declared ahead because DebugAppender calls it for nested elements, while its body needs
// DebugAppender.
void appendValue(std::string& out, const Value& value);

// Visitor over Value::Storage; std::visit needs a callable overload for each alternative. Nested
// values append to the same string through the reference, so no intermediate strings are joined.
struct DebugAppender {
  std::string& out;

  void operator()(std::monostate) const { out += "null"; }
  void operator()(bool b) const { out += b ? "true" : "false"; }
  void operator()(std::int32_t n) const { out += std::to_string(n); }
  // The suffix keeps the widths apart: int32 5 prints as 5, int64 5 as 5L.
  void operator()(std::int64_t n) const { out += std::to_string(n) + "L"; }
  void operator()(const LargeInt& n) const { out += "LargeInt(" + n.hex + ")"; }
  void operator()(double d) const { appendDouble(out, d); }
  void operator()(const std::string& s) const { appendQuoted(out, s); }
  void operator()(const std::vector<std::uint8_t>& l) const { appendNumbers(out, "u8", l); }
  void operator()(const std::vector<std::int32_t>& l) const { appendNumbers(out, "i32", l); }
  void operator()(const std::vector<std::int64_t>& l) const { appendNumbers(out, "i64", l); }
  void operator()(const std::vector<double>& l) const { appendNumbers(out, "f64", l); }
  void operator()(const std::vector<float>& l) const { appendNumbers(out, "f32", l); }
  void operator()(const ValueList& list) const {
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out += ", ";
      appendValue(out, list[i]);
    }
    out += ']';
  }
  void operator()(const ValueMap& map) const {
    out += '{';
    for (std::size_t i = 0; i < map.size(); ++i) {
      if (i > 0) out += ", ";
      appendValue(out, map[i].first);
      out += ": ";
      appendValue(out, map[i].second);
    }
    out += '}';
  }
};

void appendValue(std::string& out, const Value& value) {
  std::visit(DebugAppender{out}, value.storage());
}

}  // namespace

std::string_view typeName(ValueType type) {
  switch (type) {
    case ValueType::kNull:
      return "null";
    case ValueType::kBool:
      return "bool";
    case ValueType::kInt32:
      return "int32";
    case ValueType::kInt64:
      return "int64";
    case ValueType::kLargeInt:
      return "large integer";
    case ValueType::kFloat64:
      return "float64";
    case ValueType::kString:
      return "string";
    case ValueType::kUint8List:
      return "uint8 list";
    case ValueType::kInt32List:
      return "int32 list";
    case ValueType::kInt64List:
      return "int64 list";
    case ValueType::kFloat64List:
      return "float64 list";
    case ValueType::kFloat32List:
      return "float32 list";
    case ValueType::kList:
      return "list";
    case ValueType::kMap:
      return "map";
  }
  // Reached only by a number cast to ValueType that matches no enumerator.
  return "unknown";
}

ValueTypeError::ValueTypeError(ValueType expected, ValueType actual)
    : std::runtime_error("expected a " + std::string(typeName(expected)) + " value, got " +
                         std::string(typeName(actual))) {}

std::int64_t Value::asInteger() const {
  if (const auto* n = std::get_if<std::int32_t>(&storage_)) return *n;
  // Anything but an int32 ends here, so a mismatch, a LargeInt included, reports int64 as the
  // expected type.
  return get<std::int64_t>(ValueType::kInt64);
}

// The first match wins when a key occurs twice. Keys match by type as well as number: int32 5 does
// not find an entry under int64 5. The result points into this value's own map, so it must not
// outlive or survive a change of that map.
const Value* Value::find(const Value& key) const {
  const auto* map = std::get_if<ValueMap>(&storage_);
  if (map == nullptr) return nullptr;
  for (const auto& [k, v] : *map) {
    if (k == key) return &v;
  }
  return nullptr;
}

std::string Value::toDebugString() const {
  std::string out;
  appendValue(out, *this);
  return out;
}

// Variant equality compares the alternative first, then the content, so int32 1 differs from int64
// 1. Maps compare as ordered vectors: the same entries in another order are unequal. A NaN makes
// its value unequal even to itself.
bool Value::operator==(const Value& other) const {
  return storage_ == other.storage_;
}

LargeInt Value::largeIntFromUnsigned(std::uint64_t n) {
  // 64 bits need at most 16 hex digits. to_chars adds no terminator, so the length comes from
  // result.ptr. The smallest number fromInteger sends here, 2^63, gives "8000000000000000".
  char buffer[17];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, n, 16);
  return LargeInt{std::string(buffer, result.ptr)};
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
  return out << value.toDebugString();
}

}  // namespace kest::channel
