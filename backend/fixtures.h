// The fixture data of the backend: one JSON file per endpoint family, read from the data folder.
#pragma once

#include <QString>

#include <stdexcept>
#include <string_view>

#include "backend/json.h"

namespace kest::backend {

// Media URLs in the fixtures start with this placeholder; the server puts its own base URL there.
inline constexpr std::string_view kBaseUrlPlaceholder = "{{base}}";

struct Fixtures {
  Json assessments;       // assessments.json: assessments, series, categories
  Json assessmentValues;  // assessment_values.json: answers stored before the server starts
  Json prescriptions;     // prescriptions.json: prescribed exercises and body segments
  Json relief;            // relief.json: the relief flows
  Json workouts;          // workouts.json: equipment, attributes, exercises, templates
  Json health;            // health.json: health scores and body flags
};

// A fixture file that is missing, is not JSON or does not hold together.
class FixtureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads and checks every fixture file of `dir`.
[[nodiscard]] Fixtures loadFixtures(const QString& dir);

// A copy of the fixtures with the base URL placeholder replaced in every string.
[[nodiscard]] Fixtures withBaseUrl(const Fixtures& fixtures, std::string_view baseUrl);

}  // namespace kest::backend
