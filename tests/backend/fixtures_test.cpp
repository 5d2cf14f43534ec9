// The fixture data: rich enough for every screen of the module (checked through the API, as the
// module sees it), and refused at start when it does not hold together.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <set>

#include "backend/fixtures.h"
#include "backend/server_options.h"
#include "backend_harness.h"

using namespace kest::test;

namespace {

// std::count_if returns a signed count; the cast makes it comparable with unsigned bounds such as
// 3u without a sign-mismatch warning.
template <typename Predicate>
std::size_t countIf(const Json& list, Predicate predicate) {
  return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), predicate));
}

TEST(Fixtures, CoverEveryAssessmentScreen) {
  BackendHarness backend;
  const Json assessments = backend.result("/api/v1/assessments");
  EXPECT_GE(assessments.size(), 12u);
  std::set<std::string> types;
  for (const Json& a : assessments) types.insert(a.at("assessment_type").get<std::string>());
  // The set is compared whole, so a type missing from the data fails the test, and so does one
  // outside these four.
  EXPECT_EQ(types, (std::set<std::string>{"Drop-down", "Video-Slider", "Multiple Choice",
                                          "Discrete slider"}));
  EXPECT_GE(countIf(assessments, [](const Json& a) { return a.at("is_bilateral") == true; }), 3u);
  EXPECT_GE(countIf(assessments,
                    [](const Json& a) {
                      // value() gives "" when the key is absent, so a missing video and an empty
                      // one count alike. A stored null would throw instead, since it cannot be
                      // read as a string.
                      return a.at("assessment_type") == "Multiple Choice" &&
                             a.value("assessment_video", "").empty();
                    }),
            1u)
      << "a multiple-choice question without a video (one column of answers)";

  const Json dimensions = backend.result("/api/v1/assessments_dimensions");
  const Json& categories = dimensions.at("assessment_categories");
  EXPECT_GE(dimensions.at("assessment_series").size(), 2u);
  EXPECT_GE(categories.size(), 3u);
  // Exactly one category may have no series: a second one fails here just as none does.
  EXPECT_EQ(countIf(categories, [](const Json& c) { return c.at("assessment_series").empty(); }),
            1u);
  for (const Json& series : dimensions.at("assessment_series")) {
    EXPECT_GE(countIf(assessments,
                      [&](const Json& a) {
                        // The default is a null Json, which does not equal an integer id, so
                        // assessments outside a series are left out of the count instead of
                        // throwing.
                        return a.value("assessment_series_id", Json()) == series.at("id");
                      }),
              2u)
        << series.dump();
  }

  const Json demoValues = backend.result("/api/v1/assessment_values?user_id=demo-user");
  EXPECT_FALSE(demoValues.empty()) << "the demo user starts with some assessments done";
  // The accented letter checks that text beyond ASCII comes through the file, the server and the
  // client unchanged.
  EXPECT_EQ(backend.result("/api/v1/assessments/125").at("label"), "Café Stretch");
}

TEST(Fixtures, CoverThePrescriptionScreens) {
  BackendHarness backend;
  const Json segments = backend.result(
      "/api/v1/body_segments/body_segment_exercises?user_id=demo-user&exclude_all_equipment=true");
  // The key is spelled "prescribed_execises" in the records themselves. Correcting it here alone
  // would make at() throw.
  EXPECT_GE(
      countIf(segments, [](const Json& s) { return s.at("prescribed_execises").size() >= 2; }), 3u);
  EXPECT_GE(countIf(segments, [](const Json& s) { return s.at("prescribed_execises").empty(); }),
            1u);

  const Json fresh = backend.result(
      "/api/v1/body_segments/body_segment_exercises?user_id=new-user&exclude_all_equipment=true");
  // Counting the filled segments accepts both forms of an empty prescription: no segments at all,
  // or segments whose exercise lists are empty.
  EXPECT_EQ(countIf(fresh, [](const Json& s) { return !s.at("prescribed_execises").empty(); }), 0u)
      << "new-user shows the empty prescription list";
}

