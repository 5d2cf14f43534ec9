// Frames: encoding, and reading them out of a stream that arrives in pieces.
#include "host_process/frame.h"

#include <limits>

namespace kest::host_process {
namespace {

constexpr std::size_t kLengthSize = 4;
constexpr std::size_t kHeaderSize = 1 + 4;  // kind and id
constexpr std::size_t kNameLengthSize = 2;

// Writes the low `size` bytes of `value`, least significant first, so 0x0102 with size 2 becomes
// 02 01. Higher bits are dropped without notice: callers check the range first.
void putLittleEndian(channel::Bytes& out, std::uint32_t value, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Inverse of putLittleEndian. The caller makes sure that `size` bytes are there; more than 4 would
// not fit the result.
std::uint32_t readLittleEndian(const std::uint8_t* bytes, std::size_t size) {
  std::uint32_t value = 0;
  // Without the cast the byte would be promoted to a signed int, and 0x80 or more shifted by 24
  // would not fit it.
  for (std::size_t i = 0; i < size; ++i) value |= std::uint32_t(bytes[i]) << (8 * i);
  return value;
}

// Well-formed UTF-8 (RFC 3629): no overlong forms, no surrogates, nothing above U+10FFFF.
bool isUtf8(std::span<const std::uint8_t> text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::uint8_t lead = text[i];
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      // C0 and C1 are left out: they could only begin overlong forms of ASCII characters.
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // E0 followed by less than A0 would encode a value below U+0800, which fits two bytes; ED
      // followed by more than 9F would be a surrogate.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      // The same for four bytes: F0 needs 90 or more to reach U+10000, and F4 with more than 8F
      // would pass U+10FFFF.
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text fails here, which also keeps the reads below in
    // range.
    if (text.size() - i < length) return false;
    if (text[i + 1] < low || text[i + 1] > high) return false;
    for (std::size_t k = 2; k < length; ++k)
      if (text[i + k] < 0x80 || text[i + k] > 0xBF) return false;
    i += length;
  }
  return true;
}

// The frame in `body` (kind onwards), whose length has been checked against the limits.
Incoming parseBody(std::span<const std::uint8_t> body) {
  if (body.size() < kHeaderSize)
    throw FrameError("a frame of " + std::to_string(body.size()) +
                     " bytes is too short for its kind and id");
  const std::uint8_t kind = body[0];
  const std::uint32_t id = readLittleEndian(body.data() + 1, 4);
  const auto rest = body.subspan(kHeaderSize);
  switch (kind) {
    case std::uint8_t(FrameKind::Message): {
      if (rest.size() < kNameLengthSize)
        return MalformedMessage{id, "the message ends before its channel name"};
      const std::size_t nameLength = readLittleEndian(rest.data(), kNameLengthSize);
      const auto afterLength = rest.subspan(kNameLengthSize);
      if (afterLength.size() < nameLength)
        return MalformedMessage{id, "the channel name runs past the end of the message"};
      const auto name = afterLength.first(nameLength);
      if (!isUtf8(name)) return MalformedMessage{id, "the channel name is not UTF-8"};
      const auto payload = afterLength.subspan(nameLength);
      return Frame{FrameKind::Message, id, std::string(name.begin(), name.end()),
                   channel::Bytes(payload.begin(), payload.end())};
    }
    case std::uint8_t(FrameKind::Reply):
      return Frame{FrameKind::Reply, id, {}, channel::Bytes(rest.begin(), rest.end())};
    case std::uint8_t(FrameKind::Close):
      if (id != 0 || !rest.empty())
        throw FrameError("a close request carries the id 0 and nothing else");
      return Frame{FrameKind::Close, 0, {}, {}};
    case std::uint8_t(FrameKind::Show):
      if (id != 0 || !rest.empty())
        throw FrameError("a show request carries the id 0 and nothing else");
      return Frame{FrameKind::Show, 0, {}, {}};
    default:
      throw FrameError("unknown frame kind " + std::to_string(kind));
  }
}

}  // namespace

channel::Bytes encodeFrame(const Frame& frame) {
  // Only a message carries its channel name; for the other kinds `channel` is neither written nor
  // counted.
  const bool message = frame.kind == FrameKind::Message;
  if (message && frame.channel.size() > std::numeric_limits<std::uint16_t>::max())
    throw std::length_error("a channel name is at most 65535 bytes");
  // The length leaves out its own 4 bytes: the name "ab" with 3 payload bytes gives 5 + 2 + 2 + 3
  // = 12, and 16 bytes are returned.
  const std::size_t length =
      kHeaderSize + (message ? kNameLengthSize + frame.channel.size() : 0) + frame.payload.size();
  if (length > kMaxFrameLength) throw std::length_error("a frame is at most 16 MiB");
  channel::Bytes out;
  out.reserve(kLengthSize + length);
  putLittleEndian(out, static_cast<std::uint32_t>(length), kLengthSize);
  out.push_back(static_cast<std::uint8_t>(frame.kind));
  putLittleEndian(out, frame.id, 4);
  if (message) {
    putLittleEndian(out, static_cast<std::uint32_t>(frame.channel.size()), kNameLengthSize);
    out.insert(out.end(), frame.channel.begin(), frame.channel.end());
  }
  out.insert(out.end(), frame.payload.begin(), frame.payload.end());
  return out;
}

void FrameReader::append(std::span<const std::uint8_t> bytes) {
  // Read bytes are dropped once they make up half the buffer: each byte moves at most once more.
  if (start_ > 0 && start_ >= buffer_.size() / 2) {
    // With 10 bytes buffered and start_ at 6, the 4 unread bytes move to the front, so start_ has
    // to go back to 0 with them.
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
  }
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<Incoming> FrameReader::next() {
  // A view into buffer_, valid until the next append(). parseBody copies what it keeps, so the
  // returned frame does not depend on it.
  const std::span<const std::uint8_t> unread = std::span(buffer_).subspan(start_);
  if (unread.size() < kLengthSize) return std::nullopt;
  const std::size_t length = readLittleEndian(unread.data(), kLengthSize);
  // Checked before the body arrives, so a false length never makes anyone wait for 4 GiB.
  if (length > kMaxFrameLength)
    throw FrameError("a frame of " + std::to_string(length) + " bytes is longer than 16 MiB");
  // Nothing has been consumed yet: the next call reads the same length again.
  if (unread.size() - kLengthSize < length) return std::nullopt;
  // Moved past the whole frame before parsing, so after a MalformedMessage the next call begins at
  // the following frame.
  start_ += kLengthSize + length;
  return parseBody(unread.subspan(kLengthSize, length));
}

void FrameReader::finish() const {
  // Whole frames not yet taken with next() count as left over too, so drain the reader before
  // calling finish().
  const std::size_t left = buffer_.size() - start_;
  if (left > 0)
    throw FrameError("the input ended inside a frame (" + std::to_string(left) + " bytes of it)");
}

}  // namespace kest::host_process
