// The plain client and its three resources against a scripted loopback server: the requests
// they send, and the status, invalid-response and 404 rules of every operation.
#include <gtest/gtest.h>

#include "api/api_client_error.h"
#include "api/transport_error.h"
#include "plain_operations.h"
#include "support/backend_fixture.h"

namespace kest::test {
namespace {

using PlainClientTest = BackendTest;

// Runs rows of the shared operation table, or single resource calls, against the fixture's server.
// A test scripts the reply first, then runs the operation through runTask, then inspects the
// outcome and sometimes the recorded request; a reply scripted after the run would come too late.
// A good outcome holds the operation's value and a failed one is taken apart by errorAs, which
// picks the error type, and failureChain, which gives the nested reasons as text. The base URL is
// changed with configure before plainClient is called.
TEST_F(PlainClientTest, EveryOperationSendsItsRequestWithTheKey) {
  for (const auto& operation : plainOperations()) {
    SCOPED_TRACE(operation.name);
    server.answer(operation.method, operation.path, jsonReply(operation.validBody));
    const auto outcome = runTask(operation.run(*plainClient()));
    EXPECT_TRUE(outcome.get());

    // The server keeps the requests of earlier rounds, so the last entry is the one this operation
    // just sent.
    const RecordedRequest& request = server.requests().back();
    EXPECT_EQ(request.method, operation.method);
    EXPECT_EQ(request.path, operation.path);
    EXPECT_EQ(request.queryItems(), operation.query);
    EXPECT_EQ(request.header("authorization"), "Apikey key-5b1e-secret");
    EXPECT_EQ(request.body.toStdString(), operation.requestBody);
    // A GET carries no body, so its content type must read as empty; only the POST rows announce
    // JSON.
    EXPECT_EQ(request.header("content-type"), operation.method == "POST" ? "application/json" : "");
  }
}

TEST_F(PlainClientTest, AnyStatusButOkGivesTheStatusMessageUnlessNotFoundMeansNothing) {
  // 201 stands among the failures on purpose: a success code other than 200 is refused too, even
  // for the POST operations.
  for (const int status : {201, 400, 404, 500}) {
    for (const auto& operation : plainOperations()) {
      SCOPED_TRACE(operation.name + " " + std::to_string(status));
      // The quotes and the "result" key are bait: the message must repeat the text unescaped, and
      // a body that came with a bad status must not be read as an answer.
      const std::string body = R"(oops "quoted" {"result": []})";
      server.answer(operation.method, operation.path,
                    {.status = status, .contentType = "text/plain", .body = body.c_str()});
      const auto outcome = runTask(operation.run(*plainClient()));

      // For the single-item reads a 404 is an answer, not a failure: run gives false because the
      // optional came back empty. Other operations with 404 fall through to the error check below,
      // as do these reads with 201, 400 or 500.
      if (status == 404 && operation.notFoundIsNothing) {
        EXPECT_FALSE(outcome.get());
        continue;
      }
      const auto error = errorAs<api::ApiClientError>(outcome);
      // ASSERT leaves the whole test function, not just this round, which is needed because the
      // next lines dereference error.
      ASSERT_TRUE(error);
      // For getAssessment and 500 the cause starts with: GET /assessments/12 returned status 500.
      // The label comes from the table, since it is not always the request path.
      EXPECT_EQ(error->cause(), operation.label + " returned status " + std::to_string(status) +
                                    " with the following response: \"" + body + "\"");
      EXPECT_STREQ(error->what(), error->cause().c_str());
    }
  }
}

TEST_F(PlainClientTest, AnUnreadableOkBodyGivesTheInvalidResponseMessage) {
  for (const auto& operation : plainOperations()) {
    // The submission accepts whatever an OK reply holds and has no deeplyWrongBody, so these cases
    // do not apply to it.
    if (!operation.readsResult) continue;
    // The bodies go wrong further and further in: no JSON, no object at the top, no "result" key,
    // a "result" of the wrong type, null, and last a good shape with a bad field inside. A null
    // result is an error even for the reads that give nothing on 404.
    const std::vector<std::string> bodies = {"this is not JSON",    "[]",
                                             R"({"results": []})",  R"({"result": "text"})",
                                             R"({"result": null})", operation.deeplyWrongBody};
    for (const auto& body : bodies) {
      SCOPED_TRACE(operation.name + " " + body);
      server.answer(operation.method, operation.path, jsonReply(body));
      const auto outcome = runTask(operation.run(*plainClient()));

      const auto error = errorAs<api::ApiClientError>(outcome);
      ASSERT_TRUE(error);
      EXPECT_EQ(error->cause(), operation.label + " returned invalid response \"" + body + "\"");
      // The reason stays readable in the trace, behind the message.
      EXPECT_NE(failureChain(outcome).find("\ncaused by: "), std::string::npos);
    }
  }
}

TEST_F(PlainClientTest, ABodyNestedTooDeeplyIsAnInvalidResponse) {
  const PlainOperation operation = plainOperations().front();
  // The first row is picked by position, so this guards against a reordered table: an operation
  // that ignores its body would never notice the nesting.
  ASSERT_TRUE(operation.readsResult);
  // Deep enough to exhaust the stack if it were kept.
  const std::string body = R"({"result": )" + std::string(100000, '[') +
                           std::string(100000, ']') + R"(, "b": 1})";
  // The 100000 opening brackets are matched by as many closing ones and a second key follows, so
  // the text is well-formed JSON. What is refused is the depth, and the trace check below pins
  // that reason.
  server.answer(operation.method, operation.path, jsonReply(body));
  const auto outcome = runTask(operation.run(*plainClient()));

  const auto error = errorAs<api::ApiClientError>(outcome);
  ASSERT_TRUE(error);
  // rfind with position 0 tests for a prefix, so the expected text need not repeat a body of more
  // than 200000 characters.
  EXPECT_EQ(error->cause().rfind(operation.label + " returned invalid response", 0), 0u)
      << error->cause();
  EXPECT_NE(failureChain(outcome).find("nests deeper than 64 levels"), std::string::npos)
      << failureChain(outcome);
}

TEST_F(PlainClientTest, TheSubmissionReadsNoBody) {
  const PlainOperation submission = plainOperations()[4];
  // Index 4 depends on the order of the table; the name check stops the test if another row has
  // moved there.
  ASSERT_EQ(submission.name, "submitAssessmentValue");
  server.answer("POST", submission.path, jsonReply("not JSON at all"));
  EXPECT_TRUE(runTask(submission.run(*plainClient())).get());
}

TEST_F(PlainClientTest, TransportFailuresReachTheCallerAsTransportErrors) {
  using Fault = ScriptedReply::Fault;
  for (const auto& operation : plainOperations()) {
    // Each fault breaks the exchange at another moment: in the middle of the body by a reset or a
    // close, or before an answer. None of them may surface as an ApiClientError, which is kept for
    // replies that did arrive.
    for (const auto fault : {Fault::ResetMidBody, Fault::CloseMidBody, Fault::CloseAtOnce}) {
      SCOPED_TRACE(operation.name + " fault " + std::to_string(static_cast<int>(fault)));
      // The body is the valid one, so the failure can only come from the broken connection and not
      // from the content.
      server.answer(operation.method, operation.path,
                    {.body = QByteArray::fromStdString(operation.validBody), .fault = fault});
      const auto outcome = runTask(operation.run(*plainClient()));
      EXPECT_TRUE(errorAs<api::TransportError>(outcome)) << failureChain(outcome);
    }
  }
  // Switched only after the fault loop, which needs the scripted server; from here on connections
  // are refused before a request can be sent.
  configure(kTestApiKey, ScriptedHttpServer::refusingBaseUrl());
  for (const auto& operation : plainOperations()) {
    SCOPED_TRACE(operation.name + " refused");
    const auto outcome = runTask(operation.run(*plainClient()));
    const auto error = errorAs<api::TransportError>(outcome);
    ASSERT_TRUE(error);
    EXPECT_NE(std::string(error->what()).find("refused"), std::string::npos) << error->what();
  }
}

TEST_F(PlainClientTest, UnusableBaseUrlsFailWithTheTransportsOwnError) {
  // An empty address, one without a scheme and one with a scheme other than HTTP must each fail
  // when the operation runs, inside the task.
  for (const std::string base : {"", "no scheme here", "ftp://127.0.0.1:1"}) {
    SCOPED_TRACE(base);
    configure(kTestApiKey, base);
    const auto outcome = runTask(plainOperations()[0].run(*plainClient()));
    EXPECT_TRUE(errorAs<api::TransportError>(outcome)) << failureChain(outcome);
  }
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(PlainClientTest, OnlySchemeHostAndPortOfTheBaseUrlAreUsed) {
  // The path, query and fragment added here must all be dropped. The prefix would show up in the
  // recorded path and debug=1 among the query items.
  configure(kTestApiKey, server.baseUrl() + "/prefix/v9/?debug=1#part");
  const auto operations = plainOperations();
  // Row 0 has no query and row 3 sends user_id=user-42, so a leftover debug=1 is caught both alone
  // and beside a real item.
  for (const auto& operation : {operations[0], operations[3]}) {
    SCOPED_TRACE(operation.name);
    server.answer(operation.method, operation.path, jsonReply(operation.validBody));
    EXPECT_TRUE(runTask(operation.run(*plainClient())).get());
    EXPECT_EQ(server.requests().back().path, operation.path);
    EXPECT_EQ(server.requests().back().queryItems(), operation.query);
  }
}

TEST_F(PlainClientTest, ABodyWithoutCharsetIsReadAsUtf8) {
  struct Case {
    std::string contentType;
    std::string expectedLabel;
  };
  // "Grün" in UTF-8; read as Latin-1 its "ü" would turn into "Ã¼".
  const std::vector<Case> cases = {
      {"application/json", "Grün"},
      {"", "Grün"},
      {"application/json; charset=utf-8", "Grün"},
      {"application/json; charset=\"UTF-8\"", "Grün"},
      {"application/json; charset=unknown-charset", "Grün"},
      {"application/json; charset=ISO-8859-1", "GrÃ¼n"},
  };
  // The bytes sent are the same in each round and only the header differs. A missing or unknown
  // charset falls back to UTF-8, while a known one is obeyed even where it garbles the text: the
  // two bytes of "ü" become two characters.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contentType);
    samples::Json assessment = samples::assessment({.id = 12});
    assessment["label"] = "Grün";
    server.answer("GET", "/api/v1/assessments/12",
                  {.contentType = c.contentType,
                   .body = QByteArray::fromStdString(samples::plainBody(assessment))});
    const auto outcome = runTask(plainClient()->assessmentsResource().getAssessment(12));
    // The label is read through the optional next, so an empty one has to end the test here.
    ASSERT_TRUE(outcome.get().has_value());
    EXPECT_EQ(outcome.get()->label, c.expectedLabel);
  }
}

TEST_F(PlainClientTest, ACompressedAnswerIsReadWhole) {
  // Compressed, this short body is longer than the text itself.
  const std::string text = samples::plainBody(samples::Json::array());
  // qCompress puts a four-byte length before the zlib stream. HTTP's deflate coding is the bare
  // zlib stream, so mid(4) cuts the length off.
  const QByteArray deflated = qCompress(QByteArray::fromStdString(text)).mid(4);
  // Guards the premise of the test: with a longer text the compressed form could become the
  // shorter one, and the case would no longer be covered.
  ASSERT_GT(deflated.size(), static_cast<qsizetype>(text.size()));
  server.answer("GET", "/api/v1/assessments",
                {.body = deflated, .extraHeaders = {{"Content-Encoding", "deflate"}}});
  const auto outcome = runTask(plainClient()->assessmentsResource().getAssessments());
  EXPECT_TRUE(outcome.get().empty());
}

TEST_F(PlainClientTest, MessagesQuoteTheBodyDecodedAsUtf8) {
  // The content type names no charset, so the UTF-8 fallback must hold for error bodies as well as
  // for parsed ones.
  server.answer("GET", "/api/v1/assessments",
                {.status = 503, .contentType = "text/plain", .body = "Dienst gestört"});
  const auto outcome = runTask(plainClient()->assessmentsResource().getAssessments());
  const auto error = errorAs<api::ApiClientError>(outcome);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->cause(),
            "GET /assessments returned status 503 with the following response: \"Dienst gestört\"");
}

}  // namespace
}  // namespace kest::test