TEST(Fixtures, CoverTheWorkoutScreens) {
  BackendHarness backend;
  EXPECT_GE(backend.result("/api/v1/exercises/equipment").size(), 3u);
  const Json attributes = backend.result("/api/v1/workout_templates/attributes");
  // These keys keep the capitals and underscores of the response; at() is case-sensitive and
  // throws on "modality".
  for (const char* key : {"Modality", "Duration", "Area_of_body"}) {
    EXPECT_GE(attributes.at(key).size(), 2u) << key;
  }

  const Json templates = backend.result("/api/v1/workout_templates/list?user_id=demo-user");
  EXPECT_GE(templates.size(), 12u);
  // The demo host's two categories are "morning" and "desk".
  for (const char* tag : {"recommended", "morning", "desk"}) {
    EXPECT_GE(countIf(templates,
                      [&](const Json& t) {
                        // Tags may be absent from a template. The empty array stands in for them,
                        // so such a template counts as untagged.
                        const Json tags = t.value("tags", Json::array());
                        return std::find(tags.begin(), tags.end(), tag) != tags.end();
                      }),
              3u)
        << tag;
  }

  const Json workout =
      backend.result("/api/v1/workout_templates/401/generate_workout?user_id=demo-user");
  // A reference into workout, which therefore has to be a named variable that outlives it.
  const Json& blocks = workout.at("workout_template_body").at("workout_blocks");
  EXPECT_GE(blocks.size(), 3u);
  // At least one block must be repeated, so that a workout with rounds is covered and not just
  // blocks played once.
  EXPECT_GE(countIf(blocks, [](const Json& b) { return b.at("number_of_repetitions") > 1; }), 1u);
}

TEST(Fixtures, CoverTheHealthScoreScreen) {
  BackendHarness backend;
  // The inner braces make a one-key object. The outer parentheses keep the macro from splitting
  // the argument at the comma.
  EXPECT_EQ(backend.result("/api/v1/movement_health/score?user_id=demo-user"),
            (Json{{"movement_health_score", 72}}));
  const Json flags = backend.result("/api/v1/body_segments/user_body_flags?user_id=demo-user");
  EXPECT_GE(flags.size(), 6u);
  std::set<std::string> statuses;
  for (const Json& flag : flags) statuses.insert(flag.at("status").get<std::string>());
  EXPECT_EQ(statuses, (std::set<std::string>{"RED", "YELLOW", "GREEN"}));

  // The exact count gives a second user with a shorter list than demo-user, who has at least six
  // flags.
  EXPECT_EQ(backend.result("/api/v1/body_segments/user_body_flags?user_id=steady-user").size(), 4u);
  // The key must be present with a null value; a response that left it out would not compare
  // equal.
  EXPECT_EQ(backend.result("/api/v1/movement_health/score?user_id=new-user"),
            (Json{{"movement_health_score", nullptr}}));
}

// A copy of the fixtures with one change, for the start-up checks.
class BrokenFixtures {
 public:
  // Copies the *.json files at the top level of the default data folder, so a test can change them
  // without touching the originals.
  BrokenFixtures() {
    const QDir source(kest::backend::defaultDataDir());
    for (const QString& name : source.entryList({"*.json"}, QDir::Files)) {
      QFile::copy(source.filePath(name), dir_.filePath(name));
    }
  }

  // Parses the file, lets change alter the tree in place and writes it back. Parsing throws on
  // broken JSON, so an edit cannot follow a write() that left the same file unreadable.
  void edit(const QString& file, const std::function<void(Json&)>& change) {
    QFile in(dir_.filePath(file));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    // Closed before write() opens the same file again for writing.
    in.close();
    Json json = Json::parse(bytes.begin(), bytes.end());
    change(json);
    write(file, QByteArray::fromStdString(json.dump()));
  }

  // Stores the bytes as given, which lets a case plant text that is not JSON. The old content is
  // cut off first, so a shorter text leaves no tail, and the file is closed when out goes out of
  // scope.
  void write(const QString& file, const QByteArray& text) {
    QFile out(dir_.filePath(file));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(text);
  }

  void remove(const QString& file) { QFile::remove(dir_.filePath(file)); }

  [[nodiscard]] QString path() const { return dir_.path(); }

