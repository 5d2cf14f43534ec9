#include "window_size.h"

#include <QRegularExpression>
#include <cmath>

namespace kest::demo {

std::optional<QSize> parseWindowSize(QStringView text) {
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
  if (textScale != 1.0) name += QStringLiteral("-text") + QString::number(textScale);
  return name;
}

}  // namespace kest::demo
