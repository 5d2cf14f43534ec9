// Conversion of C++ values to what QML sees: one mechanism for every value. Records appear as
// plain JavaScript objects built from their JSON form, lists as arrays, absent values as null.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QVariant>
#include <nlohmann/json.hpp>

namespace kest::ui {

[[nodiscard]] QVariant toQml(const nlohmann::ordered_json& json);
[[nodiscard]] inline QVariant toQml(const std::string& text) {
  return QString::fromStdString(text);
}
[[nodiscard]] inline QVariant toQml(const QVariant& value) {
  return value;
}
[[nodiscard]] inline QVariant toQml(bool value) {
  return value;
}
[[nodiscard]] inline QVariant toQml(int value) {
  return value;
}
[[nodiscard]] inline QVariant toQml(std::int64_t value) {
  return QVariant::fromValue(value);
}
[[nodiscard]] inline QVariant toQml(double value) {
  return value;
}

template <class T>
requires requires(const T& t) {
  t.toJson();
}
[[nodiscard]] QVariant toQml(const T& record) {
  return toQml(nlohmann::ordered_json(record.toJson()));
}

template <class T>
[[nodiscard]] QVariant toQml(const std::optional<T>& value) {
  return value ? toQml(*value) : QVariant::fromValue(nullptr);
}

template <class T>
[[nodiscard]] QVariant toQml(const std::vector<T>& values) {
  QVariantList list;
  list.reserve(static_cast<qsizetype>(values.size()));
  for (const auto& value : values) list.append(toQml(value));
  return list;
}

}  // namespace kest::ui
