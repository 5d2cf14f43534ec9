#include "ui/module_context.h"

#include "theme/text_format.h"

namespace kest::ui {
namespace {
constexpr const char* kEngineProperty = "kestModuleContext";
}

// Keeps only a reference to the container, which must therefore outlive the context.
ModuleContext::ModuleContext(state::Container& container, std::function<void()> exit,
                             QObject* parent)
    : QObject(parent), container_(container), navigator_(std::move(exit)), look_(container) {}

void ModuleContext::attachTo(QQmlEngine& engine) {
  engine.setProperty(kEngineProperty, QVariant::fromValue(this));
}

ModuleContext* ModuleContext::of(const QObject* qmlObject) {
  const QQmlEngine* engine = qmlEngine(qmlObject);
  return engine ? engine->property(kEngineProperty).value<ModuleContext*>() : nullptr;
}

ModuleContext* ModuleContext::create(QQmlEngine* engine, QJSEngine*) {
  auto* context = engine->property(kEngineProperty).value<ModuleContext*>();
  // Owned by the module, not by the engine.
  if (context) QJSEngine::setObjectOwnership(context, QJSEngine::CppOwnership);
  return context;
}

// An unregistered route yields the unknown-route page, an empty URL until setUnknownRoutePage() is
// called.
QUrl ModuleContext::routeUrl(const QString& route) const {
  const auto it = routes_.find(route);
  return it == routes_.end() ? unknownRoutePage_ : it->second.page;
}

// Names come out in the map's sorted order, not in the order of the addRoute() calls.
QStringList ModuleContext::standaloneRoutes() const {
  QStringList routes;
  for (const auto& [name, route] : routes_)
    if (route.standalone) routes << name;
  return routes;
}

QString ModuleContext::toMinutesFormat(int seconds) {
  return QString::fromStdString(theme::toMinutesFormat(seconds));
}

QString ModuleContext::toCapitalized(const QString& text) {
  return QString::fromStdString(theme::toCapitalized(text.toStdString()));
}

QString ModuleContext::toTitleCase(const QString& text) {
  return QString::fromStdString(theme::toTitleCase(text.toStdString()));
}

}  // namespace kest::ui
