#include "media/media_verification.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>

#include <QFile>
#include <QImageReader>
#include <QXmlStreamReader>

namespace kest::media {
namespace {

// Enough of the start of a file to tell its format (an SVG may open with a long prologue).
constexpr qint64 kSniffBytes = 512;

std::uint32_t bigEndian32(const QByteArray& bytes, qsizetype at) {
  std::uint32_t value = 0;
  for (qsizetype i = 0; i < 4; ++i) value = (value << 8) | std::uint8_t(bytes[at + i]);
  return value;
}

std::uint32_t littleEndian32(const QByteArray& bytes, qsizetype at) {
  std::uint32_t value = 0;
  for (qsizetype i = 3; i >= 0; --i) value = (value << 8) | std::uint8_t(bytes[at + i]);
  return value;
}

// Reads exactly `count` bytes at `offset`, or nothing.
std::optional<QByteArray> readAt(QFile& file, qint64 offset, qint64 count) {
  if (!file.seek(offset)) return std::nullopt;
  QByteArray bytes = file.read(count);
  if (bytes.size() != count) return std::nullopt;
  return bytes;
}

bool isMp3FrameStart(const QByteArray& head, qsizetype at) {
  return std::uint8_t(head[at]) == 0xFF && (std::uint8_t(head[at + 1]) & 0xE0) == 0xE0;
}

bool looksLikeSvg(const QByteArray& head) {
  const QByteArray start = head.trimmed().left(kSniffBytes);
  return (start.startsWith("<?xml") || start.startsWith("<svg")) && start.contains("<svg");
}

MediaFormat formatOf(const QByteArray& head) {
  if (head.size() >= 12 && head.mid(4, 4) == "ftyp") return MediaFormat::Mp4;
  if (head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE")
    return MediaFormat::Wav;
  if (head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
    return MediaFormat::WebP;
  if (head.startsWith("\x89PNG\r\n\x1a\n")) return MediaFormat::Png;
  if (head.startsWith("\xFF\xD8\xFF")) return MediaFormat::Jpeg;
  if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) return MediaFormat::Gif;
  if (head.startsWith("ID3") || (head.size() >= 4 && isMp3FrameStart(head, 0)))
    return MediaFormat::Mp3;
  if (looksLikeSvg(head)) return MediaFormat::Svg;
  return MediaFormat::None;
}

bool mp4BoxesTile(QFile& file) {
  const qint64 size = file.size();
  qint64 offset = 0;
  std::set<QByteArray> types;
  bool first = true;
  while (offset < size) {
    const auto header = readAt(file, offset, 8);
    if (!header) return false;
    const QByteArray type = header->mid(4, 4);
    if (first && type != "ftyp") return false;
    first = false;
    types.insert(type);
    qint64 boxSize = bigEndian32(*header, 0);
    if (boxSize == 0) return types.contains("moov");  // the last box runs to the end
    if (boxSize == 1) {
      const auto large = readAt(file, offset + 8, 8);
      if (!large) return false;
      const std::uint64_t wide = (std::uint64_t(bigEndian32(*large, 0)) << 32) |
                                 bigEndian32(*large, 4);
      if (wide > std::uint64_t(size)) return false;
      boxSize = qint64(wide);
    }
    if (boxSize < 8 || boxSize > size - offset) return false;
    offset += boxSize;
  }
  return types.contains("moov");
}

bool wavChunksTile(QFile& file) {
  const qint64 size = file.size();
  const auto header = readAt(file, 0, 12);
  if (!header || qint64(littleEndian32(*header, 4)) + 8 != size) return false;
  qint64 offset = 12;
  bool format = false;
  bool data = false;
  while (offset < size) {
    const auto chunk = readAt(file, offset, 8);
    if (!chunk) return false;
    const qint64 length = littleEndian32(*chunk, 4);
    const qint64 padded = length + (length & 1);
    if (length > size - offset - 8) return false;
    format = format || chunk->left(4) == "fmt ";
    data = data || chunk->left(4) == "data";
    offset += 8 + std::min(padded, size - offset - 8);
  }
  return format && data;
}

// The length in bytes of the MPEG audio frame whose header is at `at`, or 0 when it is none.
qint64 mp3FrameLength(const QByteArray& bytes, qsizetype at) {
  if (!isMp3FrameStart(bytes, at)) return 0;
  const int version = (std::uint8_t(bytes[at + 1]) >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
  const int layer = (std::uint8_t(bytes[at + 1]) >> 1) & 3;    // 1: III, 2: II, 3: I
  const int bitrateIndex = std::uint8_t(bytes[at + 2]) >> 4;
  const int rateIndex = (std::uint8_t(bytes[at + 2]) >> 2) & 3;
  const int padding = (std::uint8_t(bytes[at + 2]) >> 1) & 1;
  if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
    return 0;
  static constexpr std::array<std::array<int, 15>, 5> kBitrates{{
      {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // 1, I
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // 1, II
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // 1, III
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // 2 and 2.5, I
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // 2 and 2.5, II, III
  }};
  static constexpr std::array<int, 3> kRates{44100, 48000, 32000};
  const bool mpeg1 = version == 3;
  const int table = mpeg1 ? 3 - layer : (layer == 3 ? 3 : 4);
  const qint64 bitrate = qint64(kBitrates[table][bitrateIndex]) * 1000;
  const qint64 rate = kRates[rateIndex] >> (mpeg1 ? 0 : (version == 2 ? 1 : 2));
  if (layer == 3) return (12 * bitrate / rate + padding) * 4;
  const qint64 factor = (layer == 1 && !mpeg1) ? 72 : 144;
  return factor * bitrate / rate + padding;
}

bool mp3FramesRunToEnd(QFile& file) {
  if (file.size() > (qint64(64) << 20) || !file.seek(0)) return false;  // no clip is this long
  const QByteArray bytes = file.readAll();
  const qsizetype size = bytes.size();
  qsizetype offset = 0;
  if (bytes.startsWith("ID3")) {
    if (size < 10) return false;
    qint64 tag = 0;
    for (int i = 6; i < 10; ++i) tag = (tag << 7) | (std::uint8_t(bytes[i]) & 0x7F);
    const bool footer = (std::uint8_t(bytes[5]) & 0x10) != 0;
    offset = 10 + tag + (footer ? 10 : 0);
  }
  int frames = 0;
  while (offset < size) {
    if (offset == size - 128 && bytes.mid(offset, 3) == "TAG") break;  // ID3v1 at the end
    if (size - offset < 4) return false;
    const qint64 length = mp3FrameLength(bytes, offset);
    if (length == 0 || length > size - offset) return false;
    offset += length;
    ++frames;
  }
  return frames > 0 && offset <= size;
}

bool pngChunksEndWithIend(QFile& file) {
  const qint64 size = file.size();
  qint64 offset = 8;
  while (offset < size) {
    const auto chunk = readAt(file, offset, 8);
    if (!chunk) return false;
    const qint64 length = bigEndian32(*chunk, 0);
    if (length > size - offset - 12) return false;
    offset += 12 + length;
    if (chunk->mid(4, 4) == "IEND") return offset == size;
  }
  return false;
}

bool jpegEndsWithEndOfImage(QFile& file) {
  const auto end = readAt(file, file.size() - 2, 2);
  return end && *end == "\xFF\xD9";
}

bool svgIsWellFormed(QFile& file) {
  file.seek(0);
  QXmlStreamReader xml(&file);
  bool root = false;
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && !root) {
      if (xml.name() != u"svg") return false;
      root = true;
    }
  }
  return root && !xml.hasError();
}

bool pictureDecodes(const QString& path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  return !reader.read().isNull();
}

}  // namespace

MediaFormat sniffMediaFormat(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return MediaFormat::None;
  return formatOf(file.read(kSniffBytes));
}

bool isCompleteMediaFile(const QString& path, MediaCheck check) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const auto decodes = [&] { return check == MediaCheck::Structure || pictureDecodes(path); };
  switch (formatOf(file.read(kSniffBytes))) {
    case MediaFormat::None: return false;
    case MediaFormat::Mp4: return mp4BoxesTile(file);
    case MediaFormat::Wav: return wavChunksTile(file);
    case MediaFormat::Mp3: return mp3FramesRunToEnd(file);
    case MediaFormat::Png: return pngChunksEndWithIend(file) && decodes();
    case MediaFormat::Jpeg: return jpegEndsWithEndOfImage(file) && decodes();
    case MediaFormat::Svg: return svgIsWellFormed(file);
    case MediaFormat::Gif:
    case MediaFormat::WebP: return decodes();
  }
  return false;
}

bool contentTypeAllows(const QByteArray& contentType, MediaFormat format) {
  const QByteArray type = contentType.split(';').front().trimmed().toLower();
  if (type.isEmpty() || type == "application/octet-stream" || type == "binary/octet-stream")
    return true;
  switch (format) {
    case MediaFormat::None: return false;
    case MediaFormat::Mp4: return type.startsWith("video/") || type.startsWith("audio/") ||
                                  type == "application/mp4";
    case MediaFormat::Wav:
    case MediaFormat::Mp3: return type.startsWith("audio/");
    case MediaFormat::Png:
    case MediaFormat::Jpeg:
    case MediaFormat::Svg:
    case MediaFormat::Gif:
    case MediaFormat::WebP: return type.startsWith("image/");
  }
  return false;
}

}  // namespace kest::media
