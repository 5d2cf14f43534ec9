// The JSON shapes the module's strict readers accept, key by key, for checking what the backend
// sends: required keys with their JSON types, optional keys that may be absent or null, and no
// keys beyond them (so nothing of the fixtures' own bookkeeping leaks out).
#pragma once

#include <string>
#include <vector>

#include "backend/json.h"

namespace kest::test {

using backend::Json;

enum class Kind {
  integer,
  string,
  boolean,
  stringList,
  integerList,
  object,      // checked against `nested`
  objectList,  // each element checked against `nested`
  dateTime,    // ISO-8601 text
  idText,      // an integer, or text holding one
  assessmentType,
  pageType,
};

struct Field;
using Shape = std::vector<Field>;

struct Field {
  const char* key;
  Kind kind;
  bool required = true;
  const Shape* nested = nullptr;
};

// Every mismatch, as "path: problem"; empty when `value` has the shape.
[[nodiscard]] std::vector<std::string> shapeErrors(const Json& value, const Shape& shape,
                                                   const std::string& path = "$");

namespace shapes {
extern const Shape assessment;
extern const Shape userAssessmentValue;
extern const Shape assessmentsDimensions;
extern const Shape prescribedExercise;
extern const Shape bodySegmentExercise;
extern const Shape reliefResponse;
extern const Shape equipment;
extern const Shape templateAttributes;
extern const Shape workoutTemplate;
extern const Shape workout;
extern const Shape healthScore;
extern const Shape userBodyFlag;
}  // namespace shapes

}  // namespace kest::test
