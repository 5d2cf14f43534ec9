// A local audio file decoded whole to pcmFormat() samples, off the UI thread (the media back end
// decodes on its own threads; the samples are gathered here).
#pragma once

#include <cstdint>
#include <vector>

#include <QCoro/QCoroTask>
#include <QString>

namespace kest::media {

// Raises std::runtime_error when the file cannot be decoded (or holds no sound).
[[nodiscard]] QCoro::Task<std::vector<std::int16_t>> decodeClipFile(QString path);

}  // namespace kest::media
