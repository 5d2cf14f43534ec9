// Exact bytes of every value type, alignment, size forms and round trips.
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "byte_literals.h"
#include "channel/method_codec.h"

namespace kest::channel {
namespace {

using test::ascii;
using test::cat;
using test::hex;
using test::repeated;
using test::zeros;

// Checks the value codec in both directions against literal bytes: a tag, then a size where the
// type has one, then padding where the data is aligned, then little-endian data. The first suite
// covers each tag at the start of a message, the next shifts aligned data through eight offsets,
// and the third crosses the limits between size forms. The closing tests rely on those rules for
// deep and mixed values, comparing round trips instead of literal bytes, and pin the nesting
// limit.
struct EncodingCase {
  std::string name;
  Value value;
  Bytes bytes;
};

class ValueEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(ValueEncodingTest, EncodesToExactBytes) {
  EXPECT_EQ(encodeValue(GetParam().value), GetParam().bytes);
}

// Comparing the type first makes a change of wire type, such as int64 read back as int32, fail on
// its own line with both types named.
TEST_P(ValueEncodingTest, DecodesToSameTypeAndValue) {
  const Value decoded = decodeValue(GetParam().bytes);
  EXPECT_EQ(decoded.type(), GetParam().value.type());
  EXPECT_EQ(decoded, GetParam().value);
}

// With the tag at offset 0, a float64 needs 7 zero bytes to reach offset 8. Typed lists also have
// a size byte, so 4-byte elements need 2 and 8-byte elements need 6, even when the list is empty.
// A large integer travels as text, its size counting the minus sign: 20 characters give 14 in hex.
// Map entries are written as key, value, key, value.
INSTANTIATE_TEST_SUITE_P(
    EveryTag, ValueEncodingTest,
    ::testing::Values(
        EncodingCase{"Null", Value(), hex("00")}, EncodingCase{"True", true, hex("01")},
        EncodingCase{"False", false, hex("02")},
        EncodingCase{"Int32", 0x12345678, hex("03 78 56 34 12")},
        EncodingCase{"NegativeInt32", -2, hex("03 fe ff ff ff")},
        EncodingCase{"Int64", std::int64_t{0x0102030405060708}, hex("04 08 07 06 05 04 03 02 01")},
        EncodingCase{"PlainIntegerJustPastInt32", std::int64_t{0x80000000},
                     hex("04 00 00 00 80 00 00 00 00")},
        EncodingCase{"SmallExactInt64", Value::int64(1), hex("04 01 00 00 00 00 00 00 00")},
        EncodingCase{"LargeInt", LargeInt{"-123456789abcdef0123"},
                     cat({hex("05 14"), ascii("-123456789abcdef0123")})},
        EncodingCase{"Float64", 1.0, cat({hex("06"), zeros(7), hex("00 00 00 00 00 00 f0 3f")})},
        EncodingCase{"NegativeFloat64", -0.5,
                     cat({hex("06"), zeros(7), hex("00 00 00 00 00 00 e0 bf")})},
        EncodingCase{"Utf8StringSizeCountsBytes", "h\xc3\xa9llo", hex("07 06 68 c3 a9 6c 6c 6f")},
        EncodingCase{"EmptyString", "", hex("07 00")},
        EncodingCase{"Uint8List", std::vector<std::uint8_t>{1, 2, 255}, hex("08 03 01 02 ff")},
        EncodingCase{"EmptyUint8List", std::vector<std::uint8_t>{}, hex("08 00")},
        EncodingCase{"Int32List", std::vector<std::int32_t>{1, -1},
                     hex("09 02 0000 01000000 ffffffff")},
        EncodingCase{"EmptyInt32ListKeepsPadding", std::vector<std::int32_t>{}, hex("09 00 0000")},
        EncodingCase{"Int64List", std::vector<std::int64_t>{1, -2},
                     cat({hex("0a 02"), zeros(6), hex("01 00 00 00 00 00 00 00"),
                          hex("fe ff ff ff ff ff ff ff")})},
        EncodingCase{"EmptyInt64ListKeepsPadding", std::vector<std::int64_t>{},
                     cat({hex("0a 00"), zeros(6)})},
        EncodingCase{"Float64List", std::vector<double>{0.5, 2.0},
                     cat({hex("0b 02"), zeros(6), hex("00 00 00 00 00 00 e0 3f"),
                          hex("00 00 00 00 00 00 00 40")})},
        EncodingCase{"EmptyFloat64ListKeepsPadding", std::vector<double>{},
                     cat({hex("0b 00"), zeros(6)})},
        EncodingCase{"List", ValueList{1, "a"}, hex("0c 02 03 01000000 07 01 61")},
        EncodingCase{"EmptyList", ValueList{}, hex("0c 00")},
        EncodingCase{"MapKeepsInsertionOrderAndAnyKey",
                     ValueMap{{"k", nullptr}, {7, ValueList{true}}},
                     hex("0d 02 07 01 6b 00 03 07000000 0c 01 01")},
        EncodingCase{"EmptyMap", ValueMap{}, hex("0d 00")},
        EncodingCase{"Float32List", std::vector<float>{1.0f, -2.5f},
                     hex("0e 02 0000 0000803f 000020c0")},
        EncodingCase{"EmptyFloat32ListKeepsPadding", std::vector<float>{}, hex("0e 00 0000")}),
    [](const auto& info) { return info.param.name; });

// Numeric data is aligned relative to the start of the whole message: `prefix` true values
// move the element's tag to offset 2 + prefix inside the enclosing list.
struct AlignmentCase {
  std::uint8_t prefix;
  // The data would start at offset 3 + prefix, right after the tag, and must move to a multiple of
  // 8: prefix 6 gives 9, so 7 bytes are needed to reach 16.
  std::size_t float64Padding;
  // A list has a size byte after its tag, so its elements would start at 4 + prefix. Four-byte
  // elements move to a multiple of 4: prefix 1 gives 5, so 3 bytes lead to 8.
  std::size_t int32ListPadding;
  // Same start as the int32 list but rounded up to a multiple of 8: prefix 5 gives 9, so 7 bytes
  // lead to 16.
  std::size_t int64ListPadding;
  std::size_t float32ListPadding;
};

class AlignmentTest : public ::testing::TestWithParam<AlignmentCase> {
 protected:
  // The list [true x prefix, element] and its expected encoding around `elementBytes`.
  static std::pair<Value, Bytes> inList(Value element, const Bytes& elementBytes) {
    const std::uint8_t prefix = GetParam().prefix;
    // The parentheses select the count-and-value constructor; braces would build a two-element
    // list holding the prefix number and true.
    ValueList list(prefix, Value(true));
    list.push_back(std::move(element));
    // The count is written as a single byte, which holds only while prefix + 1 stays below 254.
    return {Value(std::move(list)), cat({hex("0c"), Bytes{static_cast<std::uint8_t>(prefix + 1)},
                                         repeated(0x01, prefix), elementBytes})};
  }

