/*
 * Loads the JSON fixtures from one folder and later fills in the server's address. loadFixtures()
 * returns only after checkFixtures() has passed the whole set. withBaseUrl() works on a copy, so
 * the loaded fixtures keep their placeholders and can be resolved again for another URL.
 */
#include "backend/fixtures.h"

#include <QDir>
#include <QFile>

#include <string>

#include "backend/fixture_checks.h"

namespace kest::backend {
namespace {

Json readJsonFile(const QDir& dir, const char* name) {
  QFile file(dir.filePath(QString::fromUtf8(name)));
  if (!file.open(QIODevice::ReadOnly)) {
    throw FixtureError("Cannot read fixture file " + file.fileName().toStdString());
  }
  const QByteArray bytes = file.readAll();
  // The last argument turns exceptions off: malformed text comes back as a discarded value, which
  // the next test turns into a FixtureError naming the file.
  Json json = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    throw FixtureError("Fixture file " + std::string(name) + " is not a JSON object");
  }
  return json;
}

void replaceBaseUrl(Json& json, std::string_view baseUrl) {
  if (json.is_string()) {
    auto& text = json.get_ref<std::string&>();
    // The search resumes behind the inserted URL, so text just put in is never searched again and
    // the loop ends.
    for (auto at = text.find(kBaseUrlPlaceholder); at != std::string::npos;
         at = text.find(kBaseUrlPlaceholder, at + baseUrl.size())) {
      text.replace(at, kBaseUrlPlaceholder.size(), baseUrl);
    }
  } else if (json.is_structured()) {
    // Iterating an object visits its values, so placeholders in keys stay as they are.
    for (auto& element : json) replaceBaseUrl(element, baseUrl);
  }
}

}  // namespace

Fixtures loadFixtures(const QString& dir) {
  const QDir folder(dir);
  Fixtures fixtures{
      .assessments = readJsonFile(folder, "assessments.json"),
      .assessmentValues = readJsonFile(folder, "assessment_values.json"),
      .prescriptions = readJsonFile(folder, "prescriptions.json"),
      .relief = readJsonFile(folder, "relief.json"),
      .workouts = readJsonFile(folder, "workouts.json"),
      .health = readJsonFile(folder, "health.json"),
  };
  checkFixtures(fixtures);
  return fixtures;
}

Fixtures withBaseUrl(const Fixtures& fixtures, std::string_view baseUrl) {
  Fixtures resolved = fixtures;
  for (Json* part : {&resolved.assessments, &resolved.assessmentValues, &resolved.prescriptions,
                     &resolved.relief, &resolved.workouts, &resolved.health}) {
    replaceBaseUrl(*part, baseUrl);
  }
  return resolved;
}

}  // namespace kest::backend
