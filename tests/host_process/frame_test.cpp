// The frame format: the exact bytes, reading a stream that arrives in pieces, and every kind of
// bad input sorted into "answer with an error" and "the stream cannot go on".
#include "host_process/frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel/byte_literals.h"
#include "channel/method_codec.h"

namespace kest::host_process {
namespace {

using channel::Bytes;
using channel::test::hex;

// "getResult" with {"userId":"u1"} on "kest.module/host", id 1, as docs/embedding.md shows it.
const Bytes kGetResultFrame =
    hex("33 00 00 00  00  01 00 00 00  10 00"
        "6b 65 73 74 2e 6d 6f 64 75 6c 65 2f 68 6f 73 74"
        "07 09 67 65 74 52 65 73 75 6c 74"
        "07 0f 7b 22 75 73 65 72 49 64 22 3a 22 75 31 22 7d");

// Drains the reader: next() gives nothing once no whole frame is left, which ends the loop, so
// bytes of a frame still arriving stay in the reader for a later append. A FrameError from next()
// goes through to the test.
std::vector<Incoming> readAll(FrameReader& reader) {
  std::vector<Incoming> read;
  while (auto next = reader.next()) read.push_back(std::move(*next));
  return read;
}

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

TEST(FrameTest, EncodesEachKindByteForByte) {
  EXPECT_EQ(encodeFrame({FrameKind::Message, 1, "kest.module/host",
                         channel::encodeMethodCall("getResult", R"({"userId":"u1"})")}),
            kGetResultFrame);
  EXPECT_EQ(encodeFrame({FrameKind::Reply, 0x01020304, {}, hex("00 00")}),
            hex("07 00 00 00  01  04 03 02 01  00 00"));
  EXPECT_EQ(encodeFrame({FrameKind::Reply, 9, {}, {}}), hex("05 00 00 00  01  09 00 00 00"));
  EXPECT_EQ(encodeFrame({FrameKind::Close, 0, {}, {}}), hex("05 00 00 00  02  00 00 00 00"));
  EXPECT_EQ(encodeFrame({FrameKind::Show, 0, {}, {}}), hex("05 00 00 00  03  00 00 00 00"));
}

TEST(FrameTest, RefusesToEncodeWhatNoReaderWouldTake) {
  // Kind and id take 5 bytes of the limit, so a payload of kMaxFrameLength - 4 is one byte too
  // long and the one below, at - 5, fits exactly.
  EXPECT_THROW((void)encodeFrame({FrameKind::Reply, 1, {}, Bytes(kMaxFrameLength - 4)}),
               std::length_error);
  EXPECT_NO_THROW((void)encodeFrame({FrameKind::Reply, 1, {}, Bytes(kMaxFrameLength - 5)}));
  // The name's length is a two-byte field that ends at 65535; 65536 would wrap round to 0.
  EXPECT_THROW((void)encodeFrame({FrameKind::Message, 1, std::string(65536, 'a'), {}}),
               std::length_error);
}

TEST(FrameTest, ReadsTheSameFramesWhicheverChunksTheStreamArrivesIn) {
  const Frame reply{FrameKind::Reply, 7, {}, hex("00 00")};
  const Frame close{FrameKind::Close, 0, {}, {}};
  const Frame show{FrameKind::Show, 0, {}, {}};
  const Bytes stream =
      concat({encodeFrame(show), kGetResultFrame, encodeFrame(reply), encodeFrame(close)});
  const std::vector<Incoming> expected = {
      show,
      Frame{FrameKind::Message, 1, "kest.module/host",
            channel::encodeMethodCall("getResult", R"({"userId":"u1"})")},
      reply, close};

  for (std::size_t chunk : {std::size_t(1), std::size_t(3), std::size_t(16), stream.size()}) {
    SCOPED_TRACE("chunks of " + std::to_string(chunk));
    FrameReader reader;
    std::vector<Incoming> read;
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
      reader.append(std::span(stream).subspan(at, std::min(chunk, stream.size() - at)));
      for (auto& frame : readAll(reader)) read.push_back(std::move(frame));
    }
    EXPECT_EQ(read, expected);
    EXPECT_NO_THROW(reader.finish());
  }
}

TEST(FrameTest, AnswersMessagesItCannotReadWhenItKnowsTheirId) {
  // In each case the length field is right and the id (2a, or 42) is readable, so the reader can
  // both name the message and find the next frame. In the second case length 9 leaves two bytes
  // for a name that claims five.
  const struct {
    const char* what;
    Bytes frame;
    std::string problem;
  } cases[] = {
      {"no room for the name's length", hex("06 00 00 00 00 2a 00 00 00 01"),
       "the message ends before its channel name"},
      {"a name longer than the frame", hex("09 00 00 00 00 2a 00 00 00 05 00 61 62"),
       "the channel name runs past the end of the message"},
      {"an overlong form", hex("09 00 00 00 00 2a 00 00 00 02 00 c0 80"),
       "the channel name is not UTF-8"},
      {"a surrogate", hex("0a 00 00 00 00 2a 00 00 00 03 00 ed a0 80"),
       "the channel name is not UTF-8"},
      {"a sequence cut short", hex("09 00 00 00 00 2a 00 00 00 02 00 61 e2"),
       "the channel name is not UTF-8"},
      {"a byte that never starts a character", hex("08 00 00 00 00 2a 00 00 00 01 00 ff"),
       "the channel name is not UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FrameReader reader;
    // The close request behind the bad frame shows that the reader skips exactly the announced
    // length and goes on from there.
    reader.append(concat({c.frame, encodeFrame({FrameKind::Close, 0, {}, {}})}));
    EXPECT_EQ(readAll(reader), (std::vector<Incoming>{MalformedMessage{42, c.problem},
                                                      Frame{FrameKind::Close, 0, {}, {}}}));
  }
}

TEST(FrameTest, TakesEveryWellFormedName) {
  FrameReader reader;
  // "é", "€", "𝄞", and the empty name.
  reader.append(
      concat({encodeFrame({FrameKind::Message, 1, "\xc3\xa9\xe2\x82\xac\xf0\x9d\x84\x9e", {}}),
              encodeFrame({FrameKind::Message, 2, "", {}})}));
  EXPECT_EQ(readAll(reader).size(), 2u);
}

TEST(FrameTest, StopsTheStreamWhenItCannotTrustWhatFollows) {
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"a length over 16 MiB, before its bytes come", hex("01 00 00 01")},
      {"a length of 4 GiB", hex("ff ff ff ff")},
      {"too short for kind and id", hex("04 00 00 00 00 01 00 00")},
      {"an unknown kind", hex("05 00 00 00 04 01 00 00 00")},
      {"a close request with an id", hex("05 00 00 00 02 01 00 00 00")},
      {"a close request with bytes", hex("06 00 00 00 02 00 00 00 00 00")},
      {"a show request with an id", hex("05 00 00 00 03 01 00 00 00")},
      {"a show request with bytes", hex("06 00 00 00 03 00 00 00 00 00")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FrameReader reader;
    reader.append(c.bytes);
    EXPECT_THROW((void)reader.next(), FrameError);
  }
}

TEST(FrameTest, WaitsForALongFrameUpToTheLimitAndFailsWhenTheStreamEndsInside) {
  FrameReader reader;
  reader.append(hex("00 00 00 01 00 01 00 00 00"));  // exactly 16 MiB announced
  // An empty result means "not yet": the length is allowed and only 5 bytes of the body have come.
  // Only finish() turns the same state into an error.
  EXPECT_EQ(reader.next(), std::nullopt);
  EXPECT_THROW(reader.finish(), FrameError);

  // Two of the four length bytes are already the inside of a frame, though the length is not known
  // yet.
  FrameReader lengthOnly;
  lengthOnly.append(hex("05 00"));
  EXPECT_EQ(lengthOnly.next(), std::nullopt);
  EXPECT_THROW(lengthOnly.finish(), FrameError);
}

}  // namespace
}  // namespace kest::host_process
