// Encoding of values: tag byte, then the payload, little-endian, with aligned numeric data.
#include "channel/value_writer.h"

#include <bit>
#include <concepts>
#include <limits>
#include <string>

#include "channel/codec_error.h"
#include "channel/wire_format.h"

namespace kest::channel::detail {

// Counterpart of the reader's readLittleEndian: the bits are taken over unchanged and pushed
// lowest byte first, whatever the host's byte order. A uint16 300 becomes 2C 01.
template <typename T>
void ValueWriter::writeLittleEndian(T number) {
  using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                  std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint16_t>>;
  const auto bits = std::bit_cast<Bits>(number);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    out_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  }
}

// An empty list may pass a null pointer; with size 0 the range is empty and nothing is inserted.
void ValueWriter::writeBytes(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out_.insert(out_.end(), bytes, bytes + size);
}

// Picks the shortest form: 253 takes one byte, 254 becomes FE FE 00, and 65536 becomes FF 00 00 01
// 00. Sizes 254 and 255 cannot use the single byte, as the reader would take them for markers.
void ValueWriter::writeSize(std::size_t size) {
  if (size < kSizeUint16Marker) {
    writeByte(static_cast<std::uint8_t>(size));
  } else if (size <= std::numeric_limits<std::uint16_t>::max()) {
    writeByte(kSizeUint16Marker);
    writeLittleEndian(static_cast<std::uint16_t>(size));
  } else if (size <= std::numeric_limits<std::uint32_t>::max()) {
    writeByte(kSizeUint32Marker);
    writeLittleEndian(static_cast<std::uint32_t>(size));
  } else {
    throw CodecError("size " + std::to_string(size) + " does not fit the wire format", out_.size());
  }
}

// Pads with zeros up to the next multiple: 13 bytes with alignment 8 grow to 16. An aligned
// message stays as it is.
void ValueWriter::alignTo(std::size_t alignment) {
  const std::size_t misalignment = out_.size() % alignment;
  if (misalignment != 0) out_.resize(out_.size() + alignment - misalignment, 0);
}

// The order tag, size, padding, elements must match readTypedList. Two int32 values at the start
// of a message take 1 tag byte, 1 size byte, 2 bytes of padding and 8 of data. For byte lists the
// alignment is 1, so no padding arises.
template <typename T>
void ValueWriter::writeTypedList(std::uint8_t tag, const std::vector<T>& list) {
  writeByte(tag);
  writeSize(list.size());
  // Padding is written even for empty lists: readers skip it unconditionally.
  alignTo(sizeof(T));
  if constexpr (sizeof(T) == 1) {
    writeBytes(list.data(), list.size());
  } else {
    for (const T element : list) writeLittleEndian(element);
  }
}

void ValueWriter::writeValue(const Value& value, int depth) {
  // Same limit as the reader's, so a message written here is not refused there for its depth.
  // Checked before the container's tag is appended, but bytes of the enclosing containers are
  // already in out_ when this throws.
  if ((value.isList() || value.isMap()) && depth >= kMaxNestingDepth) {
    throw CodecError("containers nest deeper than " + std::to_string(kMaxNestingDepth) + " levels",
                     out_.size());
  }
  std::visit(
      [&](const auto& held) {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::same_as<T, std::monostate>) {
          writeByte(kTagNull);
        } else if constexpr (std::same_as<T, bool>) {
          writeByte(held ? kTagTrue : kTagFalse);
        } else if constexpr (std::same_as<T, std::int32_t>) {
          writeByte(kTagInt32);
          writeLittleEndian(held);
        } else if constexpr (std::same_as<T, std::int64_t>) {
          // The tag follows the held type, not the magnitude, so a small int64 keeps its width
          // through a round trip.
          writeByte(kTagInt64);
          writeLittleEndian(held);
        } else if constexpr (std::same_as<T, LargeInt>) {
          writeByte(kTagLargeInt);
          writeSize(held.hex.size());
          writeBytes(held.hex.data(), held.hex.size());
        } else if constexpr (std::same_as<T, double>) {
          writeByte(kTagFloat64);
          // Padding goes after the tag: with the tag at offset 0, seven zeros follow and the
          // number starts at offset 8.
          alignTo(sizeof(double));
          writeLittleEndian(held);
        } else if constexpr (std::same_as<T, std::string>) {
          writeByte(kTagString);
          writeSize(held.size());
          writeBytes(held.data(), held.size());
        } else if constexpr (std::same_as<T, std::vector<std::uint8_t>>) {
          writeTypedList(kTagUint8List, held);
        } else if constexpr (std::same_as<T, std::vector<std::int32_t>>) {
          writeTypedList(kTagInt32List, held);
        } else if constexpr (std::same_as<T, std::vector<std::int64_t>>) {
          writeTypedList(kTagInt64List, held);
        } else if constexpr (std::same_as<T, std::vector<double>>) {
          writeTypedList(kTagFloat64List, held);
        } else if constexpr (std::same_as<T, std::vector<float>>) {
          writeTypedList(kTagFloat32List, held);
        } else if constexpr (std::same_as<T, ValueList>) {
          writeByte(kTagList);
          writeSize(held.size());
          // Containers add no padding of their own; each element aligns itself against the whole
          // message.
          for (const Value& element : held) writeValue(element, depth + 1);
        } else {
          // Stops the build when Storage gains an alternative without a branch above, instead of
          // encoding it as a map.
          static_assert(std::same_as<T, ValueMap>);
          writeByte(kTagMap);
          // Counts entries, not values: a map of 3 entries writes 3 and then 6 values, each key
          // directly before its element.
          writeSize(held.size());
          for (const auto& [key, element] : held) {
            writeValue(key, depth + 1);
            writeValue(element, depth + 1);
          }
        }
      },
      value.storage());
}

}  // namespace kest::channel::detail
