// The base of the typed elements through which a page watches one holder. Each feature declares
// one element per holder it shows, with the holder's value as a typed `value` (a value type of
// the feature's QML module), the family's argument as a typed property (an id, never a record),
// and the holder's operations as invokables:
//   HealthScoreWatch { id: healthScore }
//   ... healthScore.value.score, healthScore.loading, healthScore.setList(true)
// An element subscribes while it exists, so a page's lifetime is its subscription. It subscribes
// once it is complete, which may be after a loader beside it has chosen from its empty state;
// where the holder may be ready at once, the loader waits for `subscribed` in the same binding,
// rather than make a placeholder that the same turn throws away:
//   Loader { sourceComponent: !file.subscribed ? null : file.hasValue ? content : loading }
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <exception>
#include <utility>

#include "state/container.h"
#include "state/error_trace.h"
#include "state/load_state.h"

namespace kest::ui {

class HolderWatch : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ANONYMOUS
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
  Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed FINAL)
  Q_PROPERTY(QString error READ error NOTIFY changed FINAL)
  Q_PROPERTY(bool hasError READ hasError NOTIFY changed FINAL)
  Q_PROPERTY(QString trace READ trace NOTIFY changed FINAL)
  // True from its subscription on: its state is then the holder's.
  Q_PROPERTY(bool subscribed READ subscribed NOTIFY changed FINAL)

 public:
  explicit HolderWatch(QObject* parent = nullptr) : QObject(parent) {}

  [[nodiscard]] bool loading() const { return loading_; }
  [[nodiscard]] bool hasValue() const { return hasValue_; }
  [[nodiscard]] QString error() const { return error_; }
  [[nodiscard]] bool hasError() const { return !error_.isEmpty(); }
  [[nodiscard]] QString trace() const { return trace_; }
  [[nodiscard]] bool subscribed() const { return complete_; }

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void changed();

 protected:
  // Subscribes to the holder (or family member) the element shows, through `watch`.
  virtual state::Subscription subscribe(state::Container& container) = 0;
  // For an argument's setter: subscribes again, to the member the argument now names.
  void resubscribe();
  // The module's container; null outside a module's engine.
  [[nodiscard]] state::Container* container() const;

  // Subscribes to `holder`; `store(const T*)` keeps the value (of a LoadState: its data; null
  // while there is none) in the element's typed form before `changed` is emitted.
  template <class V, class Store>
  state::Subscription watch(state::Container& c, const state::Holder<V>& holder, Store store);

  // Runs a page's operation on the controller of the holder this element shows. An operation
  // for a controller no page holds, or whose build failed, changes nothing; an exception never
  // reaches the QML engine: it becomes the element's error, so the page shows its error screen.
  template <class H, class F>
  void act(const H& holder, F&& operation) noexcept;
  // Runs `operation` with the same guard.
  template <class F>
  void guarded(F&& operation) noexcept;

 private:
  void report(bool loading, bool hasValue, std::exception_ptr error, const std::string& trace);
  void reportError(std::exception_ptr error);

  bool loading_ = false;
  bool hasValue_ = false;
  QString error_;
  QString trace_;
  bool complete_ = false;
  state::Subscription subscription_;
};

template <class V, class Store>
state::Subscription HolderWatch::watch(state::Container& c, const state::Holder<V>& holder,
                                       Store store) {
  auto onChange = [this, store](const auto&, const V& next) {
    if constexpr (state::IsLoadState<V>) {
      store(next.value());
      report(next.isLoading(), next.hasValue(), next.hasError() ? next.error() : nullptr,
             next.trace());
    } else {
      store(&next);
      report(false, true, nullptr, {});
    }
  };
  auto subscription = c.listen(holder, std::move(onChange), true);
  // A synchronous build that failed has no value to report: report its error instead, as the
  // holder's state (the page shows it), not as a warning.
  if (!c.element(holder).current()) {
    try {
      (void)c.read(holder);
    } catch (...) {
      const std::exception_ptr error = std::current_exception();
      report(false, false, error, state::describeException(error));
    }
  }
  return subscription;
}

template <class H, class F>
void HolderWatch::act(const H& holder, F&& operation) noexcept {
  guarded([&] {
    state::Container* c = container();
    if (!c || !c->exists(holder) || !c->element(holder).current()) return;
    operation(*c->controller(holder));
  });
}

template <class F>
void HolderWatch::guarded(F&& operation) noexcept {
  try {
    operation();
  } catch (...) {
    reportError(std::current_exception());
  }
}

}  // namespace kest::ui
