// Constants of the method codec's wire format shared by its reader and writer.
#pragma once

#include <cstdint>

namespace kest::channel::detail {

enum WireTag : std::uint8_t {
  kTagNull = 0,
  kTagTrue = 1,
  kTagFalse = 2,
  kTagInt32 = 3,
  kTagInt64 = 4,
  kTagLargeInt = 5,
  kTagFloat64 = 6,
  kTagString = 7,
  kTagUint8List = 8,
  kTagInt32List = 9,
  kTagInt64List = 10,
  kTagFloat64List = 11,
  kTagList = 12,
  kTagMap = 13,
  kTagFloat32List = 14,
};

// Sizes below this take one byte; the marker bytes announce a uint16 or uint32 size.
inline constexpr std::uint8_t kSizeUint16Marker = 254;
inline constexpr std::uint8_t kSizeUint32Marker = 255;

// Deepest container nesting the codec accepts either way; keeps recursion bounded.
inline constexpr int kMaxNestingDepth = 512;

// Leading byte of a reply envelope.
inline constexpr std::uint8_t kEnvelopeSuccess = 0;
inline constexpr std::uint8_t kEnvelopeError = 1;

}  // namespace kest::channel::detail
