/*
 * Turns the text of the two window options into a WindowChoice, and a size and scale back into a
 * screenshot name. read() starts from the defaults and passes the text of each option that was set
 * to its parser function; a parser that returns nothing makes read() give back a message instead
 * of a choice. addTo() has to run before the command line is processed, because read() looks the
 * same option objects up in that parser.
 */
#include "window_size.h"

#include <QRegularExpression>
#include <cmath>

#include "shell/module_view.h"

namespace kest::demo {

std::optional<QSize> parseWindowSize(QStringView text) {
  // At most five digits a side keeps toInt() within an int (99999 at most), so the range test
  // below sees the real number.
  static const QRegularExpression form(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
  const auto match = form.match(text.toString());
  if (!match.hasMatch()) return std::nullopt;
  constexpr int kLargest = 16384;
  const int width = match.capturedView(1).toInt();
  const int height = match.capturedView(2).toInt();
  if (width < 1 || height < 1 || width > kLargest || height > kLargest) return std::nullopt;
  return QSize(width, height);
}

std::optional<double> parseTextScale(const QString& text) {
  bool ok = false;
  const double factor = text.toDouble(&ok);
  if (!ok || !std::isfinite(factor) || factor <= 0) return std::nullopt;
  return factor;
}

QString screenName(QSize size, double textScale) {
  QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
  // QString::number() drops trailing zeros, so 2.0 gives "-text2" and 1.5 gives "-text1.5".
  if (textScale != 1.0) name += QStringLiteral("-text") + QString::number(textScale);
  return name;
}

WindowOptions::WindowOptions()
    : size_("size",
            QStringLiteral("Open the window at WxH pixels (default %1x%2).")
                .arg(shell::kDefaultWindowSize.width())
                .arg(shell::kDefaultWindowSize.height()),
            "WxH"),
      textScale_("text-scale", "The user's text scale, a positive factor (default 1).", "F") {}

void WindowOptions::addTo(QCommandLineParser& parser) const {
  parser.addOptions({size_, textScale_});
}

std::variant<WindowChoice, QString> WindowOptions::read(const QCommandLineParser& parser) const {
  WindowChoice choice{shell::kDefaultWindowSize};
  choice.given = parser.isSet(size_) || parser.isSet(textScale_);
  if (parser.isSet(size_)) {
    const auto size = parseWindowSize(parser.value(size_));
    if (!size) return QStringLiteral("--size wants WxH, such as 390x844");
    choice.size = *size;
  }
  if (parser.isSet(textScale_)) {
    const auto scale = parseTextScale(parser.value(textScale_));
    if (!scale) return QStringLiteral("--text-scale wants a positive factor, such as 1.5");
    choice.textScale = *scale;
  }
  return choice;
}

}  // namespace kest::demo
