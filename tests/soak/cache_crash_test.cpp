// The media file cache killed at random points, by a child process killed with SIGKILL.
// Downloads: the child fetches a large file from a server in this process and is killed after a
// random number of body bytes went out, or a random moment after the whole body went out (while
// the file is being synced and renamed). Afterwards the cache must not serve the URL, or serve
// exactly the whole file.
// Eviction: the child opens a folder holding far more files than its cap and is killed at a random
// moment while it reads the folder, removes the least recently used files or writes its usage
// record. Afterwards every file left is whole, none of the newest went, and the next start
// removes exactly the oldest ones: the record still gives their order.
// KEST_CRASH_SEED repeats a run; KEST_CRASH_KILLS sets how many kills of each kind (50 by
// default).
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <iostream>
#include <random>

#include "media/cache_paths.h"
#include "media/media_file_cache.h"
#include "media/usage_record.h"
#include "support/child_processes.h"
#include "support/event_loop.h"
#include "support/media_samples.h"
#include "support/task_outcome.h"

namespace kest::media {
namespace {

using kest::test::waitUntil;

constexpr qint64 kBodySize = 16 * 1024 * 1024;
constexpr qint64 kChunk = 64 * 1024;

// A clip of kBodySize bytes whose content is random (the cache keeps only files that verify).
QByteArray randomBody(std::uint32_t seed) {
  std::mt19937 bytes(seed);
  QByteArray payload(kBodySize - kest::test::kMp4HeadBytes, Qt::Uninitialized);
  for (char& byte : payload) byte = static_cast<char>(bytes() & 0xff);
  return kest::test::mp4Holding(payload);
}

std::uint32_t seedFromEnvironment() {
  bool ok = false;
  const uint seed = qEnvironmentVariable("KEST_CRASH_SEED").toUInt(&ok);
  return ok ? seed : std::random_device{}();
}

int killsFromEnvironment() {
  bool ok = false;
  const int kills = qEnvironmentVariableIntValue("KEST_CRASH_KILLS", &ok);
  return ok && kills > 0 ? kills : 50;
}

// Serves one body over HTTP/1.1 as fast as the reader takes it, telling after every chunk how
// many body bytes went out.
class BodyServer {
 public:
  BodyServer(QByteArray body, std::function<void(qint64)> onSent)
      : body_(std::move(body)), onSent_(std::move(onSent)) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) accept(socket);
    });
  }
  [[nodiscard]] QString url() const {
    return QStringLiteral("http://127.0.0.1:%1/clip.mp4").arg(server_.serverPort());
  }

 private:
  void accept(QTcpSocket* socket) {
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    auto request = std::make_shared<QByteArray>();
    auto sent = std::make_shared<qint64>(-1);  // -1 until the request has been read
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request, sent] {
      request->append(socket->readAll());
      if (*sent >= 0 || !request->contains("\r\n\r\n")) return;
      socket->write("HTTP/1.1 200 OK\r\nContent-Type: video/mp4\r\nContent-Length: " +
                    QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n");
      *sent = 0;
      writeChunk(socket, *sent);
    });
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket, sent] {
      if (*sent >= 0 && socket->bytesToWrite() == 0) writeChunk(socket, *sent);
    });
  }
  void writeChunk(QTcpSocket* socket, qint64& sent) {
    if (sent == body_.size()) return;
    const qint64 size = std::min(kChunk, body_.size() - sent);
    socket->write(body_.constData() + sent, size);
    sent += size;
    onSent_(sent);
  }

  QByteArray body_;
  std::function<void(qint64)> onSent_;
  QTcpServer server_;
};

// Where one kill was aimed: after `bytes` body bytes, or `delayMs` after the whole body.
struct KillPoint {
  qint64 bytes = kBodySize;
  int delayMs = 0;
};

KillPoint randomKillPoint(std::mt19937& random) {
  // Three in four kills land while the body streams in; the rest while it is synced, renamed
  // and reported.
  if (std::uniform_int_distribution<int>(0, 3)(random) < 3)
    return {std::uniform_int_distribution<qint64>(0, kBodySize - 1)(random), 0};
  return {kBodySize, std::uniform_int_distribution<int>(0, 1500)(random)};
}

QByteArray contentsOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Tally {
  int killedMidBody = 0;
  int killedAfterBody = 0;
  int finishedBeforeKill = 0;
  int servedComplete = 0;
  int notServed = 0;
  int leftTemporaries = 0;
};

