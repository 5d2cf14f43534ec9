#include "module_process.h"

#include <QCoreApplication>
#include <QEvent>

#include "calling_navigator.h"
#include "module/method_channel_service.h"
#include "module/module_keys_manager.h"

namespace kest::demo {
namespace {

// How long the module waits, as it ends, for the host to take the output still queued.
constexpr std::chrono::milliseconds kLastWordsWait{2000};

}  // namespace

ModuleProcess::ModuleProcess(std::string channelName, int inputFd, int outputFd,
                             std::ostream& diagnostics, double textScale,
                             std::size_t maxQueuedOutput)
    : diagnostics_(diagnostics) {
  output_ = std::make_unique<host_process::FdWriter>(
      outputFd, maxQueuedOutput,
      [this] {
        diagnostics_ << "kest-module: the host stopped reading; closing" << std::endl;
        finish(kClosed);
      },
      [this, maxQueuedOutput] {
        diagnostics_ << "kest-module: the host does not read its output (more than "
                     << maxQueuedOutput << " bytes waiting); closing" << std::endl;
        finish(kBadInput);
      });
  messenger_ = std::make_shared<host_process::FramedMessenger>(
      [this](const channel::Bytes& frame) { write(frame); }, [this] { exit(); },
      [this] { showRequested(); });
  module::Platform platform{
      messenger_, std::make_shared<CallingNavigator>([this] { closeRequestedByModule(); }),
      std::move(channelName)};
  platform.textScale = textScale;
  module_ = std::make_unique<module::ModuleInstance>(std::move(platform));
  // The handler is registered (by the module instance) before the first frame is read.
  messenger_->attach(module_->channel());
  view_ = std::make_unique<shell::ModuleView>(*module_);
  view_->window().installEventFilter(this);
  input_ = std::make_unique<host_process::FdReader>(
      inputFd, [this](std::span<const std::uint8_t> bytes) { receive(bytes); },
      [this] { endOfInput(); });
}

ModuleProcess::~ModuleProcess() {
  input_.reset();
  // A "receiveResult" still waiting for its reply ends here, so nothing of it outlives the module.
  messenger_->abandonPending();
  // The window sends itself events while it is destroyed, when view_ is already null.
  view_->window().removeEventFilter(this);
  view_.reset();  // the pages go before the module they watch
}

bool ModuleProcess::configure(const std::string&) {
  diagnostics_ << "error config commands are for the demo host: here the host sends the "
                  "configuration"
               << std::endl;
  return false;
}

void ModuleProcess::exit() {
  if (!exitStatus_) module::exitSDK(module_->container());
}

bool ModuleProcess::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &view_->window() && event->type() == QEvent::Close && !exitStatus_) {
    event->ignore();  // the close request that follows closes it
    exit();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void ModuleProcess::startHidden(std::function<void()> show) {
  show_ = std::move(show);
  renderAhead_.setSingleShot(true);
  renderAhead_.setInterval(kRenderAheadDelayMs);
  connect(&renderAhead_, &QTimer::timeout, this, [this] {
    if (show_) (void)view_->renderAhead();
  });
  // A new configuration changes the pages (and their data follows): draw them ahead once more.
  keysChanged_ = module_->container().listen(
      module::moduleKeysManagerProvider,
      [this](const auto&, const module::ModuleKeys&) {
        if (show_) renderAhead_.start();
      });
}

void ModuleProcess::showRequested() {
  if (exitStatus_ || !show_) return;  // shown already (or never hidden): nothing to do
  renderAhead_.stop();
  keysChanged_ = {};
  std::exchange(show_, {})();
}

void ModuleProcess::write(const channel::Bytes& frame) {
  if (exitStatus_) return;  // over: nothing more goes to the host
  output_->write(frame);
}

void ModuleProcess::receive(std::span<const std::uint8_t> bytes) {
  if (exitStatus_) return;
  try {
    messenger_->receive(bytes);
  } catch (const host_process::FrameError& error) {
    diagnostics_ << "kest-module: bad input from the host: " << error.what() << std::endl;
    finish(kBadInput);
  }
}

void ModuleProcess::endOfInput() {
  if (exitStatus_) return;
  try {
    messenger_->finishInput();
    finish(kClosed);  // the host closed the view
  } catch (const host_process::FrameError& error) {
    diagnostics_ << "kest-module: bad input from the host: " << error.what() << std::endl;
    finish(kBadInput);
  }
}

void ModuleProcess::closeRequestedByModule() {
  if (exitStatus_) return;
  messenger_->sendCloseRequest();
  finish(kClosed);
}

void ModuleProcess::finish(int status) {
  if (exitStatus_) return;
  exitStatus_ = status;
  input_->stop();
  view_->window().hide();
  // What is queued (the close request, the last replies) is the host's, if it reads it soon.
  (void)output_->flush(kLastWordsWait);
  QCoreApplication::exit(status);
}

}  // namespace kest::demo
