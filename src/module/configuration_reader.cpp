#include "module/configuration_reader.h"

#include <string>

#include "util/json_nesting.h"

namespace kest::module {
namespace {

// For example, a numeric userId gives: configuration key "userId" must be a string.
[[noreturn]] void wrongType(const std::string& key, const char* expected) {
  throw ConfigurationError("configuration key \"" + key + "\" must be " + expected);
}

// The value of `key`, or null when it is missing or JSON null.
const Json* present(const Json& object, const std::string& key) {
  const auto it = object.find(key);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::optional<std::string> optionalString(const Json& object, const std::string& key) {
  const Json* value = present(object, key);
  if (!value) return std::nullopt;
  if (!value->is_string()) wrongType(key, "a string");
  return value->get<std::string>();
}

// The range check comes first because the parser stores 9223372036854775808 as unsigned, and
// reading that as a signed value would change it. A whole number beyond even unsigned 64 bits is
// parsed as a double and fails the integer check instead.
std::optional<std::int64_t> optionalInteger(const Json& object, const std::string& key) {
  const Json* value = present(object, key);
  if (!value) return std::nullopt;
  // A real number (12.5, and 12.0 too) is not an integer; neither is one beyond 64 bits.
  if (value->is_number_unsigned() && value->get<std::uint64_t>() > INT64_MAX)
    wrongType(key, "an integer within 64 bits");
  if (!value->is_number_integer()) wrongType(key, "an integer");
  return value->get<std::int64_t>();
}

std::optional<bool> optionalBool(const Json& object, const std::string& key) {
  const Json* value = present(object, key);
  if (!value) return std::nullopt;
  if (!value->is_boolean()) wrongType(key, "a boolean");
  return value->get<bool>();
}

std::optional<Json> optionalObject(const Json& object, const std::string& key) {
  const Json* value = present(object, key);
  if (!value) return std::nullopt;
  if (!value->is_object()) wrongType(key, "an object");
  return *value;
}

// Only the array itself is checked; its elements may be of any type.
std::optional<std::vector<Json>> optionalArray(const Json& object, const std::string& key) {
  const Json* value = present(object, key);
  if (!value) return std::nullopt;
  if (!value->is_array()) wrongType(key, "an array");
  return value->get<std::vector<Json>>();
}

// A null element is refused here, unlike a null key: ["workout", null] throws, while a null list
// counts as missing.
std::optional<std::vector<std::string>> optionalStringList(const Json& object,
                                                           const std::string& key) {
  auto values = optionalArray(object, key);
  if (!values) return std::nullopt;
  std::vector<std::string> strings;
  strings.reserve(values->size());
  for (const auto& value : *values) {
    if (!value.is_string()) wrongType(key, "an array of strings");
    strings.push_back(value.get<std::string>());
  }
  return strings;
}

}  // namespace

ModuleKeysUpdate readConfiguration(std::string_view jsonText) {
  Json config;
  try {
    config = Json::parse(jsonText, util::limitJsonNesting<Json>);
  } catch (const Json::parse_error& e) {
    // The parser's own message quotes the text it read, which may be the API key: only where.
    throw ConfigurationError("configuration is not valid JSON: syntax error at byte " +
                             std::to_string(e.byte));
  } catch (const Json::exception&) {  // a number beyond a double's range
    throw ConfigurationError("configuration is not valid JSON: a number is out of range");
  } catch (const util::JsonTooDeep& e) {
    throw ConfigurationError(std::string("configuration is refused: ") + e.what());
  }
  if (!config.is_object()) throw ConfigurationError("configuration must be a JSON object");

  ModuleKeysUpdate update;
  if (auto theme = optionalObject(config, "theme")) {
    update.textTheme = optionalObject(*theme, "text_styles");
    update.colorTheme = optionalObject(*theme, "colors");
  } else {
    update.textTheme = Json::object();
    update.colorTheme = Json::object();
  }
  update.apiKey = optionalString(config, "apiKey").value_or("");
  update.userId = optionalString(config, "userId").value_or("");
  update.assessmentId = optionalInteger(config, "assessmentId");
  update.primaryColor = optionalString(config, "primaryColor");
  update.isAppBarTransparent = optionalBool(config, "isAppBarTransparent");
  update.fontFamily = optionalString(config, "fontFamily");
  update.startingPage = optionalString(config, "startingPage");
  update.apiBaseUrl = optionalString(config, "apiBaseUrl");
  update.workoutCategories =
      optionalArray(config, "workout_categories").value_or(std::vector<Json>{});
  update.reliefId = optionalInteger(config, "reliefId");
  update.dashboardItems = optionalStringList(config, "dashboard_items");
  return update;
}

}  // namespace kest::module
