#include "window_size.h"

#include <QRegularExpression>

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

}  // namespace kest::demo
