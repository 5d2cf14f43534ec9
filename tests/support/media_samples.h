// Small, well-formed media files for the tests of the media file cache, which keeps only files
// that verify, and damaged forms of them.
#pragma once

#include <QByteArray>

namespace kest::test {

// An MP4 made of "ftyp", an empty "moov" and an "mdat" holding `payload`: kMp4HeadBytes more
// than the payload.
inline constexpr qsizetype kMp4HeadBytes = 36;
[[nodiscard]] QByteArray mp4Holding(const QByteArray& payload);
// An MP4 of exactly `bytes` bytes (at least kMp4HeadBytes).
[[nodiscard]] QByteArray mp4Bytes(qsizetype bytes = 4000);
// An MP3 of `frames` silent MPEG-1 layer III frames (128 kbit/s, 44.1 kHz, 417 bytes each).
[[nodiscard]] QByteArray mp3Bytes(int frames = 7);
// A WAV of `samples` silent 16-bit mono samples.
[[nodiscard]] QByteArray wavBytes(int samples = 800);
// A 4x4 picture.
[[nodiscard]] QByteArray pngBytes();
[[nodiscard]] QByteArray jpegBytes();
[[nodiscard]] QByteArray svgBytes();

}  // namespace kest::test
