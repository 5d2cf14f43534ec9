// The "Apikey" authorization: refused requests get 401 with a JSON error body in the endpoint's
// envelope; the header name and the scheme are case-insensitive, the key is not.
#include <gtest/gtest.h>

#include "backend_harness.h"

using namespace kest::test;

namespace {

// An absent `authorization` means that no header is sent, which is a different case from a header
// with an empty key.
struct HeaderCase {
  const char* name;
  std::optional<QByteArray> authorization;
  bool accepted;
};

void PrintTo(const HeaderCase& c, std::ostream* os) {
  *os << c.name;
}

// KeyWithSuffix fails a check that merely compares the start of the key, and BareKey one that
// looks for the key without asking for the scheme.
const HeaderCase kHeaders[] = {
    {"Missing", std::nullopt, false},
    {"WrongKey", "Apikey wrong-key", false},
    {"KeyWithSuffix", "Apikey demo-api-key2", false},
    {"KeyInOtherCase", "Apikey DEMO-API-KEY", false},
    {"SchemeOnly", "Apikey ", false},
    {"OtherScheme", "Bearer demo-api-key", false},
    {"BareKey", "demo-api-key", false},
    {"DemoKey", "Apikey demo-api-key", true},
    {"SchemeInLowerCase", "apikey demo-api-key", true},
};

// GoogleTest runs this suite as "Backend/Authorization", so it stays apart from the plain tests
// named Authorization below.
class Authorization : public testing::TestWithParam<HeaderCase> {};

TEST_P(Authorization, DecidesByTheKeyAndAnswersRefusalsInTheEnvelope) {
  BackendHarness backend;
  // One endpoint for each envelope, since the refusal is reported under a different key in the
  // two.
  struct Target {
    QString path;
    const char* errorKey;
  };
  for (const Target& target : {Target{"/api/v1/assessments", "error"},
                               Target{"/api/v1/exercises/equipment", "error_message"}}) {
    SCOPED_TRACE(target.path.toStdString());
    const HttpReply reply = backend.get(target.path, GetParam().authorization);
    EXPECT_EQ(reply.header("Content-Type"), "application/json; charset=utf-8");
    if (GetParam().accepted) {
      EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
      // Goes on to the second endpoint; a return would leave that one untested for accepted
      // headers.
      continue;
    }
    EXPECT_EQ(reply.status, 401);
    const Json body = reply.json();
    ASSERT_TRUE(body.is_object()) << reply.body.toStdString();
    EXPECT_TRUE(body.value(target.errorKey, Json()).is_string()) << body.dump();
    EXPECT_FALSE(body.contains("result"));
    // Wrapped in a string so that the text is compared and not the pointers.
    if (std::string(target.errorKey) == "error_message") {
      EXPECT_EQ(body.at("success"), false);
    }
    // The last word of the header is the key: "Apikey wrong-key" gives "wrong-key". A missing
    // header and "Apikey " both give an empty key, which is skipped because every body contains
    // the empty string.
    const QByteArray sentKey = GetParam().authorization.value_or("").split(' ').last();
    if (!sentKey.isEmpty()) {
      EXPECT_FALSE(reply.body.contains(sentKey)) << "the refusal repeats the key that was sent";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Backend, Authorization, testing::ValuesIn(kHeaders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Authorization, HeaderNameIsCaseInsensitive) {
  BackendHarness backend;
  // Uses send() because get() writes the header name as "Authorization" itself.
  const HttpReply reply = backend.send("GET", "/api/v1/exercises/equipment", {},
                                       {{"authorization", "Apikey demo-api-key"}});
  EXPECT_EQ(reply.status, 200);
}

TEST(Authorization, AConfiguredKeyReplacesTheDemoKey) {
  // The letters outside ASCII show that the key is compared as UTF-8, the encoding the request
  // below uses. The first request carries the harness's default demo key, which must no longer
  // work.
  BackendHarness backend({.apiKey = QStringLiteral("s3cret-κλειδί")});
  EXPECT_EQ(backend.get("/api/v1/assessments").status, 401);
  EXPECT_EQ(
      backend.get("/api/v1/assessments", QStringLiteral("Apikey s3cret-κλειδί").toUtf8()).status,
      200);
}

TEST(Authorization, AnEmptyKeyIsRefusedAtStart) {
  // The constructor itself must throw, so there is no call to listen() here.
  EXPECT_THROW(kest::backend::Server({.apiKey = QString()}), kest::backend::ServerError);
}

}  // namespace
