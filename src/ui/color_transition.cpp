/*
 * Fades a map of named values from what is shown to a new target. A move fixes both ends and
 * starts the animation; each step then mixes them, stores the result and calls the callback, which
 * can already read the new values through shown().
 */
#include "ui/color_transition.h"

#include <QColor>
#include <QEasingCurve>

namespace kest::ui {
namespace {

QColor mixColor(const QColor& from, const QColor& to, double t) {
  const auto along = [t](float a, float b) { return a + (b - a) * static_cast<float>(t); };
  return QColor::fromRgbF(along(from.redF(), to.redF()), along(from.greenF(), to.greenF()),
                          along(from.blueF(), to.blueF()), along(from.alphaF(), to.alphaF()));
}

bool isColor(const QVariant& value) {
  return value.metaType() == QMetaType::fromType<QColor>();
}

}  // namespace

ColorTransition::ColorTransition(std::function<void()> shown, QObject* parent)
    : QObject(parent), notify_(std::move(shown)) {
  animation_.setStartValue(0.0);
  animation_.setEndValue(1.0);
  animation_.setDuration(kDurationMs);
  animation_.setEasingCurve(QEasingCurve::Linear);
  connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& t) {
    shown_ = mix(from_, to_, t.toDouble());
    notify_();
  });
}

void ColorTransition::moveTo(QVariantMap target, bool animate) {
  animation_.stop();
  from_ = shown_;
  to_ = std::move(target);
  // An empty start means there is nothing to fade from, so the target applies at once.
  if (!animate || from_.isEmpty()) {
    shown_ = to_;
    notify_();
    return;
  }
  animation_.start();
}

QVariantMap ColorTransition::mix(const QVariantMap& from, const QVariantMap& to, double t) {
  if (t >= 1.0) return to;
  // Starting from the target lets its keys decide the result: keys found only in the old map
  // disappear at the first step.
  QVariantMap mixed = to;
  for (auto it = mixed.begin(); it != mixed.end(); ++it) {
    const QVariant before = from.value(it.key());
    if (isColor(before) && isColor(it.value()))
      it.value() = mixColor(before.value<QColor>(), it.value().value<QColor>(), t);
  }
  return mixed;
}

}  // namespace kest::ui
