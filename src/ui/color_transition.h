// The shown values of a set of colours, moved to new values linearly over 200 ms (the look's
// change of style). Values that are not colours on both sides (switches, absent swatches)
// change at once. A change during a move starts from what is shown.
#pragma once

#include <QObject>
#include <QVariantAnimation>
#include <QVariantMap>

#include <functional>

namespace kest::ui {

class ColorTransition : public QObject {
 public:
  static constexpr int kDurationMs = 200;

  // `shown` is called whenever the shown values change.
  explicit ColorTransition(std::function<void()> shown, QObject* parent = nullptr);

  // Shows `target` at once when `animate` is false, else moves to it.
  void moveTo(QVariantMap target, bool animate);
  [[nodiscard]] const QVariantMap& shown() const { return shown_; }

  // `t` of 0 gives `from`, 1 gives `to`; exposed for tests.
  static QVariantMap mix(const QVariantMap& from, const QVariantMap& to, double t);

 private:
  std::function<void()> notify_;
  QVariantMap from_;
  QVariantMap to_;
  QVariantMap shown_;
  QVariantAnimation animation_;
};

}  // namespace kest::ui
