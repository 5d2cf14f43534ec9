// Method calls and reply envelopes: exact bytes, alignment from the message start, decoding.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "byte_literals.h"
#include "channel/method_codec.h"
#include "channel_printers.h"

namespace kest::channel {
namespace {

using test::ascii;
using test::cat;
using test::hex;
using test::zeros;

// Pins the wire format by comparing encoder output with hand-written bytes and passing such bytes
// to the decoders. A call is its name as a string value followed directly by the argument value,
// with no outer tag. A reply starts with 00 for success or 01 for an error, and later padding
// counts from that first byte. Parameterized suites walk through the alignment offsets and the
// reply shapes.
TEST(MethodCallCodecTest, NameThenArguments) {
  EXPECT_EQ(encodeMethodCall("m"), hex("07 01 6d 00"));
  const Bytes withArguments = encodeMethodCall("setLevel", ValueMap{{"level", 3}});
  EXPECT_EQ(withArguments, cat({hex("07 08"), ascii("setLevel"), hex("0d 01 07 05"), ascii("level"),
                                hex("03 03 00 00 00")}));
  EXPECT_EQ(decodeMethodCall(withArguments), (MethodCall{"setLevel", ValueMap{{"level", 3}}}));
}

// The argument's tag follows a name of `nameLength` bytes at offset 2 + nameLength.
struct NameAlignmentCase {
  std::size_t nameLength;
  // Zero bytes between the float64 tag and its data, which must start at a multiple of 8. A 6-byte
  // name puts the tag at offset 8 and the data at 9, so 7 bytes lead to 16.
  std::size_t padding;
};

class MethodNameAlignmentTest : public ::testing::TestWithParam<NameAlignmentCase> {};

TEST_P(MethodNameAlignmentTest, Float64ArgumentAlignsFromMessageStart) {
  const std::string name(GetParam().nameLength, 'n');
  const Bytes expected =
      cat({Bytes{0x07, static_cast<std::uint8_t>(name.size())}, ascii(name), hex("06"),
           zeros(GetParam().padding), hex("00 00 00 00 00 00 f8 3f")});
  EXPECT_EQ(encodeMethodCall(name, 1.5), expected);
  EXPECT_EQ(decodeMethodCall(expected), (MethodCall{name, 1.5}));
}

// Lengths 0 to 7 cover each tag offset modulo 8, so each padding from 0 to 7 occurs once.
INSTANTIATE_TEST_SUITE_P(NameLengths, MethodNameAlignmentTest,
                         ::testing::Values(NameAlignmentCase{0, 5}, NameAlignmentCase{1, 4},
                                           NameAlignmentCase{2, 3}, NameAlignmentCase{3, 2},
                                           NameAlignmentCase{4, 1}, NameAlignmentCase{5, 0},
                                           NameAlignmentCase{6, 7}, NameAlignmentCase{7, 6}));

TEST(EnvelopeCodecTest, SuccessEnvelope) {
  EXPECT_EQ(encodeSuccessEnvelope(42), hex("00 03 2a 00 00 00"));
  // The envelope byte counts towards alignment.
  EXPECT_EQ(encodeSuccessEnvelope(1.0), cat({hex("00 06"), zeros(6), hex("00000000 0000f03f")}));
  // The list header ends at offset 3, so one zero byte brings the int32 elements to 4. Encoded on
  // its own, the list would need two.
  EXPECT_EQ(encodeSuccessEnvelope(std::vector<std::int32_t>{1}),
            cat({hex("00 09 01 00 01000000")}));
}

// A missing message and missing details are each written as null, but a missing trace adds no byte
// at all.
TEST(EnvelopeCodecTest, ErrorEnvelopeWithCodeOnly) {
  EXPECT_EQ(encodeErrorEnvelope("errorCode"),
            cat({hex("01 07 09"), ascii("errorCode"), hex("00 00")}));
}

TEST(EnvelopeCodecTest, ErrorEnvelopeWithEveryField) {
  EXPECT_EQ(encodeErrorEnvelope("c", "m", 5, "st"),
            hex("01 07 01 63 07 01 6d 03 05000000 07 02 73 74"));
  EXPECT_EQ(encodeErrorEnvelope(PlatformError{"c", "m", 5, "st"}),
            encodeErrorEnvelope("c", "m", 5, "st"));
  // Empty details stay an empty list, 0c 00, and do not collapse to null.
  EXPECT_EQ(encodeErrorEnvelope(PlatformError{"c", std::nullopt, ValueList{}, std::nullopt}),
            hex("01 07 01 63 00 0c 00"));
}

TEST(EnvelopeCodecTest, ErrorDetailsAlignFromEnvelopeStart) {
  // Details tag at offset 5, so its float64 starts after 2 bytes of padding at offset 8.
  EXPECT_EQ(encodeErrorEnvelope("c", std::nullopt, 1.0),
            cat({hex("01 07 01 63 00 06 0000"), hex("00000000 0000f03f")}));
}

struct EnvelopeCase {
  std::string name;
  Bytes bytes;
  Envelope expected;
};

class DecodeEnvelopeTest : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P(DecodeEnvelopeTest, Decodes) {
  EXPECT_EQ(decodeEnvelope(GetParam().bytes), GetParam().expected);
}

// No bytes at all and a success holding null are different replies. A trace that is left out and
// one sent as null both decode to nullopt.
INSTANTIATE_TEST_SUITE_P(
    Replies, DecodeEnvelopeTest,
    ::testing::Values(EnvelopeCase{"EmptyMeansNotImplemented", {}, EmptyReply{}},
                      EnvelopeCase{"Success", hex("00 03 2a 00 00 00"), Value(42)},
                      EnvelopeCase{"SuccessNull", hex("00 00"), Value()},
                      EnvelopeCase{"ErrorWithoutTraceField",
                                   cat({hex("01 07 09"), ascii("errorCode"), hex("00 00")}),
                                   PlatformError{"errorCode", std::nullopt, Value(), std::nullopt}},
                      EnvelopeCase{"ErrorWithNullTrace", hex("01 07 01 63 07 01 6d 02 00"),
                                   PlatformError{"c", "m", false, std::nullopt}},
                      EnvelopeCase{"ErrorWithTrace", hex("01 07 01 63 00 0c 01 01 07 02 73 74"),
                                   PlatformError{"c", std::nullopt, ValueList{true}, "st"}}),
    [](const auto& info) { return info.param.name; });

// The nested int32 list makes padding matter here: its header ends at offset 66, so two zero bytes
// follow. Counted from the start of the details map it would be one.
TEST(EnvelopeCodecTest, ErrorRoundTrips) {
  const PlatformError error{"permission-denied", "camera access was refused",
                            ValueMap{{"retry", false}, {"codes", std::vector<std::int32_t>{4, 2}}},
                            "at Camera.open"};
  EXPECT_EQ(decodeEnvelope(encodeErrorEnvelope(error)), Envelope(error));
}

}  // namespace
}  // namespace kest::channel
