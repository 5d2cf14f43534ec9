/*
 * Derives the colour and text themes from the module keys and keeps them for the module's
 * lifetime. Each notifier watches just its own part of the keys and passes the overrides, or null
 * when there are none, to the matching build function.
 */
#include "theme/theme_notifiers.h"

#include "module/module_keys_manager.h"

namespace kest::theme {

using module::ModuleKeys;
using module::moduleKeysManagerProvider;

const state::ControllerHolder<ColorThemeNotifier> colorThemeNotifierProvider =
    state::controller<ColorThemeNotifier>("colorThemeNotifierProvider", state::Lifetime::Module);

const state::ControllerHolder<TextThemeNotifier> textThemeNotifierProvider =
    state::controller<TextThemeNotifier>("textThemeNotifierProvider", state::Lifetime::Module);

ColorTheme ColorThemeNotifier::build() {
  const auto colors = ref().watch(
      moduleKeysManagerProvider.select([](const ModuleKeys& k) { return k.colorTheme; }));
  return buildColorTheme(colors ? &*colors : nullptr);
}

TextTheme TextThemeNotifier::build() {
  const auto styles = ref().watch(
      moduleKeysManagerProvider.select([](const ModuleKeys& k) { return k.textTheme; }));
  // Null makes buildTextTheme return the defaults for all roles.
  return buildTextTheme(styles ? &*styles : nullptr);
}

}  // namespace kest::theme
