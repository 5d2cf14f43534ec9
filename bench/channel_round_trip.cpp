// The round trip of one "getResult" message and its reply: through the in-process host endpoint
// of a module in this process (the baseline), and in frames over the pipes of a kest-module
// process, one after the other in the same run. Both modules show their window on the same
// start page and get the same configuration each time. Prints medians and p99 in microseconds
// and a summary line against the target (p99 over the pipe under 1 ms).
//
//   channel_round_trip [--trips N]     (default 2000, after 2 s of trips not counted, while the
//                                       module finishes starting up)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QStringList>

#include "channel/host_endpoint.h"
#include "channel/method_codec.h"
#include "host_process/fd_stream.h"
#include "host_process/frame.h"
#include "module/module_instance.h"
#include "shell/module_view.h"
#include "stats.h"

extern char** environ;

namespace {

using kest::channel::Bytes;
using Clock = std::chrono::steady_clock;

constexpr auto kWarmUp = std::chrono::seconds(2);
const std::string kChannel(kest::module::kDefaultChannelName);
const std::string kConfiguration = R"({"userId":"bench","startingPage":"directory"})";

double microsecondsSince(Clock::time_point began) {
  return std::chrono::duration<double, std::micro>(Clock::now() - began).count();
}

class IgnoringNavigator : public kest::module::SystemNavigator {
 public:
  void pop() override {}
};

// One delivery through the endpoint; the module answers it without waiting on anything, and
// when it does wait the event loop turns until it is done.
Bytes deliver(kest::channel::HostEndpoint& endpoint, const Bytes& call) {
  std::optional<Bytes> reply;
  (void)[](kest::channel::HostEndpoint & endpoint, Bytes call, std::optional<Bytes> & reply)
      ->QCoro::Task<> {
    reply = co_await endpoint.deliver(kChannel, std::move(call));
  }
  (endpoint, call, reply);
  while (!reply) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return *reply;
}

std::vector<double> inProcessTrips(int trips) {
  const Bytes call = kest::channel::encodeMethodCall("getResult", kConfiguration);
  auto endpoint = std::make_shared<kest::channel::HostEndpoint>();
  kest::module::ModuleInstance module({endpoint, std::make_shared<IgnoringNavigator>()});
  endpoint->attach(module.channel());
  kest::shell::ModuleView view(module);
  view.show();
  std::vector<double> times;
  const auto counted = Clock::now() + kWarmUp;
  for (int i = 0; std::ssize(times) < trips; ++i) {
    const auto began = Clock::now();
    const Bytes reply = deliver(*endpoint, call);
    if (began >= counted) times.push_back(microsecondsSince(began));
    if (reply != kest::channel::encodeSuccessEnvelope({}))
      throw std::runtime_error("the module refused the configuration");
    if (i % 50 == 0) QCoreApplication::processEvents();  // let the window draw as it would
  }
  return times;
}

void readExactly(int fd, std::uint8_t* into, std::size_t size) {
  while (size > 0) {
    const ssize_t got = ::read(fd, into, size);
    if (got <= 0) throw std::runtime_error("the module process ended");
    into += got;
    size -= static_cast<std::size_t>(got);
  }
}

Bytes readFrame(int fd) {
  std::uint8_t head[4];
  readExactly(fd, head, 4);
  const std::size_t length = head[0] | head[1] << 8 | head[2] << 16 | std::size_t(head[3]) << 24;
  Bytes frame(4 + length);
  std::memcpy(frame.data(), head, 4);
  readExactly(fd, frame.data() + 4, length);
  return frame;
}

std::vector<double> pipeTrips(int trips) {
  int toModule[2], fromModule[2];
  if (::pipe(toModule) != 0 || ::pipe(fromModule) != 0) throw std::runtime_error("no pipes");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toModule[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromModule[1], STDOUT_FILENO);
  for (int fd : {toModule[0], toModule[1], fromModule[0], fromModule[1]})
    posix_spawn_file_actions_addclose(&actions, fd);
  char program[] = KEST_MODULE_PROGRAM;
  char* argv[] = {program, nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(toModule[0]);
  ::close(fromModule[1]);
  if (spawned != 0) throw std::runtime_error("cannot start " + std::string(program));

  const Bytes call = kest::channel::encodeMethodCall("getResult", kConfiguration);
  const Bytes expected = kest::host_process::encodeFrame(
      {kest::host_process::FrameKind::Reply, 1, {}, kest::channel::encodeSuccessEnvelope({})});
  std::vector<double> times;
  const auto counted = Clock::now() + kWarmUp;
  while (std::ssize(times) < trips) {
    // One id for every trip: each message is answered before the next is sent.
    const Bytes frame = kest::host_process::encodeFrame(
        {kest::host_process::FrameKind::Message, 1, kChannel, call});
    const auto began = Clock::now();
    if (!kest::host_process::writeAll(toModule[1], frame))
      throw std::runtime_error("the module process stopped reading");
    const Bytes reply = readFrame(fromModule[0]);
    if (began >= counted) times.push_back(microsecondsSince(began));
    if (reply != expected) throw std::runtime_error("unexpected reply from the module process");
  }
  ::close(toModule[1]);  // the host closes the view
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(fromModule[0]);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("the module process did not exit with status 0");
  return times;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  const qsizetype tripsAt = arguments.indexOf("--trips");
  const int trips =
      tripsAt > 0 && tripsAt + 1 < arguments.size() ? arguments[tripsAt + 1].toInt() : 2000;
  try {
    const std::vector<double> inProcess = inProcessTrips(trips);
    const std::vector<double> pipe = pipeTrips(trips);
    using kest::bench::median;
    using kest::bench::percentile;
    std::printf("getResult round trip, %d trips (us)   median      p99    worst\n", trips);
    std::printf("in-process endpoint                 %8.1f %8.1f %8.1f\n", median(inProcess),
                percentile(inProcess, 99), kest::bench::worst(inProcess));
    std::printf("pipe to kest-module                 %8.1f %8.1f %8.1f\n", median(pipe),
                percentile(pipe, 99), kest::bench::worst(pipe));
    const double p99Ms = percentile(pipe, 99) / 1000;
    std::printf(
        "summary|getResult round trip over the pipe, p99|%.3f ms (in-process %.3f ms; medians "
        "%.0f vs %.0f us)|< 1 ms|%s\n",
        p99Ms, percentile(inProcess, 99) / 1000, median(pipe), median(inProcess),
        p99Ms < 1 ? "met" : "MISSED");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "channel_round_trip: %s\n", error.what());
    return 1;
  }
  return 0;
}
