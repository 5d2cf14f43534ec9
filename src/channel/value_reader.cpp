// Decoding of values. Every read is bounds-checked and every size is checked against the bytes
// left before anything is reserved, so hostile sizes cannot trigger huge allocations.
#include "channel/value_reader.h"

#include <bit>
#include <string>

#include "channel/codec_error.h"
#include "channel/wire_format.h"

namespace kest::channel::detail {

// The only place that advances offset_, so its check covers all reads. A failed take leaves the
// offset where it was, and the error reports that position. The returned span is a view into the
// message, not a copy.
std::span<const std::uint8_t> ValueReader::take(std::size_t count, std::string_view what) {
  // Compared with the bytes left instead of adding to offset_, since that sum could wrap for a
  // huge count.
  if (count > remaining()) {
    throw CodecError("message ends inside " + std::string(what) + ": needs " +
                         std::to_string(count) + " bytes, " + std::to_string(remaining()) + " left",
                     offset_);
  }
  const auto bytes = data_.subspan(offset_, count);
  offset_ += count;
  return bytes;
}

std::uint8_t ValueReader::readByte() {
  return take(1, "a tag byte")[0];
}

void ValueReader::expectEnd() const {
  if (!atEnd()) {
    throw CodecError(std::to_string(remaining()) + " unexpected bytes after the end of the message",
                     offset_);
  }
}

// Builds the number from its lowest byte up, so the result does not depend on the host's byte
// order: 2C 01 reads as 300. The bit_cast then reinterprets the same bits as a signed or floating
// type.
template <typename T>
T ValueReader::readLittleEndian(std::string_view what) {
  using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                  std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint16_t>>;
  const auto bytes = take(sizeof(T), what);
  Bits bits = 0;
  // The cast must come before the shift: a plain byte promotes to int, which is too narrow for the
  // shifts of an 8-byte number.
  for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<Bits>(bytes[i]) << (8 * i);
  return std::bit_cast<T>(bits);
}

// A first byte up to 253 is the size itself; 254 is followed by two bytes and 255 by four. So C8
// means 200, and FE 2C 01 means 300.
std::size_t ValueReader::readSize() {
  const std::uint8_t first = take(1, "a size")[0];
  if (first < kSizeUint16Marker) return first;
  if (first == kSizeUint16Marker) return readLittleEndian<std::uint16_t>("a size");
  return readLittleEndian<std::uint32_t>("a size");
}

// At offset 13 with alignment 8 the misalignment is 5, so 3 bytes are skipped. Their content is
// not checked.
void ValueReader::skipPadding(std::size_t alignment) {
  const std::size_t misalignment = offset_ % alignment;
  if (misalignment != 0) (void)take(alignment - misalignment, "alignment padding");
}

void ValueReader::checkCountFits(std::size_t count, std::size_t minBytes,
                                 std::size_t sizeOffset) const {
  // Dividing avoids the overflow that count * minBytes could hit. With 20 bytes left and 8 per
  // item, 2 fit and a count of 3 is refused. The error points at the size field, not at the
  // position after it.
  if (count > remaining() / minBytes) {
    throw CodecError("size " + std::to_string(count) + " runs past the end of the message (" +
                         std::to_string(remaining()) + " bytes left)",
                     sizeOffset);
  }
}

template <typename T>
std::vector<T> ValueReader::readTypedList() {
  const std::size_t sizeOffset = offset_;
  const std::size_t count = readSize();
  if constexpr (sizeof(T) == 1) {
    checkCountFits(count, 1, sizeOffset);
    const auto bytes = take(count, "a byte list");
    return {bytes.begin(), bytes.end()};
  } else {
    // Padding sits between the size and the first element and goes before the count check, because
    // it uses up bytes the elements cannot have.
    skipPadding(sizeof(T));
    checkCountFits(count, sizeof(T), sizeOffset);
    std::vector<T> list;
    list.reserve(count);
    for (std::size_t i = 0; i < count; ++i) list.push_back(readLittleEndian<T>("a list element"));
    return list;
  }
}

Value ValueReader::readValue(int depth) {
  // Kept from before the tag is read, so errors about the tag or nesting point at the tag itself.
  const std::size_t tagOffset = offset_;
  const std::uint8_t tag = readByte();
  switch (tag) {
    case kTagNull:
      return Value();
    case kTagTrue:
      return Value(true);
    case kTagFalse:
      return Value(false);
    case kTagInt32:
      return Value::int32(readLittleEndian<std::int32_t>("an int32"));
    case kTagInt64:
      // The factory keeps the width: the plain integer constructor would turn an int64 5 into an
      // int32.
      return Value::int64(readLittleEndian<std::int64_t>("an int64"));
    case kTagFloat64:
      // Of the scalars only float64 is padded; int32 and int64 follow their tag directly.
      skipPadding(sizeof(double));
      return Value(readLittleEndian<double>("a float64"));
    case kTagLargeInt:
    // Both share one layout, a size and then raw bytes, and only the tag decides the type. The
    // text is not checked for hex digits or valid UTF-8.
    case kTagString: {
      const std::size_t sizeOffset = offset_;
      const std::size_t size = readSize();
      checkCountFits(size, 1, sizeOffset);
      const auto bytes = take(size, "a string");
      std::string text(bytes.begin(), bytes.end());
      if (tag == kTagLargeInt) return Value(LargeInt{std::move(text)});
      return Value(std::move(text));
    }
    case kTagUint8List:
      return Value(readTypedList<std::uint8_t>());
    case kTagInt32List:
      return Value(readTypedList<std::int32_t>());
    case kTagInt64List:
      return Value(readTypedList<std::int64_t>());
    case kTagFloat64List:
      return Value(readTypedList<double>());
    case kTagFloat32List:
      return Value(readTypedList<float>());
    case kTagList:
    case kTagMap: {
      // The outermost value has depth 0, so 512 nested containers are accepted and the 513th
      // throws. Scalars inside the innermost one still pass.
      if (depth >= kMaxNestingDepth) {
        throw CodecError(
            "containers nest deeper than " + std::to_string(kMaxNestingDepth) + " levels",
            tagOffset);
      }
      const std::size_t sizeOffset = offset_;
      const std::size_t count = readSize();
      // Every element takes at least its tag byte, which bounds the count before reserving.
      const std::size_t valuesPerItem = tag == kTagMap ? 2 : 1;
      // A map entry needs two tag bytes: with 7 bytes left at most 3 entries fit, so a count of 4
      // fails before the reserve.
      checkCountFits(count, valuesPerItem, sizeOffset);
      if (tag == kTagList) {
        ValueList list;
        list.reserve(count);
        for (std::size_t i = 0; i < count; ++i) list.push_back(readValue(depth + 1));
        return Value(std::move(list));
      }
      ValueMap map;
      map.reserve(count);
      for (std::size_t i = 0; i < count; ++i) {
        // Separate statements fix the order, key before element; as arguments of one call the two
        // reads could run in either order. Duplicate keys are all kept.
        Value key = readValue(depth + 1);
        Value element = readValue(depth + 1);
        map.emplace_back(std::move(key), std::move(element));
      }
      return Value(std::move(map));
    }
    default:
      throw CodecError("unknown type tag " + std::to_string(tag), tagOffset);
  }
}

}  // namespace kest::channel::detail
