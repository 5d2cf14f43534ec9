#include "media/usage_record.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "media/cache_paths.h"

namespace kest::media {
namespace {

using Milliseconds = std::chrono::milliseconds;

// Times outside the epoch and the year 3000 are damage, not uses: beyond them the conversion to
// the clock's own ticks would overflow.
constexpr double kLatestMs = 32'503'680'000'000.0;

}  // namespace

UsageTimes readUsageRecord(const QString& directory) {
  QFile file(usageRecordPath(directory));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  UsageTimes times;
  const QJsonObject record = document.object();  // empty unless the text is an object
  for (auto it = record.begin(); it != record.end(); ++it) {
    if (!isStoredFileName(it.key()) || !it.value().isDouble()) continue;
    const double ms = it.value().toDouble();
    if (!(ms >= 0 && ms <= kLatestMs)) continue;
    const auto since = Milliseconds(static_cast<std::int64_t>(ms));
    times.emplace(it.key(), WallTime(std::chrono::duration_cast<WallTime::duration>(since)));
  }
  return times;
}

bool UsageRecordWriter::write(const UsageTimes& times, std::uint64_t snapshot) {
  QJsonObject record;
  for (const auto& [name, used] : times) {
    const auto since = std::chrono::duration_cast<Milliseconds>(used.time_since_epoch());
    record.insert(name, static_cast<double>(since.count()));
  }
  const QByteArray text = QJsonDocument(record).toJson(QJsonDocument::Compact);

  const std::lock_guard lock(mutex_);
  if (snapshot <= written_) return true;  // a newer record is already in place
  if (!QDir().mkpath(directory_)) return false;
  // Written beside the record and renamed over it: a crash leaves the old one or the new one.
  QSaveFile file(usageRecordPath(directory_));
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush())
    return false;
  // On disk before it replaces the old record, or a power cut could leave a short one.
  if (::fsync(file.handle()) != 0 || !file.commit()) return false;
  written_ = snapshot;
  return true;
}

}  // namespace kest::media
