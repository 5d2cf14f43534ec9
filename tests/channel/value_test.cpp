// Value: which wire type each constructor picks, typed access and map lookup.
#include "channel/value.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace kest::channel {
namespace {

// Checks how a Value gets its wire type and how it is read back. Plain integers take the narrowest
// type that holds them, while the named factories fix the width. That choice then matters
// everywhere else: equality, typed accessors and the debug text all tell int32 from int64, and
// asInteger() is the accessor that reads both.
struct IntegerCase {
  std::int64_t input;
  ValueType expected;
};

class PlainIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(PlainIntegerTest, TakesNarrowestWireType) {
  const Value value(GetParam().input);
  EXPECT_EQ(value.type(), GetParam().expected);
  EXPECT_EQ(value.asInteger(), GetParam().input);
}

// The limits sit on both sides of the int32 range: 2147483647 is still int32, 2147483648 is int64.
// Widening to int64 before adding or subtracting 1 keeps the arithmetic from overflowing.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, PlainIntegerTest,
    ::testing::Values(
        IntegerCase{0, ValueType::kInt32},
        IntegerCase{std::numeric_limits<std::int32_t>::max(), ValueType::kInt32},
        IntegerCase{std::numeric_limits<std::int32_t>::min(), ValueType::kInt32},
        IntegerCase{std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1, ValueType::kInt64},
        IntegerCase{std::int64_t{std::numeric_limits<std::int32_t>::min()} - 1, ValueType::kInt64},
        IntegerCase{std::numeric_limits<std::int64_t>::min(), ValueType::kInt64}));

// 2^63 is the first value int64 cannot hold, so it turns into lowercase hex digits without a
// prefix. The largest uint32 still fits int64 and must not wrap to -1.
TEST(ValueTest, UnsignedBeyondInt64BecomesLargeInteger) {
  EXPECT_EQ(Value(std::numeric_limits<std::uint64_t>::max()), Value(LargeInt{"ffffffffffffffff"}));
  EXPECT_EQ(Value(std::uint64_t{1} << 63), Value(LargeInt{"8000000000000000"}));
  EXPECT_TRUE(Value(std::uint32_t{0xFFFFFFFF}).isInt64());
}

TEST(ValueTest, ExactIntegerWidthsStayDistinct) {
  EXPECT_TRUE(Value::int64(5).isInt64());
  EXPECT_TRUE(Value::int32(5).isInt32());
  EXPECT_NE(Value::int64(5), Value(5));
  EXPECT_EQ(Value::int32(5), Value(5));
  EXPECT_EQ(Value::int64(5).asInteger(), 5);
}

TEST(ValueTest, ConvenienceConstructorsPickTheIntendedType) {
  EXPECT_TRUE(Value("text").isString());  // not bool, despite the pointer conversion
  EXPECT_TRUE(Value(std::string_view("text")).isString());
  EXPECT_TRUE(Value(true).isBool());
  // A single float widens to float64, whereas a vector of floats keeps its own list type.
  EXPECT_TRUE(Value(1.5f).isDouble());
  EXPECT_TRUE(Value(nullptr).isNull());
  EXPECT_TRUE(Value().isNull());
  EXPECT_TRUE(Value(std::vector<std::uint8_t>{1}).isUint8List());
  EXPECT_TRUE(Value(std::vector<float>{1}).isFloat32List());
  EXPECT_TRUE(Value(ValueList{1, "a"}).isList());
  EXPECT_TRUE(Value(ValueMap{{"a", 1}}).isMap());
}

TEST(ValueTest, WrongTypeAccessNamesBothTypes) {
  const Value number(7);
  try {
    (void)number.asString();
    // Reached only when nothing was thrown; without it, a missing exception would let the test
    // pass.
    FAIL() << "asString() on an int32 must throw";
  } catch (const ValueTypeError& error) {
    EXPECT_STREQ(error.what(), "expected a string value, got int32");
  }
  EXPECT_THROW((void)Value("7").asInteger(), ValueTypeError);
  // Exact accessors do not narrow, even when the number would fit.
  EXPECT_THROW((void)Value::int64(7).asInt32(), ValueTypeError);
  EXPECT_THROW((void)Value().asList(), ValueTypeError);
}

TEST(ValueTest, FindLooksUpAnyKeyType) {
  const Value listKey(ValueList{1, 2});
  const Value map(ValueMap{{"name", "Ada"}, {listKey, true}, {Value(), 3}});
  // ASSERT stops the test here, because the next line dereferences the pointer.
  ASSERT_NE(map.find("name"), nullptr);
  EXPECT_EQ(*map.find("name"), Value("Ada"));
  ASSERT_NE(map.find(listKey), nullptr);
  EXPECT_EQ(*map.find(listKey), Value(true));
  ASSERT_NE(map.find(Value()), nullptr);
  EXPECT_EQ(*map.find(Value()), Value(3));
  EXPECT_EQ(map.find("missing"), nullptr);
  EXPECT_EQ(map.find(Value::int64(3)), nullptr);
  // Looking something up in a value that is not a map gives nullptr instead of throwing.
  EXPECT_EQ(Value("name").find("name"), nullptr);
}

// An int32 prints bare, an int64 gets an L suffix and a double keeps its decimal point, so 1, 2L
// and 1.0 stay distinguishable. Typed lists carry an element prefix, even when empty.
TEST(ValueTest, DebugStringShowsWireTypes) {
  const Value value(ValueMap{
      {"a", ValueList{1, Value::int64(2), 1.0, LargeInt{"ff"}, nullptr, false}},
      {Value(std::vector<std::uint8_t>{1, 2}), std::vector<float>{0.5f}},
      {"quote\"", std::vector<std::int64_t>{}},
  });
  EXPECT_EQ(value.toDebugString(),
            R"({"a": [1, 2L, 1.0, LargeInt(ff), null, false], u8[1, 2]: f32[0.5], )"
            R"("quote\"": i64[]})");
}

}  // namespace
}  // namespace kest::channel
