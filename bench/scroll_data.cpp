/*
 * Rewrites a folder of JSON fixtures into another folder, enlarging two of them on the way. Each
 * file is read into an object, changed in memory if its name is one of the two, then written out
 * compactly. The helpers take and return objects by value, so the source files stay untouched.
 */
#include "scroll_data.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kest::bench {
namespace {

constexpr int kQuickCheckTemplateId = 121;
constexpr int kFirstGeneratedId = 100'000;

// An unopenable file, invalid JSON and a top-level array all come back as an empty object, which
// the caller takes as failure.
QJsonObject readObject(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

bool writeObject(const QString& path, const QJsonObject& object) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(QJsonDocument(object).toJson(QJsonDocument::Compact)) > 0;
}

QJsonObject withLongAssessmentList(QJsonObject catalog, int extra) {
  QJsonArray assessments = catalog["assessments"].toArray();
  QJsonObject model;
  // The last entry with the template id wins; with no match, the copies hold just an id and a
  // label.
  for (const auto& value : assessments)
    if (value.toObject()["id"].toInt() == kQuickCheckTemplateId) model = value.toObject();
  for (int i = 0; i < extra; ++i) {
    QJsonObject copy = model;
    copy["id"] = kFirstGeneratedId + i;
    copy["label"] = QStringLiteral("Balance Check %1").arg(i + 1);
    assessments.append(copy);
  }
  // toArray() gave a separate array, so the added rows reach the catalog only through this
  // assignment.
  catalog["assessments"] = assessments;
  return catalog;
}

QJsonObject withManySegments(QJsonObject prescriptions, int segments) {
  static const char* const kStatuses[] = {"RED", "YELLOW", "GREEN"};
  const QJsonArray exercises = prescriptions["partner_exercises"].toArray();
  QJsonObject bodySegments = prescriptions["body_segments"].toObject();
  QJsonArray list;
  for (int i = 0; i < segments; ++i) {
    QJsonArray ids;
    // Three neighbouring exercises, wrapping at the end: with 5 exercises, segment index 4 takes
    // those at 4, 0 and 1.
    for (int k = 0; k < 3; ++k) ids.append(exercises[(i + k) % exercises.size()].toObject()["id"].toInt());
    list.append(QJsonObject{{"body_segment_id", i + 1},
                            {"status", kStatuses[i % 3]},
                            {"label", QStringLiteral("Segment %1").arg(i + 1)},
                            {"exercise_ids", ids}});
  }
  bodySegments["default"] = list;
  prescriptions["body_segments"] = bodySegments;
  return prescriptions;
}

}  // namespace

// Stops at the first failure, leaving files already written in place. The target folder must
// exist, since opening a file does not create it.
bool writeLongListFixtures(const QString& from, const QString& to, int extraAssessments,
                           int segments) {
  const QDir source(from), target(to);
  for (const QString& name : source.entryList({"*.json"}, QDir::Files)) {
    QJsonObject object = readObject(source.filePath(name));
    if (object.isEmpty()) return false;
    if (name == QLatin1String("assessments.json"))
      object = withLongAssessmentList(object, extraAssessments);
    if (name == QLatin1String("prescriptions.json")) object = withManySegments(object, segments);
    if (!writeObject(target.filePath(name), object)) return false;
  }
  return true;
}

}  // namespace kest::bench
