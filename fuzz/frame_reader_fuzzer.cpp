// The frame reader on arbitrary bytes, as a broken or hostile host may write them. The first
// byte sets the size of the pieces the rest arrives in. Only FrameError may stop the reading;
// the pieces must not change what is read; and every frame read must encode to exactly the
// bytes it was read from.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz_check.h"
#include "host_process/frame.h"

namespace {

using namespace kest::host_process;
using kest::fuzz::check;

struct Reading {
  std::vector<Incoming> items;
  bool failed = false;  // FrameError
};

Reading readInPieces(std::span<const std::uint8_t> stream, std::size_t piece) {
  Reading reading;
  FrameReader reader;
  try {
    for (std::size_t at = 0; at < stream.size(); at += piece) {
      reader.append(stream.subspan(at, std::min(piece, stream.size() - at)));
      while (auto next = reader.next()) reading.items.push_back(std::move(*next));
    }
    reader.finish();
  } catch (const FrameError&) {
    reading.failed = true;
  }
  return reading;
}

std::size_t lengthAt(std::span<const std::uint8_t> stream, std::size_t at) {
  std::size_t length = 0;
  for (std::size_t i = 0; i < 4; ++i) length |= std::size_t(stream[at + i]) << (8 * i);
  return length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = std::size_t(data[0]) + 1;
  const std::span<const std::uint8_t> stream(data + 1, size - 1);

  const Reading whole = readInPieces(stream, std::max<std::size_t>(stream.size(), 1));
  const Reading pieces = readInPieces(stream, piece);
  check(whole.items == pieces.items && whole.failed == pieces.failed,
        "the pieces change what is read");

  std::size_t at = 0;
  for (const Incoming& item : whole.items) {
    const std::size_t end = at + 4 + lengthAt(stream, at);
    if (const auto* frame = std::get_if<Frame>(&item)) {
      const auto encoded = encodeFrame(*frame);
      check(std::equal(encoded.begin(), encoded.end(), stream.begin() + at, stream.begin() + end) &&
                encoded.size() == end - at,
            "a frame encodes to other bytes than it was read from");
    }
    at = end;
  }
  check(whole.failed || at == stream.size(), "bytes left unread without an error");
  return 0;
}
