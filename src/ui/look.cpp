#include "ui/look.h"

#include "module/module_keys_manager.h"
#include "module/text_scale.h"
#include "theme/hex_color.h"
#include "theme/theme_notifiers.h"

namespace kest::ui {
namespace {

QList<TextStyleValue> textStylesOf(const theme::TextTheme& t) {
  QList<TextStyleValue> styles;
  for (std::size_t i = 0; i < theme::kTextRoleCount; ++i) {
    const theme::TextStyle& style = t.style(static_cast<theme::TextRole>(i));
    TextStyleValue value{QString::fromStdString(style.fontFamily().value_or("")),
                         static_cast<int>(style.weight())};
    if (style.size()) value.size = *style.size();
    styles.append(value);
  }
  styles.append(TextStyleValue{});  // an unknown key's
  return styles;
}

}  // namespace

Look::Look(state::Container& container, QObject* parent)
    : QObject(parent),
      appColors_([this] { emit colorsChanged(); }),
      textScale_(container.read(module::textScaleProvider)) {
  using module::ModuleKeys;
  using module::moduleKeysManagerProvider;
  subscriptions_.push_back(container.listen(
      theme::colorThemeNotifierProvider,
      [this](const auto& before, const theme::ColorTheme& t) {
        colors_.moveTo(t, before.has_value());
      },
      true));
  subscriptions_.push_back(container.listen(
      theme::textThemeNotifierProvider,
      [this](const auto&, const theme::TextTheme& t) {
        textStyles_ = textStylesOf(t);
        emit textChanged();
      },
      true));
  subscriptions_.push_back(container.listen(
      moduleKeysManagerProvider.select([](const ModuleKeys& k) {
        return std::make_tuple(k.primaryColor, k.isAppBarTransparent, k.fontFamily);
      }),
      [this](const auto& before, const auto& look) {
        const auto& [primary, transparent, family] = look;
        if (!before || std::get<0>(*before) != primary || std::get<1>(*before) != transparent) {
          const QColor color = QColor::fromRgba(theme::primaryColorFrom(primary));
          QColor clear = color;
          clear.setAlpha(0);  // fades the bar's own colour out, not through black
          appColors_.moveTo({{"primary", color},
                             {"appBar", transparent ? clear : color},
                             {"appBarForeground", transparent ? color : QColor(Qt::white)}},
                            before.has_value());
        }
        if (const QString font = QString::fromStdString(family); font != appBarFontFamily_) {
          appBarFontFamily_ = font;
          emit appBarFontChanged();
        }
      },
      true));
}

int Look::textRole(const QString& key) {
  const auto role = theme::textRoleFromKey(key.toStdString());
  return static_cast<int>(role ? static_cast<std::size_t>(*role) : theme::kTextRoleCount);
}

}  // namespace kest::ui
