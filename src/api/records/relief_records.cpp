/*
 * Reads, writes and hashes one step of the relief flow. ReliefResponse reads its optional Page
 * through json::nullable, and Page turns the type text into a PageType through readPageType, which
 * relies on pageTypeFromWire. Both directions share the spellings in toWireString.
 */
#include "api/records/relief_records.h"

#include <string>

#include "api/records/json_reader.h"
#include "api/records/json_writer.h"
#include "util/hash.h"

namespace kest::api {
namespace {

PageType readPageType(const Json& value) {
  if (!value.is_string()) json::wrongType(value, "a page type string");
  const auto& text = value.get_ref<const std::string&>();
  const auto type = pageTypeFromWire(text);
  // The path is left empty because readUnderKey adds the keys: within a response it becomes
  // "page.type".
  if (!type) throw JsonTypeError("", "unknown page type \"" + text + "\"");
  return *type;
}

}  // namespace

std::string_view toWireString(PageType type) {
  switch (type) {
    case PageType::assessment:
      return "Assessment";
    case PageType::prescription:
      return "Prescription";
    case PageType::infographic:
      return "Infographic";
  }
  return "Assessment";  // unreachable for a valid enumerator
}

// Inverts toWireString by trying each enumerator. A new PageType must be added to this list too,
// or its text would be written but refused on reading.
std::optional<PageType> pageTypeFromWire(std::string_view text) {
  for (const auto type : {PageType::assessment, PageType::prescription, PageType::infographic})
    if (toWireString(type) == text) return type;
  return std::nullopt;
}

Page Page::fromJson(const Json& object) {
  json::expectObject(object);
  return {
      .type = json::requiredWith(object, "type", readPageType),
      .id = json::required<std::int64_t>(object, "id"),
  };
}

Json Page::toJson() const {
  Json out = Json::object();
  out["type"] = toWireString(type);
  out["id"] = id;
  return out;
}

ReliefResponse ReliefResponse::fromJson(const Json& object) {
  json::expectObject(object);
  // A missing key and null read alike, so a response without "page" is written back with "page":
  // null.
  return {
      .nodeId = json::nullable<std::int64_t>(object, "node_id"),
      .page = json::nullable<Page>(object, "page"),
  };
}

Json ReliefResponse::toJson() const {
  Json out = Json::object();
  out["node_id"] = json::write(nodeId);
  out["page"] = json::write(page);
  return out;
}

}  // namespace kest::api

std::size_t std::hash<kest::api::Page>::operator()(const kest::api::Page& p) const {
  return kest::util::hashAll(p.type, p.id);
}

std::size_t std::hash<kest::api::ReliefResponse>::operator()(
    const kest::api::ReliefResponse& r) const {
  return kest::util::hashAll(r.nodeId, r.page);
}
