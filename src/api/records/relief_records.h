// One step of the backend-driven relief flow: the node reached and the page to show next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kest::api {

using Json = nlohmann::ordered_json;

enum class PageType { assessment, prescription, infographic };

// "Assessment", "Prescription", "Infographic".
[[nodiscard]] std::string_view toWireString(PageType type);
// Exact match only: "infographic" gives nothing.
[[nodiscard]] std::optional<PageType> pageTypeFromWire(std::string_view text);

struct Page {
  PageType type = PageType::assessment;
  std::int64_t id = 0;  // the assessment or prescribed exercise to show, by `type`

  [[nodiscard]] static Page fromJson(const Json& object);
  [[nodiscard]] Json toJson() const;

  bool operator==(const Page&) const = default;
};

struct ReliefResponse {
  std::optional<std::int64_t> nodeId;  // sent back as the current node of the next step
  std::optional<Page> page;            // none: the flow has no further page

  [[nodiscard]] static ReliefResponse fromJson(const Json& object);
  // Writes both keys, null when absent.
  [[nodiscard]] Json toJson() const;

  bool operator==(const ReliefResponse&) const = default;
};

}  // namespace kest::api

template <>
struct std::hash<kest::api::Page> {
  std::size_t operator()(const kest::api::Page& value) const;
};

template <>
struct std::hash<kest::api::ReliefResponse> {
  std::size_t operator()(const kest::api::ReliefResponse& value) const;
};
