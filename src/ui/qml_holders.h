// The registry through which pages watch holders by name: each entry subscribes to one holder
// (or family member) and reports its state converted for QML.
#pragma once

#include <functional>
#include <map>

#include <QString>
#include <QVariant>

#include "state/container.h"
#include "state/error_trace.h"
#include "ui/qml_value.h"

namespace kest::ui {

// What a watching page sees: loading (possibly with the previous value), a value, or an error.
struct QmlState {
  bool loading = false;
  bool hasValue = false;
  QVariant value;
  QString error;
  QString trace;
};

using QmlSink = std::function<void(const QmlState&)>;
// Subscribes to a holder chosen by `argument` (ignored unless the entry is a family) and calls
// the sink with the current state at once, then on every change.
using QmlSubscribe =
    std::function<state::Subscription(state::Container&, const QVariant& argument, QmlSink)>;

class QmlHolders {
 public:
  void add(const QString& name, QmlSubscribe subscribe) { entries_[name] = std::move(subscribe); }
  [[nodiscard]] const QmlSubscribe* find(const QString& name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
  }

 private:
  std::map<QString, QmlSubscribe> entries_;
};

namespace detail {

template <class V>
QmlState stateOf(const V& value) {
  return {false, true, toQml(value), {}, {}};
}

template <class T>
QmlState stateOf(const state::LoadState<T>& load) {
  QmlState s;
  s.loading = load.isLoading();
  s.hasValue = load.hasValue();
  if (const T* value = load.value()) s.value = toQml(*value);
  if (load.hasError()) {
    s.error = QString::fromStdString(state::exceptionMessage(load.error()));
    s.trace = QString::fromStdString(load.trace());
  }
  return s;
}

template <class V>
state::Subscription subscribe(state::Container& container, const state::Holder<V>& holder,
                              const QmlSink& sink) {
  auto subscription = container.listen(
      holder, [sink](const auto&, const V& next) { sink(stateOf(next)); }, true);
  // A synchronous build that failed has no value to report: report its error instead.
  if (!container.element(holder).current()) {
    try {
      (void)container.read(holder);
    } catch (...) {
      const auto error = std::current_exception();
      sink({false,
            false,
            {},
            QString::fromStdString(state::exceptionMessage(error)),
            QString::fromStdString(state::describeException(error))});
    }
  }
  return subscription;
}

}  // namespace detail

template <class V>
QmlSubscribe bindHolder(state::Holder<V> holder) {
  return [holder](state::Container& c, const QVariant&, const QmlSink& sink) {
    return detail::subscribe(c, holder, sink);
  };
}

// A family member chosen by the argument, converted with `fromQml`.
template <class H, class A>
QmlSubscribe bindFamily(state::Family<H, A> family, std::function<A(const QVariant&)> fromQml) {
  return [family, fromQml](state::Container& c, const QVariant& argument, const QmlSink& sink) {
    return detail::subscribe(c, family(fromQml(argument)), sink);
  };
}

}  // namespace kest::ui