TEST(MediaCacheCrash, AKilledDownloadIsNeverServedAsComplete) {
  KEST_REQUIRE_CHILD_PROCESSES();
  const std::uint32_t seed = seedFromEnvironment();
  const int kills = killsFromEnvironment();
  std::cout << "media cache crash test: seed " << seed << " (KEST_CRASH_SEED), " << kills
            << " kills" << std::endl;
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  const QByteArray body = randomBody(seed);

  QProcess child;
  const auto killChild = [&child] {
    if (child.state() == QProcess::Running) ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
  };
  QTimer delayedKill;  // stopped at the start of every run, so it never reaches the next child
  delayedKill.setSingleShot(true);
  QObject::connect(&delayedKill, &QTimer::timeout, killChild);
  KillPoint aim;
  bool aimReached = false;
  BodyServer server(body, [&](qint64 sent) {
    if (aimReached || sent < aim.bytes) return;
    aimReached = true;
    if (aim.bytes < kBodySize) return killChild();
    delayedKill.start(aim.delayMs);
  });

  Tally tally;
  for (int run = 0; run < kills; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    QTemporaryDir cacheDir;
    ASSERT_TRUE(cacheDir.isValid());
    delayedKill.stop();
    aim = randomKillPoint(random);
    aimReached = false;

    child.start(KEST_CACHE_DOWNLOAD_CHILD, {cacheDir.path(), server.url()});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(waitUntil([&] { return child.state() == QProcess::NotRunning; }, 60000))
        << "the child neither finished nor was killed";
    const bool killed = child.exitStatus() == QProcess::CrashExit;
    if (!killed) {
      ++tally.finishedBeforeKill;
      EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    } else if (aim.bytes < kBodySize) {
      ++tally.killedMidBody;
    } else {
      ++tally.killedAfterBody;
    }
    child.readAll();

    // A fresh cache on the folder, as the next start of the module would open it.
    MediaFileCache cache(cacheDir.path(), std::make_shared<QNetworkAccessManager>());
    const auto found = kest::test::runTask(cache.lookUp(server.url())).value;
    ASSERT_TRUE(found.has_value());
    if (*found) {
      ++tally.servedComplete;
      const QByteArray stored = contentsOf((*found)->path);
      EXPECT_EQ(stored.size(), body.size()) << "a file served as cached is short";
      EXPECT_TRUE(stored == body) << "a file served as cached differs from what was served";
    } else {
      ++tally.notServed;
      EXPECT_TRUE(killed) << "a download that finished left nothing to serve";
    }
    // A partial download may stay behind as a ".part" file (where the file system has no
    // unnamed temporary files); it is never served and is swept later.
    QStringList files = QDir(cacheDir.path()).entryList(QDir::Files | QDir::Hidden);
    files.removeOne(QFileInfo(usageRecordPath(cacheDir.path())).fileName());
    if (files.size() > (*found ? 1 : 0)) ++tally.leftTemporaries;
  }

  std::cout << "kills aimed mid-body " << tally.killedMidBody << ", after the body "
            << tally.killedAfterBody << ", finished before the kill " << tally.finishedBeforeKill
            << "; served complete " << tally.servedComplete << ", not served "
            << tally.notServed << ", runs leaving a temporary " << tally.leftTemporaries
            << std::endl;
  // The kills did land where they aim: some downloads died with part of the body received.
  EXPECT_GT(tally.killedMidBody, 0);
}

// A folder of kStored small files, file i last used i minutes after the first; the cap keeps
// kCap of them, so a start removes the kStored - kCap oldest.
constexpr int kStored = 1500;
constexpr int kCap = 100;

QString storedUrl(int i) {
  return QStringLiteral("https://media.example/clip-%1.mp4").arg(i);
}

QByteArray storedBody(int i) {
  return kest::test::mp4Holding(QByteArray::number(i).repeated(50 + i % 200));
}

void fillFolder(const QString& folder) {
  ASSERT_TRUE(QDir().mkpath(folder));
  UsageTimes times;
  const WallTime first = std::chrono::system_clock::now() - std::chrono::days(1);
  for (int i = 0; i < kStored; ++i) {
    const QString name = cacheFileName(storedUrl(i));
    QFile file(QDir(folder).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(storedBody(i)), storedBody(i).size());
    times.emplace(name, first + std::chrono::minutes(i));
  }
  ASSERT_TRUE(UsageRecordWriter(folder).write(times, 1));
}

