// The frames that carry the method channel over a byte stream (a pipe, a socket): a 4-byte
// little-endian length N, then N bytes: the kind, a 4-byte little-endian id and, for a message,
// the channel name (2-byte little-endian length, UTF-8), then the codec's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>

#include "channel/bytes.h"

namespace kest::host_process {

// The longest frame either side accepts (the length field's value).
inline constexpr std::size_t kMaxFrameLength = 16 * 1024 * 1024;

enum class FrameKind : std::uint8_t {
  Message = 0,  // a method call on a named channel; answered by exactly one reply
  Reply = 1,    // the reply envelope for the message with the same id (empty: no handler)
  Close = 2,    // the module asks for its view to be closed; id 0, no payload
  Show = 3,     // the host asks the module to show its window (one started hidden); id 0, no payload
};

struct Frame {
  FrameKind kind = FrameKind::Message;
  std::uint32_t id = 0;
  std::string channel;  // messages only
  channel::Bytes payload;

  bool operator==(const Frame&) const = default;
};

// A message frame whose id was read but whose rest was not: it is answered with an error reply
// and the stream goes on.
struct MalformedMessage {
  std::uint32_t id = 0;
  std::string problem;

  bool operator==(const MalformedMessage&) const = default;
};

using Incoming = std::variant<Frame, MalformedMessage>;

// The stream cannot go on: the frame's length is out of range, its kind is unknown, or it ended
// part-way through a frame.
class FrameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The frame's bytes, length prefix included. Throws std::length_error for a frame longer than
// kMaxFrameLength or a channel name longer than 65535 bytes.
[[nodiscard]] channel::Bytes encodeFrame(const Frame& frame);

// Splits a byte stream into frames as its bytes arrive, in any chunks.
class FrameReader {
 public:
  void append(std::span<const std::uint8_t> bytes);
  // The next whole frame, or nothing until more bytes come. Throws FrameError.
  [[nodiscard]] std::optional<Incoming> next();
  // Call at the end of the stream: throws FrameError when it ended inside a frame.
  void finish() const;

 private:
  channel::Bytes buffer_;
  std::size_t start_ = 0;  // where the unread bytes begin
};

}  // namespace kest::host_process
