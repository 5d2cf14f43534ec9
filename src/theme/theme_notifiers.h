// The module-lifetime holders of the colour and text themes, rebuilt whenever the host's
// configuration brings new "colors" or "text_styles" overrides.
#pragma once

#include "state/container.h"
#include "theme/color_theme.h"
#include "theme/text_theme.h"

namespace kest::theme {

class ColorThemeNotifier : public state::Controller<ColorTheme> {
 public:
  ColorTheme build() override;
};

class TextThemeNotifier : public state::Controller<TextTheme> {
 public:
  TextTheme build() override;
};

extern const state::ControllerHolder<ColorThemeNotifier> colorThemeNotifierProvider;
extern const state::ControllerHolder<TextThemeNotifier> textThemeNotifierProvider;

}  // namespace kest::theme