 private:
  // Deletes the folder when destroyed, so the object must live as long as a server that was given
  // its path().
  QTemporaryDir dir_;
};

// The file member does not steer the change: apply names its own target, and file is what the
// error message must mention. Keep the two in step.
struct Breakage {
  const char* name;
  const char* file;
  std::function<void(BrokenFixtures&)> apply;
};

TEST(Fixtures, ThatDoNotHoldTogetherStopTheServer) {
  const Breakage breakages[] = {
      {"MissingFile", "health.json", [](BrokenFixtures& f) { f.remove("health.json"); }},
      {"NotJson", "relief.json",
       [](BrokenFixtures& f) { f.write("relief.json", "{\"flows\": ["); }},
      {"UnknownAssessmentType", "assessments.json",
       [](BrokenFixtures& f) {
         // The non-const operator[] creates what it does not find, so a mistyped key here would
         // add a stray entry instead of throwing.
         f.edit("assessments.json",
                [](Json& j) { j["assessments"][0]["assessment_type"] = "Dropdown"; });
       }},
      {"DuplicateAssessment", "assessments.json",
       [](BrokenFixtures& f) {
         // The second assessment takes id 101, which makes a duplicate as long as another
         // assessment already has that id.
         f.edit("assessments.json", [](Json& j) { j["assessments"][1]["id"] = 101; });
       }},
      {"SeededValueOfUnknownAssessment", "assessment_values.json",
       [](BrokenFixtures& f) {
         f.edit("assessment_values.json",
                [](Json& j) { j["users"]["demo-user"]["values"][0]["assessment_id"] = 999; });
       }},
      {"SegmentWithUnknownExercise", "prescriptions.json",
       [](BrokenFixtures& f) {
         f.edit("prescriptions.json",
                [](Json& j) { j["body_segments"]["default"][0]["exercise_ids"][0] = 999; });
       }},
      {"PageOfUnknownAssessment", "relief.json",
       [](BrokenFixtures& f) {
         f.edit("relief.json", [](Json& j) { j["flows"][0]["nodes"][0]["page"]["id"] = 999; });
       }},
      {"JumpToUnknownNode", "relief.json",
       [](BrokenFixtures& f) {
         // The case depends on the second node of the first flow having a jump and on no node
         // being numbered 99.
         f.edit("relief.json", [](Json& j) { j["flows"][0]["nodes"][1]["next"]["goto"] = 99; });
       }},
      {"WrongExerciseCount", "workouts.json",
       [](BrokenFixtures& f) {
         f.edit("workouts.json", [](Json& j) { j["templates"][0]["num_exercises"] = 99; });
       }},
      {"UnknownWorkoutExercise", "workouts.json",
       [](BrokenFixtures& f) {
         f.edit("workouts.json", [](Json& j) {
           j["templates"][0]["blocks"][0]["exercises"][0]["exercise_id"] = "abc";
         });
       }},
  };
  for (const Breakage& breakage : breakages) {
    SCOPED_TRACE(breakage.name);
    // A fresh copy for each case, so that breakages do not pile up and each error has one cause.
    BrokenFixtures fixtures;
    breakage.apply(fixtures);
    kest::backend::ServerOptions options;
    options.dataDir = fixtures.path();
    try {
      // The checks run in the constructor, so nothing has to be started or requested. ADD_FAILURE
      // is not fatal, and the remaining cases still run.
      kest::backend::Server server(options);
      ADD_FAILURE() << "the server started";
    } catch (const kest::backend::FixtureError& error) {
      // The message must name the broken file, which also shows that the intended fault was caught
      // and not one in another file.
      EXPECT_TRUE(std::string(error.what()).find(breakage.file) != std::string::npos)
          << error.what();
    }
  }
}

// The control for the test above: it shows that the copying alone does not stop the server, so the
// failures there come from the changes.
TEST(Fixtures, AnUntouchedCopyStarts) {
  BrokenFixtures fixtures;
  kest::backend::ServerOptions options;
  options.dataDir = fixtures.path();
  EXPECT_NO_THROW(kest::backend::Server{options});
}

}  // namespace
