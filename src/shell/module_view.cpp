#include "shell/module_view.h"

#include <QQmlEngine>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "module/method_channel_service.h"
#include "module/module_keys_manager.h"
#include "shell/fonts.h"
#include "shell/module_qml_plugins.h"
#include "shell/routes.h"
#include "shell/start_page.h"
#include "ui/rounded_picture_provider.h"
#include "ui/shadow_provider.h"
#include "ui/text_shadow_provider.h"
#include "ui/tinted_svg_provider.h"


namespace kest::shell {

ModuleView::ModuleView(module::ModuleInstance& module)
    : module_(module),
      context_(module.container(), [&module] { module::exitSDK(module.container()); }) {
  registerFonts();
  registerRoutes(context_);

  QQmlEngine& engine = *view_.engine();
  engine.addImportPath(QStringLiteral("qrc:/"));
  engine.addImageProvider(QStringLiteral("tinted"), new ui::TintedSvgProvider);
  engine.addImageProvider(QStringLiteral("shadow"), new ui::ShadowProvider);
  engine.addImageProvider(QStringLiteral("textshadow"), new ui::TextShadowProvider);
  engine.addImageProvider(QStringLiteral("rounded"), new ui::RoundedPictureProvider);
  engine.addImageProvider(QStringLiteral("corners"), new ui::CornerCapsProvider);
  context_.attachTo(engine);
  view_.setTitle(QStringLiteral("KEST SDK Module"));
  view_.setResizeMode(QQuickView::SizeRootObjectToView);
  view_.resize(kDefaultWindowSize);
  view_.setSource(QUrl(QStringLiteral("qrc:/Kest/Shell/MyApp.qml")));

  // The stack starts over only when the start page changes; the ids are those current then.
  startingPage_ = module.container().listen(
      module::moduleKeysManagerProvider.select(
          [](const module::ModuleKeys& keys) { return keys.startingPage; }),
      [this](const auto&, const std::string&) {
        const auto start =
            startPageFor(module_.container().read(module::moduleKeysManagerProvider));
        context_.navigator()->reset(start.route, start.arguments);
      },
      true);
}

// Members go in reverse order: the subscription closes first, so its callback cannot reach a dead
// navigator, then the view with its engine, then the context attached to that engine.
ModuleView::~ModuleView() = default;

QImage ModuleView::renderAhead() {
  if (view_.isSceneGraphInitialized() || view_.isVisible()) return {};
  // Before the window's scene graph exists, a grab draws the scene into a texture of a graphics
  // device of its own, offscreen, and lets that device go again.
  QImage frame = view_.grabWindow();
#ifdef __GLIBC__
  // The device's memory goes back to the system rather than waiting in the heap while hidden.
  malloc_trim(0);
#endif
  return frame;
}

}  // namespace kest::shell
