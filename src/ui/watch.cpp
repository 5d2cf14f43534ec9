/*
 * Connects one QML element to one registered holder, mirrors its reports in state_ and subscribes
 * again when the name or argument changes.
 */
#include "ui/watch.h"

#include <QQmlInfo>

#include "ui/module_context.h"

namespace kest::ui {

void Watch::setHolder(const QString& holder) {
  if (holder == holder_) return;
  holder_ = holder;
  emit holderChanged();
  subscribe();
}

void Watch::setArgument(const QVariant& argument) {
  if (argument == argument_) return;
  argument_ = argument;
  emit argumentChanged();
  subscribe();
}

void Watch::componentComplete() {
  complete_ = true;
  subscribe();
}

void Watch::subscribe() {
  // Setters that run before completion only store their value, so the initial properties lead to
  // one subscription.
  if (!complete_) return;
  // Closed before the lookup, so a failed lookup does not leave the previous holder subscribed.
  subscription_.close();
  ModuleContext* context = ModuleContext::of(this);
  const QmlSubscribe* entry = context ? context->holders().find(holder_) : nullptr;
  if (!entry) {
    qmlWarning(this) << "no holder named " << holder_;
    state_ = {false, false, {}, QStringLiteral("no holder named ") + holder_, {}};
    emit changed();
    return;
  }
  // The sink is called at once with the current state, so this first changed() also announces
  // `subscribed`.
  subscription_ = (*entry)(context->container(), argument_, [this](const QmlState& state) {
    state_ = state;
    emit changed();
  });
}

}  // namespace kest::ui
