/*
 * Turns a JSON tree into nested variants by recursing into arrays and objects; the header's record
 * template ends here with the result of toJson().
 */
#include "ui/qml_value.h"

#include <QVariantList>
#include <QVariantMap>

namespace kest::ui {

QVariant toQml(const nlohmann::ordered_json& json) {
  switch (json.type()) {
    case nlohmann::ordered_json::value_t::null:
    case nlohmann::ordered_json::value_t::discarded:
      return QVariant::fromValue(nullptr);
    case nlohmann::ordered_json::value_t::boolean:
      return json.get<bool>();
    case nlohmann::ordered_json::value_t::number_integer:
      return QVariant::fromValue(json.get<std::int64_t>());
    // Kept apart from signed integers so that values above the int64 maximum, such as 2^63, do not
    // wrap.
    case nlohmann::ordered_json::value_t::number_unsigned:
      return QVariant::fromValue(json.get<std::uint64_t>());
    case nlohmann::ordered_json::value_t::number_float:
      return json.get<double>();
    case nlohmann::ordered_json::value_t::string:
      return QString::fromStdString(json.get<std::string>());
    case nlohmann::ordered_json::value_t::array: {
      QVariantList list;
      list.reserve(static_cast<qsizetype>(json.size()));
      for (const auto& item : json) list.append(toQml(item));
      return list;
    }
    case nlohmann::ordered_json::value_t::object: {
      // QVariantMap sorts its keys, so the insertion order kept by ordered_json is lost:
      // {"b":1,"a":2} comes out as a, b.
      QVariantMap map;
      for (const auto& [key, value] : json.items())
        map.insert(QString::fromStdString(key), toQml(value));
      return map;
    }
    case nlohmann::ordered_json::value_t::binary:
      break;
  }
  // Binary data ends here as an invalid variant, undefined in QML, unlike the null above.
  return {};
}

}  // namespace kest::ui
