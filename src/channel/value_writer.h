// Appends values to a message in the method codec's wire format (internal to the codec).
#pragma once

#include <cstddef>
#include <cstdint>

#include "channel/bytes.h"
#include "channel/value.h"

namespace kest::channel::detail {

class ValueWriter {
 public:
  // Alignment is counted from the start of `out`, so `out` must hold the whole message.
  explicit ValueWriter(Bytes& out) : out_(out) {}

  void writeByte(std::uint8_t byte) { out_.push_back(byte); }
  void writeValue(const Value& value) { writeValue(value, 0); }

 private:
  void writeValue(const Value& value, int depth);
  void writeSize(std::size_t size);
  void writeBytes(const void* data, std::size_t size);
  void alignTo(std::size_t alignment);
  template <typename T>
  void writeLittleEndian(T number);
  template <typename T>
  void writeTypedList(std::uint8_t tag, const std::vector<T>& list);

  Bytes& out_;
};

}  // namespace kest::channel::detail
