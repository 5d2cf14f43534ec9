#include "window_size.h"

#include <QRegularExpression>
#include <cmath>

namespace kest::demo {

std::optional<QSize> parseWindowSize(const QString& text) {
  static const QRegularExpression format(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
  const auto match = format.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
  if (size.isEmpty()) return std::nullopt;
  return size;
}

std::optional<double> parseTextScale(const QString& text) {
  bool ok = false;
  const double factor = text.toDouble(&ok);
  if (!ok || !std::isfinite(factor) || factor <= 0) return std::nullopt;
  return factor;
}

QString screenName(QSize size, double textScale) {
  QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
  if (textScale != 1.0) name += QStringLiteral("-text") + QString::number(textScale);
  return name;
}

}  // namespace kest::demo
