#include "ui/holder_watch.h"

#include <QQmlInfo>

#include "ui/module_context.h"

namespace kest::ui {

void HolderWatch::componentComplete() {
  complete_ = true;
  resubscribe();
}

void HolderWatch::resubscribe() {
  if (!complete_) return;
  subscription_.close();
  state::Container* c = container();
  if (!c) {
    qmlWarning(this) << "is outside a module's engine";
    return;
  }
  subscription_ = subscribe(*c);
}

state::Container* HolderWatch::container() const {
  ModuleContext* context = ModuleContext::of(this);
  return context ? &context->container() : nullptr;
}

void HolderWatch::report(bool loading, bool hasValue, std::exception_ptr error,
                         const std::string& trace) {
  loading_ = loading;
  hasValue_ = hasValue;
  error_ = error ? QString::fromStdString(state::exceptionMessage(error)) : QString();
  trace_ = error ? QString::fromStdString(trace) : QString();
  emit changed();
}

void HolderWatch::reportError(std::exception_ptr error) {
  qmlWarning(this) << QString::fromStdString(state::exceptionMessage(error));
  loading_ = false;
  error_ = QString::fromStdString(state::exceptionMessage(error));
  trace_ = QString::fromStdString(state::describeException(error));
  emit changed();
}

}  // namespace kest::ui