// The indices of the stored files in `folder`; fails on any file that is not whole.
std::vector<int> wholeFilesIn(const QString& folder) {
  std::vector<int> present;
  for (int i = 0; i < kStored; ++i) {
    const QString path = QDir(folder).filePath(cacheFileName(storedUrl(i)));
    if (!QFileInfo::exists(path)) continue;
    present.push_back(i);
    EXPECT_EQ(contentsOf(path), storedBody(i)) << "a stored file changed: " << i;
  }
  return present;
}

TEST(MediaCacheCrash, AKillDuringEvictionLeavesWholeFilesAndTheirOrder) {
  KEST_REQUIRE_CHILD_PROCESSES();
  const std::uint32_t seed = seedFromEnvironment();
  const int kills = killsFromEnvironment();
  std::cout << "media cache eviction crash test: seed " << seed << " (KEST_CRASH_SEED), "
            << kills << " kills" << std::endl;
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);

  QProcess child;
  QTimer kill;
  kill.setSingleShot(true);
  QObject::connect(&kill, &QTimer::timeout, [&child] {
    if (child.state() == QProcess::Running) ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
  });
  // Runs the child on a full folder, killed `killAfterMs` after its start unless it ended first;
  // gives whether it was killed.
  const auto runChild = [&](const QString& folder, int killAfterMs) {
    child.start(KEST_CACHE_DOWNLOAD_CHILD, {"--trim", folder, QString::number(kCap)});
    EXPECT_TRUE(child.waitForStarted());
    if (killAfterMs >= 0) kill.start(killAfterMs);
    EXPECT_TRUE(waitUntil([&] { return child.state() == QProcess::NotRunning; }, 60000));
    kill.stop();
    child.readAll();
    return child.exitStatus() == QProcess::CrashExit;
  };

  // An unkilled run first: how long a start that trims takes, to aim the kills across it.
  QElapsedTimer timer;
  int wholeRunMs = 0;
  {
    QTemporaryDir folder;
    fillFolder(folder.path());
    timer.start();
    ASSERT_FALSE(runChild(folder.path(), -1));
    wholeRunMs = static_cast<int>(timer.elapsed());
    ASSERT_EQ(child.exitCode(), 0);
    EXPECT_EQ(wholeFilesIn(folder.path()).size(), std::size_t(kCap));
  }

  int killedBeforeEviction = 0, killedMidEviction = 0, killedAfterEviction = 0, finished = 0;
  for (int run = 0; run < kills; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    QTemporaryDir folder;
    fillFolder(folder.path());
    // Most of a run is the process starting: the kills aim at its second half, where the
    // folder is read, files are removed and the record is written.
    const bool killed = runChild(
        folder.path(), std::uniform_int_distribution<int>(wholeRunMs / 2, wholeRunMs)(random));

    const std::vector<int> left = wholeFilesIn(folder.path());
    if (!killed) {
      ++finished;
    } else if (left.size() == std::size_t(kStored)) {
      ++killedBeforeEviction;
    } else if (left.size() > std::size_t(kCap)) {
      ++killedMidEviction;
    } else {
      ++killedAfterEviction;
    }
    // Only the oldest went: the kCap newest are all there.
    ASSERT_GE(left.size(), std::size_t(kCap));
    EXPECT_EQ(left.front(), kStored - static_cast<int>(left.size()));
    EXPECT_EQ(left.back(), kStored - 1);

    // The next start finishes the job in order: the record survived the kill.
    {
      module::MediaCacheLimits limits;
      limits.maxEntries = kCap;
      MediaFileCache cache(folder.path(), std::make_shared<QNetworkAccessManager>(), limits);
      ASSERT_TRUE(kest::test::runTask(cache.trim()).finished);
    }
    const std::vector<int> kept = wholeFilesIn(folder.path());
    ASSERT_EQ(kept.size(), std::size_t(kCap));
    EXPECT_EQ(kept.front(), kStored - kCap);
  }
  std::cout << "kills before eviction " << killedBeforeEviction << ", during it "
            << killedMidEviction << ", after it " << killedAfterEviction
            << ", finished before the kill " << finished << std::endl;
  EXPECT_GT(killedMidEviction, 0) << "no kill landed while files were being removed";
}

}  // namespace
}  // namespace kest::media
