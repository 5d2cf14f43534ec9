// The module as a process of its own: its window, with the host channel carried in frames over
// the process's standard input and output. Standard output carries frames only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <QObject>
#include <QTimer>

#include "host_process/fd_stream.h"
#include "host_process/frame.h"
#include "host_process/framed_messenger.h"
#include "module/module_instance.h"
#include "script_target.h"
#include "shell/module_view.h"

namespace kest::demo {

class ModuleProcess : public QObject, public ScriptTarget {
 public:
  // Exit statuses: the view was closed (by the module's close request, or by the host, which
  // ended its output), or the host's input could not be read, or the host stopped reading so
  // long that more than the output bound waited for it.
  static constexpr int kClosed = 0;
  static constexpr int kBadInput = 2;

  // The most output that may wait for a host that does not read: two frames of the longest.
  static constexpr std::size_t kMaxQueuedOutput = 2 * host_process::kMaxFrameLength;

  // Registers the channel's handler, then reads frames from `inputFd` once the event loop runs.
  // Frames go to `outputFd`; diagnostics, one line each, to `diagnostics`.
  // `textScale` is the user's text scale, passed on to the module as its platform's setting.
  // Frames are written as the host reads them, never blocking the window; at most
  // `maxQueuedOutput` bytes wait.
  ModuleProcess(std::string channelName, int inputFd, int outputFd, std::ostream& diagnostics,
                double textScale = 1.0, std::size_t maxQueuedOutput = kMaxQueuedOutput);
  ~ModuleProcess() override;

  // Keeps the window hidden until the host's show request, which calls `show` (the window's own
  // show, full-screen or not); call before the event loop runs. While hidden, the module renders
  // its frame ahead a while after each configuration that changes the module keys
  // (kRenderAheadDelayMs), so that the graphics stack has compiled the shaders the first frame on
  // screen draws with. A host that never shows it ends it as any.
  void startHidden(std::function<void()> show);
  static constexpr int kRenderAheadDelayMs = 1000;

  // The process's exit status once it is over: the event loop has been told to end with it.
  [[nodiscard]] std::optional<int> exitStatus() const { return exitStatus_; }

  // ScriptTarget.
  [[nodiscard]] shell::ModuleView& view() override { return *view_; }
  bool configure(const std::string& json) override;  // refused: the host sends it
  void exit() override;
  [[nodiscard]] bool closeRequested() const override { return exitStatus_.has_value(); }

 protected:
  // A window closed by the person in front of it is the module being left, as its close button
  // does: the host gets the counters and the close request.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void write(const channel::Bytes& frame);
  void receive(std::span<const std::uint8_t> bytes);
  void endOfInput();
  void closeRequestedByModule();
  void showRequested();
  void finish(int status);

  std::ostream& diagnostics_;
  std::optional<int> exitStatus_;
  std::unique_ptr<host_process::FdWriter> output_;  // outlives everything that writes to it
  std::function<void()> show_;  // set while the window waits hidden for the host
  QTimer renderAhead_;
  state::Subscription keysChanged_;
  std::shared_ptr<host_process::FramedMessenger> messenger_;
  std::unique_ptr<module::ModuleInstance> module_;
  std::unique_ptr<shell::ModuleView> view_;
  std::unique_ptr<host_process::FdReader> input_;
};

}  // namespace kest::demo
