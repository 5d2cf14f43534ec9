#include "support/media_samples.h"

#include <QBuffer>
#include <QImage>

namespace kest::test {
namespace {

QByteArray bigEndian32(quint32 value) {
  QByteArray bytes(4, '\0');
  for (int i = 3; i >= 0; --i, value >>= 8) bytes[i] = char(value & 0xFF);
  return bytes;
}

QByteArray littleEndian(quint32 value, int width) {
  QByteArray bytes(width, '\0');
  for (int i = 0; i < width; ++i, value >>= 8) bytes[i] = char(value & 0xFF);
  return bytes;
}

QByteArray box(const char* type, const QByteArray& content) {
  return bigEndian32(quint32(content.size() + 8)) + type + content;
}

QByteArray picture(const char* format) {
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

}  // namespace

QByteArray mp4Holding(const QByteArray& payload) {
  return box("ftyp", QByteArray("isom") + bigEndian32(0x200) + "isom") + box("moov", {}) +
         box("mdat", payload);
}

QByteArray mp4Bytes(qsizetype bytes) {
  return mp4Holding(QByteArray(bytes - kMp4HeadBytes, '\x11'));
}

QByteArray mp3Bytes(int frames) {
  const QByteArray frame = QByteArray("\xFF\xFB\x90\x00", 4) + QByteArray(417 - 4, '\0');
  return frame.repeated(frames);
}

QByteArray wavBytes(int samples) {
  const QByteArray format = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(8000, 4) +
                            littleEndian(16000, 4) + littleEndian(2, 2) + littleEndian(16, 2);
  const QByteArray chunks = "fmt " + littleEndian(format.size(), 4) + format + "data" +
                            littleEndian(samples * 2, 4) + QByteArray(samples * 2, '\0');
  return "RIFF" + littleEndian(chunks.size() + 4, 4) + "WAVE" + chunks;
}

QByteArray pngBytes() { return picture("PNG"); }

QByteArray jpegBytes() { return picture("JPEG"); }

QByteArray svgBytes() {
  return R"(<?xml version="1.0"?>)"
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
         R"(<rect width="4" height="4" fill="teal"/></svg>)";
}

}  // namespace kest::test
