// The theme holders follow the host's overrides in the module keys, and only those.
#include <gtest/gtest.h>

#include "module/module_keys_manager.h"
#include "theme/theme_notifiers.h"

using namespace kest::theme;
using kest::module::Json;
using kest::module::moduleKeysManagerProvider;
using kest::module::ModuleKeysUpdate;

TEST(ThemeNotifiers, FollowTheConfiguredOverrides) {
  kest::state::Container c;
  EXPECT_EQ(c.read(colorThemeNotifierProvider), ColorTheme{});
  EXPECT_EQ(c.read(textThemeNotifierProvider), TextTheme{});

  int colorBuilds = 0;
  auto sub = c.listen(colorThemeNotifierProvider, [&](auto&, auto&) { ++colorBuilds; });
  auto keys = c.controller(moduleKeysManagerProvider);

  ModuleKeysUpdate update;
  update.colorTheme = Json{{"session_builder", "#000000"}};
  update.textTheme = Json{{"label_small", {{"size", 11}}}};
  keys->updateModuleKeys(update);
  EXPECT_EQ(colorBuilds, 1);
  EXPECT_EQ(c.read(colorThemeNotifierProvider).sessionLight().argb, 0x1A000000u);
  EXPECT_EQ(c.read(textThemeNotifierProvider).labelSmall().size(), 11.0);

  // A configuration that changes other keys leaves the theme alone.
  update.primaryColor = "#FF0000";
  update.userId = "someone";
  keys->updateModuleKeys(update);
  EXPECT_EQ(colorBuilds, 1);
}
