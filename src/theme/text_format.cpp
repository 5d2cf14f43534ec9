// Text helpers; case mapping goes through QString for full Unicode support.
#include "theme/text_format.h"

#include <QString>
#include <QStringDecoder>

namespace kest::theme {
namespace {

char asciiUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
char asciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Byte-wise, so bytes of broken UTF-8 pass through untouched.
std::string capitalizeAscii(std::string_view text) {
  std::string out(text);
  out[0] = asciiUpper(out[0]);
  for (std::size_t i = 1; i < out.size(); ++i) out[i] = asciiLower(out[i]);
  return out;
}

}  // namespace

std::vector<std::string> controlledSplit(std::string_view text) {
  const auto at = text.find(kSidePlaceholder);
  if (at == std::string_view::npos) return {std::string(text)};
  return {std::string(text.substr(0, at)), std::string(kSidePlaceholder),
          std::string(text.substr(at + kSidePlaceholder.size()))};
}

std::string toCapitalized(std::string_view text) {
  if (text.empty()) return {};

  QStringDecoder decode(QStringDecoder::Utf8);
  const QString decoded = decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  // Decoding would replace invalid bytes with U+FFFD; keep the caller's bytes instead.
  if (decode.hasError()) return capitalizeAscii(text);

  // The first character may be a surrogate pair; it must not be split.
  const qsizetype firstLength =
      decoded.size() >= 2 && decoded[0].isHighSurrogate() && decoded[1].isLowSurrogate() ? 2 : 1;
  const QString result = decoded.left(firstLength).toUpper() + decoded.mid(firstLength).toLower();
  return result.toStdString();
}

std::string toTitleCase(std::string_view text) {
  std::string result;
  std::string word;
  bool pendingSpace = false;
  // Appending each finished word when a space run starts keeps empty words out, so runs
  // collapse and a leading or trailing run becomes one space.
  for (const char c : text) {
    if (c == ' ') {
      if (!pendingSpace) {
        result += toCapitalized(word);
        word.clear();
        result += ' ';
        pendingSpace = true;
      }
    } else {
      word += c;
      pendingSpace = false;
    }
  }
  result += toCapitalized(word);
  return result;
}

std::string toMinutesFormat(int seconds) {
  const int clamped = seconds < 0 ? 0 : seconds;
  const int remainder = clamped % 60;
  return std::to_string(clamped / 60) + (remainder < 10 ? ":0" : ":") + std::to_string(remainder);
}

std::string addBreakLinesToList(const std::vector<std::string>& list) {
  if (list.empty()) return "None";
  std::string joined = list.front();
  for (std::size_t i = 1; i < list.size(); ++i) {
    joined += '\n';
    joined += list[i];
  }
  return joined;
}

}  // namespace kest::theme
