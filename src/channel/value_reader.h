// Reads values in the method codec's wire format with bounds, size and depth checks
// (internal to the codec).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "channel/value.h"

namespace kest::channel::detail {

class ValueReader {
 public:
  // Alignment is counted from the start of `message`, so it must be the whole message.
  explicit ValueReader(std::span<const std::uint8_t> message) : data_(message) {}

  [[nodiscard]] std::size_t offset() const { return offset_; }
  [[nodiscard]] bool atEnd() const { return offset_ == data_.size(); }

  // All of these throw CodecError rather than read past the end.
  [[nodiscard]] std::uint8_t readByte();
  [[nodiscard]] Value readValue() { return readValue(0); }
  // Rejects bytes left over after a complete message.
  void expectEnd() const;

 private:
  [[nodiscard]] Value readValue(int depth);
  [[nodiscard]] std::size_t readSize();
  [[nodiscard]] std::span<const std::uint8_t> take(std::size_t count, std::string_view what);
  void skipPadding(std::size_t alignment);
  template <typename T>
  [[nodiscard]] T readLittleEndian(std::string_view what);
  template <typename T>
  [[nodiscard]] std::vector<T> readTypedList();
  // Fails unless `count` items of at least `minBytes` each can still fit in the message.
  void checkCountFits(std::size_t count, std::size_t minBytes, std::size_t sizeOffset) const;
  [[nodiscard]] std::size_t remaining() const { return data_.size() - offset_; }

  std::span<const std::uint8_t> data_;
  std::size_t offset_ = 0;
};

}  // namespace kest::channel::detail
