// Malformed bytes never crash or over-allocate: each one is a CodecError pointing at the problem.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "byte_literals.h"
#include "channel/method_codec.h"

namespace kest::channel {
namespace {

using test::ascii;
using test::cat;
using test::hex;
using test::repeated;

// Feeds broken byte sequences to the value, method call and envelope decoders and expects a
// CodecError from each. One table pairs hand-written bytes with the exact offset the error must
// report. The truncation tests take valid encoded messages and cut them at successive lengths.
// Decoder selects the function under test, so decodeWith lets one test body serve all three.
enum class Decoder { kValue, kMethodCall, kEnvelope };

void decodeWith(Decoder decoder, const Bytes& bytes) {
  switch (decoder) {
    case Decoder::kValue:
      (void)decodeValue(bytes);
      break;
    case Decoder::kMethodCall:
      (void)decodeMethodCall(bytes);
      break;
    case Decoder::kEnvelope:
      (void)decodeEnvelope(bytes);
      break;
  }
}

struct MalformedCase {
  std::string name;
  Decoder decoder;
  Bytes bytes;
  // Where the error must point. A bad tag is reported at the tag itself, and a size or count
  // larger than the remaining input at the position of the size, not at the end of the bytes. "07
  // 05 61 62" announces five characters but holds two, so the offset is 1.
  std::size_t offset;
};

class MalformedInputTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedInputTest, RaisesCodecErrorAtOffset) {
  try {
    decodeWith(GetParam().decoder, GetParam().bytes);
    FAIL() << "decoded without error";
  } catch (const CodecError& error) {
    EXPECT_EQ(error.offset(), GetParam().offset) << error.what();
    // The offset has to appear in the message as well as in offset(), so that a log line alone is
    // enough to find the byte.
    EXPECT_NE(std::string(error.what()).find("offset " + std::to_string(GetParam().offset)),
              std::string::npos)
        << error.what();
  }
}

// Each level is a list tag and a count of one, and a null closes the innermost list. A depth of 2
// gives 0c 01 0c 01 00.
Bytes nestedListHeaders(int depth) {
  Bytes bytes;
  for (int i = 0; i < depth; ++i) bytes.insert(bytes.end(), {0x0c, 0x01});
  bytes.push_back(0x00);
  return bytes;
}

// A size byte of fe is followed by two more size bytes and ff by four, so "07 fe 01" breaks off at
// offset 2. Counts are checked against the bytes left before elements are read: a map of two
// entries needs four values of at least one byte each, but "0d 02 00 00 00" has three bytes left.
// Float64 data is aligned to eight bytes, even for an empty list, which is why "0b 00" fails. In
// the 513-level case, the first list too many starts at 512 * 2 = 1024.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedInputTest,
    ::testing::Values(
        MalformedCase{"EmptyValue", Decoder::kValue, {}, 0},
        MalformedCase{"ReservedTag15", Decoder::kValue, hex("0f"), 0},
        MalformedCase{"ReservedTag127", Decoder::kValue, hex("7f"), 0},
        MalformedCase{"Tag128", Decoder::kValue, hex("80"), 0},
        MalformedCase{"Tag255", Decoder::kValue, hex("ff"), 0},
        MalformedCase{"UnknownTagInsideList", Decoder::kValue, hex("0c 01 0f"), 2},
        MalformedCase{"TrailingByteAfterNull", Decoder::kValue, hex("00 00"), 1},
        MalformedCase{"TrailingByteAfterInt32", Decoder::kValue, hex("03 01 00 00 00 ff"), 5},
        MalformedCase{"TruncatedInt32", Decoder::kValue, hex("03 01 00"), 1},
        MalformedCase{"StringRunsPastEnd", Decoder::kValue, hex("07 05 61 62"), 1},
        MalformedCase{"HugeStringSize", Decoder::kValue, hex("07 ff ff ff ff ff 61"), 1},
        MalformedCase{"HugeLargeIntSize", Decoder::kValue, hex("05 ff ff ff ff ff"), 1},
        MalformedCase{"HugeListCount", Decoder::kValue, hex("0c ff ff ff ff 7f 00"), 1},
        MalformedCase{"HugeMapCount", Decoder::kValue, hex("0d ff 00 00 00 80 00 00"), 1},
        MalformedCase{"MapCountNeedsTwoValuesEach", Decoder::kValue, hex("0d 02 00 00 00"), 1},
        MalformedCase{"HugeFloat64ListCount", Decoder::kValue, hex("0b ff ff ff ff ff 00 00 01"),
                      1},
        MalformedCase{"HugeUint8ListCount", Decoder::kValue, hex("08 fe ff ff 01"), 1},
        MalformedCase{"Int32ListRunsPastEnd", Decoder::kValue, hex("09 02 00 00 01 00 00 00"), 1},
        MalformedCase{"TruncatedUint16Size", Decoder::kValue, hex("07 fe 01"), 2},
        MalformedCase{"TruncatedUint32Size", Decoder::kValue, hex("07 ff 01 00"), 2},
        MalformedCase{"MissingPaddingOfEmptyFloat64List", Decoder::kValue, hex("0b 00"), 2},
        MalformedCase{"Float64EndsInPadding", Decoder::kValue, hex("06 00 00"), 1},
        MalformedCase{"ListElementTruncated", Decoder::kValue, hex("0c 02 03 00"), 3},
        MalformedCase{"NestingPastLimit", Decoder::kValue, nestedListHeaders(513), 1024},
        MalformedCase{"EmptyMethodCall", Decoder::kMethodCall, {}, 0},
        MalformedCase{"MethodNameNotString", Decoder::kMethodCall, hex("03 01 00 00 00 00"), 0},
        MalformedCase{"MethodCallWithoutArguments", Decoder::kMethodCall, hex("07 01 61"), 3},
        MalformedCase{"TrailingAfterArguments", Decoder::kMethodCall, hex("07 01 61 00 00"), 4},
        MalformedCase{"EnvelopeByteTwo", Decoder::kEnvelope, hex("02"), 0},
        MalformedCase{"EnvelopeByte255", Decoder::kEnvelope, hex("ff 00"), 0},
        MalformedCase{"SuccessWithoutValue", Decoder::kEnvelope, hex("00"), 1},
        MalformedCase{"TrailingAfterSuccess", Decoder::kEnvelope, hex("00 00 00"), 2},
        MalformedCase{"ErrorCodeNotString", Decoder::kEnvelope, hex("01 03 01 00 00 00 00 00"), 1},
        MalformedCase{"ErrorCodeNull", Decoder::kEnvelope, hex("01 00 00 00"), 1},
        MalformedCase{"ErrorMessageNotString", Decoder::kEnvelope,
                      hex("01 07 01 61 03 00 00 00 00 00"), 4},
        MalformedCase{"ErrorWithoutDetails", Decoder::kEnvelope, hex("01 07 01 61 00"), 5},
        MalformedCase{"StackTraceNotString", Decoder::kEnvelope,
                      hex("01 07 01 61 00 00 03 01 00 00 00"), 6},
        MalformedCase{"TrailingAfterStackTrace", Decoder::kEnvelope, hex("01 07 01 61 00 00 00 00"),
                      7}),
    [](const auto& info) { return info.param.name; });

