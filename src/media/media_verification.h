// Whether a file is a complete, faithful media file: the check every file passes before the
// media file cache keeps it, and again before a file found in the cache's folder is served.
//
// "Verified" means, per format (recognised by its first bytes, never by a name):
// - MP4 / QuickTime (video, and audio in MP4): the top-level boxes start with "ftyp", hold a
//   "moov" and tile the file exactly (a box that runs past the end is a cut file);
// - WAV: the RIFF header's size is the file's size, and its chunks ("fmt ", "data") tile it;
// - MP3: after an optional ID3v2 tag, MPEG audio frames follow one another to the end of the file
//   (an ID3v1 tag may close it); at least one frame;
// - PNG: its chunks run to "IEND", which ends the file, and the picture decodes;
// - JPEG: starts with the start-of-image marker, ends with the end-of-image marker and decodes;
// - SVG: well-formed XML whose root element is "svg";
// - GIF and WebP: the picture decodes.
// Anything else (an HTML page, JSON, an empty or random file) is not media and is refused.
// This is blocking file work: run it off the UI thread, except for one small file at a time.
#pragma once

#include <QByteArray>
#include <QString>

namespace kest::media {

enum class MediaFormat { None, Mp4, Wav, Mp3, Png, Jpeg, Svg, Gif, WebP };

// The format the file's first bytes name, or None.
[[nodiscard]] MediaFormat sniffMediaFormat(const QString& path);

// How far a file is checked: its structure (boxes, chunks, frames, end markers: a few headers
// read), or also its pictures decoded, as a download is before it is kept.
enum class MediaCheck { Structure, Decode };

// Whether `path` holds a complete file of a format above. A stored file, checked again at
// start-up or at its first lookup, needs only its structure: its pictures decoded when it was
// kept, and decoding every stored picture at every launch would cost a phone far more.
[[nodiscard]] bool isCompleteMediaFile(const QString& path,
                                       MediaCheck check = MediaCheck::Decode);

// Whether an answer whose content type is `contentType` ("video/mp4; codecs=...", or empty) may
// hold `format`: a video, audio or image type must name that kind ("video/" for MP4, "audio/"
// for MP4, WAV and MP3, "image/" for pictures); a generic binary type or none allows any
// format; every other type (text, HTML, JSON) is no media at all.
[[nodiscard]] bool contentTypeAllows(const QByteArray& contentType, MediaFormat format);

}  // namespace kest::media
