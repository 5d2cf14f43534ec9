// The failure switch: under /failing every options-based endpoint answers
// {"success": false, "error_message": ...}; the key is still checked, and plain endpoints have
// no failing twin (the plain client drops the base path anyway).
#include <gtest/gtest.h>

#include "backend_harness.h"

using namespace kest::test;

namespace {

// Each entry is fetched twice, as it stands and again behind "/failing", so it must carry the
// query parameters its plain form needs to succeed.
const char* const kOptionsEndpoints[] = {
    "/api/v1/exercises/equipment",
    "/api/v1/workout_templates/attributes",
    "/api/v1/workout_templates/generate_workout_from_attributes?duration=10&user_id=u",
    "/api/v1/workout_templates/list?user_id=u&tags=recommended",
    "/api/v1/workout_templates/401/generate_workout?user_id=u",
    "/api/v1/movement_health/score?user_id=u",
    "/api/v1/body_segments/user_body_flags?user_id=u",
};

TEST(FailureSwitch, EveryOptionsEndpointFailsUnderTheFailingPrefix) {
  BackendHarness backend;
  for (const char* target : kOptionsEndpoints) {
    SCOPED_TRACE(target);
    const QString path = QString::fromUtf8(target);
    // The plain request is the control: without it, a target that is broken for some other reason
    // could pass for a working switch.
    EXPECT_EQ(backend.get(path).json().at("success"), true);

    const HttpReply failing = backend.get("/failing" + path);
    EXPECT_EQ(failing.status, 200);
    EXPECT_EQ(failing.header("Content-Type"), "application/json; charset=utf-8");
    const Json body = failing.json();
    // An ASSERT, because at() below throws on anything but an object; it ends the whole test, so
    // later targets are not tried.
    ASSERT_TRUE(body.is_object()) << failing.body.toStdString();
    EXPECT_EQ(body.at("success"), false);
    EXPECT_FALSE(body.at("error_message").get<std::string>().empty());
    EXPECT_FALSE(body.contains("result"));

    // With std::nullopt no key is sent, and 401 instead of the usual 200 shows that the key check
    // wins over the switch.
    EXPECT_EQ(backend.get("/failing" + path, std::nullopt).status, 401);
  }
}

TEST(FailureSwitch, PlainEndpointsHaveNoFailingTwin) {
  BackendHarness backend;
  for (const char* target :
       {"/failing/api/v1/assessments", "/failing/api/v1/partner_exercises/201"}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(backend.get(QString::fromUtf8(target)).status, 404);
  }
}

}  // namespace
