// The window a host gives the module, as given on a command line: "--size WxH" and
// "--text-scale F", taken alike by the demo host and kest-module.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QSize>
#include <QString>
#include <QStringView>
#include <optional>
#include <variant>

namespace kest::demo {

// "WxH" in pixels, each a whole number from 1 to 16384 ("390x844"); nothing for anything else.
[[nodiscard]] std::optional<QSize> parseWindowSize(QStringView text);
// A positive finite factor ("1.5"); nothing for anything else.
[[nodiscard]] std::optional<double> parseTextScale(const QString& text);
// A name for screenshots taken at this size and text scale: "320x568", "390x844-text2".
[[nodiscard]] QString screenName(QSize size, double textScale);

// What the two options chose; the defaults (390x844, 1) for an option not given.
struct WindowChoice {
  QSize size;
  double textScale = 1.0;
  bool given = false;  // either option was given
};

// The two options, added to a program's parser and read back from it.
class WindowOptions {
 public:
  WindowOptions();
  void addTo(QCommandLineParser& parser) const;
  // The choice, or the text of the first option given wrongly ("--size wants WxH, ...").
  [[nodiscard]] std::variant<WindowChoice, QString> read(const QCommandLineParser& parser) const;

 private:
  QCommandLineOption size_;
  QCommandLineOption textScale_;
};

}  // namespace kest::demo