// Together with the 513-level case above, this fixes the limit from both sides: 512 nested lists
// pass and one more fails.
TEST(MalformedInputTest, NestingAtLimitIsAccepted) {
  EXPECT_NO_THROW((void)decodeValue(nestedListHeaders(512)));
}

struct TruncationCase {
  std::string name;
  Decoder decoder;
  Bytes message;
  // Envelopes: the empty prefix is a valid "not implemented" reply.
  std::size_t shortestPrefix;
};

// A format in which no proper prefix decodes lets a cut-off message be recognised without a
// separate length field.
class TruncationTest : public ::testing::TestWithParam<TruncationCase> {};

TEST_P(TruncationTest, EveryProperPrefixIsRejected) {
  const Bytes& message = GetParam().message;
  // The whole message must decode first; otherwise the failures below could have a cause other
  // than the cut.
  ASSERT_NO_THROW(decodeWith(GetParam().decoder, message));
  // Stops one byte short of the full length, which is valid. Envelopes start at 1 because zero
  // bytes would decode without an error.
  for (std::size_t length = GetParam().shortestPrefix; length < message.size(); ++length) {
    const Bytes prefix(message.begin(), message.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THROW(decodeWith(GetParam().decoder, prefix), CodecError) << "prefix length " << length;
  }
}

// Mixes scalars, a nested list, typed lists of several element widths and an empty list of
// doubles, so that cuts land inside tags, sizes, padding and payloads. The 1.5 key puts a float64
// in key position too.
const Value kEveryType(ValueMap{
    {"a", ValueList{nullptr, true, false, 1, Value::int64(2), LargeInt{"abc"}, 0.5, "text"}},
    {1.5, ValueList{std::vector<std::uint8_t>{1, 2}, std::vector<std::int32_t>{3},
                    std::vector<std::int64_t>{4}, std::vector<double>{}, std::vector<float>{6}}},
});

// The error message here has no stack trace on purpose. With one, the prefix ending just before
// the trace would itself be a valid envelope, and the rule that each prefix fails would not hold.
INSTANTIATE_TEST_SUITE_P(
    Messages, TruncationTest,
    ::testing::Values(
        TruncationCase{"Value", Decoder::kValue, encodeValue(kEveryType), 0},
        TruncationCase{"MethodCall", Decoder::kMethodCall, encodeMethodCall("sync", kEveryType), 0},
        TruncationCase{"Success", Decoder::kEnvelope, encodeSuccessEnvelope(kEveryType), 1},
        TruncationCase{"ErrorWithoutTrace", Decoder::kEnvelope,
                       encodeErrorEnvelope("code", "message", kEveryType), 1}),
    [](const auto& info) { return info.param.name; });

TEST(TruncationTest, ErrorCutInsideStackTraceIsRejected) {
  const Bytes message = encodeErrorEnvelope("c", std::nullopt, Value(), "trace");
  const Bytes withoutTrace = encodeErrorEnvelope("c");
  // Cutting right before the trace leaves a valid envelope without one; any later cut must fail.
  for (std::size_t length = withoutTrace.size() + 1; length < message.size(); ++length) {
    const Bytes prefix(message.begin(), message.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THROW((void)decodeEnvelope(prefix), CodecError) << "prefix length " << length;
  }
}

}  // namespace
}  // namespace kest::channel