  // Checks both directions, since the encoder must write the padding and the decoder must skip
  // exactly as much.
  static void expectExact(const std::pair<Value, Bytes>& expected) {
    EXPECT_EQ(encodeValue(expected.first), expected.second);
    EXPECT_EQ(decodeValue(expected.second), expected.first);
  }
};

TEST_P(AlignmentTest, Float64) {
  expectExact(inList(
      1.0, cat({hex("06"), zeros(GetParam().float64Padding), hex("00 00 00 00 00 00 f0 3f")})));
}

TEST_P(AlignmentTest, Int32List) {
  expectExact(inList(std::vector<std::int32_t>{7},
                     cat({hex("09 01"), zeros(GetParam().int32ListPadding), hex("07 00 00 00")})));
}

TEST_P(AlignmentTest, Int64List) {
  expectExact(inList(
      std::vector<std::int64_t>{7},
      cat({hex("0a 01"), zeros(GetParam().int64ListPadding), hex("07 00 00 00 00 00 00 00")})));
}

TEST_P(AlignmentTest, Float32List) {
  expectExact(
      inList(std::vector<float>{1.0f},
             cat({hex("0e 01"), zeros(GetParam().float32ListPadding), hex("00 00 80 3f")})));
}

// Borrows the int64 list padding because both lists have 8-byte elements behind a two-byte header.
// The padding is written even though no element follows it.
TEST_P(AlignmentTest, EmptyFloat64List) {
  expectExact(
      inList(std::vector<double>{}, cat({hex("0b 00"), zeros(GetParam().int64ListPadding)})));
}

// Eight consecutive prefixes bring the data to each offset modulo 8, so a codec that aligned from
// the value's own start would fail on some of them.
INSTANTIATE_TEST_SUITE_P(
    PrefixLengths, AlignmentTest,
    ::testing::Values(AlignmentCase{0, 5, 0, 4, 0}, AlignmentCase{1, 4, 3, 3, 3},
                      AlignmentCase{2, 3, 2, 2, 2}, AlignmentCase{3, 2, 1, 1, 1},
                      AlignmentCase{4, 1, 0, 0, 0}, AlignmentCase{5, 0, 3, 7, 3},
                      AlignmentCase{6, 7, 2, 6, 2}, AlignmentCase{7, 6, 1, 5, 1}));

struct SizeCase {
  std::size_t size;
  // Tag and size bytes as they stand for a string; the list test replaces the tag.
  Bytes header;
};

class SizeFormTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeFormTest, StringLengthAtBoundary) {
  const std::string text(GetParam().size, 'x');
  const Bytes encoded = encodeValue(text);
  EXPECT_EQ(encoded, cat({GetParam().header, Bytes(text.begin(), text.end())}));
  EXPECT_EQ(decodeValue(encoded), Value(text));
}

TEST_P(SizeFormTest, ListCountAtBoundary) {
  const ValueList list(GetParam().size, Value(false));
  Bytes expected = GetParam().header;
  // Only the tag differs between a string and a list of the same size, so the size bytes are
  // reused. Each false element then adds a single 02.
  expected[0] = 0x0c;
  const Bytes encoded = encodeValue(list);
  EXPECT_EQ(encoded, cat({expected, repeated(0x02, GetParam().size)}));
  EXPECT_EQ(decodeValue(encoded), Value(list));
}

// Sizes up to 253 fit in one byte. From 254 on, fe announces two little-endian bytes, so 254
// itself becomes fe fe 00, and from 0x10000 on, ff announces four.
INSTANTIATE_TEST_SUITE_P(Boundaries, SizeFormTest,
                         ::testing::Values(SizeCase{253, hex("07 fd")},
                                           SizeCase{254, hex("07 fe fe 00")},
                                           SizeCase{0xFFFF, hex("07 fe ff ff")},
                                           SizeCase{0x10000, hex("07 ff 00 00 01 00")}));

TEST(SizeFormTest, TypedListSizeCountsElementsNotBytes) {
  const std::vector<std::int32_t> numbers(300, 0x01020304);
  const Bytes encoded = encodeValue(numbers);
  // Header is 4 bytes, so the elements start aligned without padding.
  ASSERT_EQ(encoded.size(), 4 + 300 * 4);
  // The count 300 is 0x012c, written as fe 2c 01; a byte count would have been 1200. The last four
  // bytes are the first element, whose distinct digits reveal the byte order.
  EXPECT_EQ(Bytes(encoded.begin(), encoded.begin() + 8), hex("09 fe 2c 01 04 03 02 01"));
  EXPECT_EQ(decodeValue(encoded), Value(numbers));
}

// The decoder does not insist on the shortest form, so these bytes would not come back unchanged
// from the encoder, which writes a size of 1 in one byte.
TEST(SizeFormTest, DecoderAcceptsWideFormsForSmallSizes) {
  EXPECT_EQ(decodeValue(hex("07 fe 01 00 61")), Value("a"));
  EXPECT_EQ(decodeValue(hex("07 ff 01 00 00 00 61")), Value("a"));
}

// Wraps `innermost` in `depth` single-element lists; a depth of 0 returns it unchanged.
Value nestedLists(int depth, Value innermost) {
  Value value = std::move(innermost);
  for (int i = 0; i < depth; ++i) value = Value(ValueList{std::move(value)});
  return value;
}

TEST(RoundTripTest, NestedValuesOfEveryType) {
  const Value value(ValueMap{
      {"scalars", ValueList{nullptr, true, false, 1, Value::int64(-1),
                            LargeInt{"7fffffffffffffffff"}, 0.25, "\xe2\x9c\x93"}},
      {"typed", ValueList{std::vector<std::uint8_t>{0, 255}, std::vector<std::int32_t>{-3},
                          std::vector<std::int64_t>{std::numeric_limits<std::int64_t>::min()},
                          std::vector<double>{-1.5, 1e300}, std::vector<float>{0.125f}}},
      {ValueList{"list", "as", "key"}, ValueMap{{ValueMap{{1, 2}}, "map as key"}}},
      {Value(), ValueList{ValueList{ValueList{}}, ValueMap{}}},
      {2.5, std::vector<double>{}},
  });
  const Bytes encoded = encodeValue(value);
  const Value decoded = decodeValue(encoded);
  EXPECT_EQ(decoded, value);
  // Encoding the decoded value again must give identical bytes, which also pins map order and the
  // exact integer widths.
  EXPECT_EQ(encodeValue(decoded), encoded);
}

TEST(RoundTripTest, NestingUpToTheLimit) {
  // The limit counts containers, not the scalar inside them: 512 lists around a float64 pass,
  // while one more list makes the encoder throw.
  const Value deepest = nestedLists(512, 1.0);
  EXPECT_EQ(decodeValue(encodeValue(deepest)), deepest);
  EXPECT_THROW((void)encodeValue(nestedLists(513, 1.0)), CodecError);
  // The innermost container counts even when empty.
  EXPECT_THROW((void)encodeValue(nestedLists(512, ValueList{})), CodecError);
}

}  // namespace
}  // namespace kest::channel
