#include "soak_figures.h"

#include <malloc.h>

#include <QFile>
#include <QQuickItem>
#include <QSet>
#include <algorithm>
#include <QRegularExpression>

#include "media/countdown_timer.h"
#include "media/audio_sink_output.h"
#include "media/media_video_player.h"
#include "media_views/video_output_pool.h"
#include "state/container.h"

namespace kest::test {
namespace {

// Every object of the window: its QObject children and, for items, the items shown in them
// (a page's root item is the child item of the stack, not its QObject child).
void collect(QObject& object, QSet<QObject*>& seen) {
  // The window's parked video outputs are a cache kept on purpose (at most two, see the video
  // view tests); how many a round leaves there depends on how many views overlapped.
  if (object.objectName() == QLatin1String(media_views::VideoOutputPool::kParkingName)) return;
  if (seen.contains(&object)) return;
  seen.insert(&object);
  for (QObject* child : object.children()) collect(*child, seen);
  if (auto* item = qobject_cast<QQuickItem*>(&object))
    for (QQuickItem* child : item->childItems()) collect(*child, seen);
}

bool isTimer(const QObject* object) {
  return object->inherits("QTimer") || object->inherits("QQmlTimer");
}

long vmRssKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
  static const QRegularExpression line(QStringLiteral("^VmRSS:\\s+(\\d+) kB$"),
                                       QRegularExpression::MultilineOption);
  const auto match = line.match(QString::fromLatin1(status.readAll()));
  return match.hasMatch() ? match.captured(1).toLong() : -1;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const LiveCounts& counts) {
  return out << "video players " << counts.videoPlayers << ", audio players "
             << counts.audioPlayers << ", count-downs " << counts.countdownTimers << ", timers "
             << counts.qtTimers << ", objects " << counts.objects << ", holders " << counts.holders << " (alive "
             << counts.holderInstances << ")";
}

LiveCounts liveCounts(demo::DemoHost& host) {
  LiveCounts counts;
  counts.videoPlayers = media::MediaVideoPlayer::liveInstances();
  counts.audioPlayers = media::AudioSinkOutput::liveInstances();
  counts.countdownTimers = media::CountdownTimer::liveInstances();
  QSet<QObject*> objects;
  collect(host.view().window(), objects);
  collect(*host.view().window().contentItem(), objects);
  collect(host.module().container(), objects);
  counts.objects = static_cast<int>(objects.size());
  counts.qtTimers = static_cast<int>(std::count_if(objects.begin(), objects.end(), isTimer));
  counts.holders = host.module().container().size();
  counts.holderInstances = state::ElementBase::liveInstances();
  return counts;
}

ResidentMemory residentMemory() {
  ResidentMemory memory;
  memory.kb = vmRssKb();
  malloc_trim(0);
  memory.trimmedKb = vmRssKb();
  const struct mallinfo2 heap = mallinfo2();
  memory.heapInUseKb = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
  return memory;
}

}  // namespace kest::test
