// The registry through which pages watch holders by name (each entry subscribes to one holder
// or family member and reports its state converted for QML) and call operations by name.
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

// An operation a page may call, such as a controller's; it receives the call's arguments.
using QmlAction = std::function<QVariant(state::Container&, const QVariantList& arguments)>;

class QmlHolders {
 public:
  void add(const QString& name, QmlSubscribe subscribe) { entries_[name] = std::move(subscribe); }
  [[nodiscard]] const QmlSubscribe* find(const QString& name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
  }

  void addAction(const QString& name, QmlAction action) { actions_[name] = std::move(action); }
  [[nodiscard]] const QmlAction* findAction(const QString& name) const {
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : &it->second;
  }

 private:
  std::map<QString, QmlSubscribe> entries_;
  std::map<QString, QmlAction> actions_;
};

namespace detail {

// toQml found by ordinary or argument-dependent lookup: a type's own overload sits beside it.
struct DefaultConversion {
  template <class T>
  QVariant operator()(const T& value) const {
    return toQml(value);
  }
};

template <class V, class Convert>
QmlState stateOf(const V& value, const Convert& convert) {
  return {false, true, convert(value), {}, {}};
}

template <class T, class Convert>
QmlState stateOf(const state::LoadState<T>& load, const Convert& convert) {
  QmlState s;
  s.loading = load.isLoading();
  s.hasValue = load.hasValue();
  if (const T* value = load.value()) s.value = convert(*value);
  if (load.hasError()) {
    s.error = QString::fromStdString(state::exceptionMessage(load.error()));
    s.trace = QString::fromStdString(load.trace());
  }
  return s;
}

template <class V, class Convert>
state::Subscription subscribe(state::Container& container, const state::Holder<V>& holder,
                              const Convert& convert, const QmlSink& sink) {
  auto subscription = container.listen(
      holder, [sink, convert](const auto&, const V& next) { sink(stateOf(next, convert)); }, true);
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

// `convert` turns the value (of a LoadState: its data) into what QML sees; by default toQml.
template <class V, class Convert = detail::DefaultConversion>
QmlSubscribe bindHolder(state::Holder<V> holder, Convert convert = {}) {
  return [holder, convert](state::Container& c, const QVariant&, const QmlSink& sink) {
    return detail::subscribe(c, holder, convert, sink);
  };
}

// A family member chosen by the argument, converted with `fromQml`.
template <class H, class A, class Convert = detail::DefaultConversion>
QmlSubscribe bindFamily(state::Family<H, A> family, std::function<A(const QVariant&)> fromQml,
                        Convert convert = {}) {
  return [family, fromQml, convert](state::Container& c, const QVariant& argument,
                                    const QmlSink& sink) {
    return detail::subscribe(c, family(fromQml(argument)), convert, sink);
  };
}

}  // namespace kest::ui
