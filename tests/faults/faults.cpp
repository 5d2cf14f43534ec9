#include "faults.h"

namespace kest::test {
namespace {

// A "result" that both envelopes accept, holding a list where single records and the relief
// answer are objects, and, for the list readers, an element whose ids are strings and whose
// lists are numbers.
constexpr char kWrongTypes[] =
    R"({"success": true, "result": [{"id": "1", "name": 2, "title": 3, "assessments": 4,)"
    R"( "exercises": 5, "workout_blocks": "none", "movement_health_score": "high"}]})";

// A reply long enough that half of it is a real part of a body.
QByteArray paddedJson() {
  return R"({"success": true, "result": [)" + QByteArray(2000, ' ') + "]}";
}

// 8 MB of JSON (thousands of times a real answer): a "result" that is one long string.
QByteArray hugeJson() {
  return R"({"success": true, "result": ")" + QByteArray(8 * 1024 * 1024, 'x') + "\"}";
}

constexpr char kSignInPage[] =
    "<!DOCTYPE html><html><body><form>Sign in to use this network</form></body></html>";

ScriptedReply replyFor(Fault fault, const ScriptedHttpServer& server,
                       const ScriptedHttpServer& elsewhere) {
  using Cut = ScriptedReply::Fault;
  switch (fault) {
    case Fault::ResetMidBody:
      return {.body = paddedJson(), .fault = ScriptedReply::Fault::ResetMidBody};
    case Fault::Status500:
      return jsonReply(R"({"success": false, "error": "internal failure"})", 500);
    case Fault::Status404:
      return jsonReply(R"({"success": false, "error": "not found"})", 404);
    case Fault::InvalidJson:
      return jsonReply(R"({"success": true, "result": [{"id": 1,)");
    case Fault::WrongTypes:
      return jsonReply(kWrongTypes);
    case Fault::HugeBody:
      return {.body = hugeJson()};
    case Fault::Trickle:
      return {.body = R"({"success": true, "result": []})",
              .fault = ScriptedReply::Fault::Trickle};
    case Fault::CaptivePortal:
      return redirectReply(server.baseUrl() + "/portal");
    case Fault::HtmlPage:
      return {.contentType = "text/html", .body = kSignInPage};
    case Fault::CutWithoutLength:
      return {.body = paddedJson(), .fault = Cut::CloseMidBody, .announceLength = false};
    case Fault::GzipCut:
      return {.body = gzipped(paddedJson()),
              .fault = Cut::CloseMidBody,
              .extraHeaders = {{"Content-Encoding", "gzip"}}};
    case Fault::RedirectElsewhere:
      return redirectReply(elsewhere.baseUrl() + "/api/v1/stolen");
    case Fault::OverCapUnannounced:
      return {.body = R"({"success": true, "result": ")" + QByteArray(5 * 1024 * 1024, 'x') + "\"}",
              .announceLength = false};
    case Fault::Silent:
      return {.body = R"({"success": true, "result": []})", .fault = Cut::Silent};
    case Fault::LateFirstByte:
      return {.body = R"({"success": true, "result": []})",
              .delayMs = int(kMatrixLimits.firstByte.count()) * 2};
    case Fault::Refused:
      break;
  }
  return {};
}

}  // namespace

const char* faultName(Fault fault) {
  switch (fault) {
    case Fault::Refused: return "refused";
    case Fault::ResetMidBody: return "resetMidBody";
    case Fault::Status500: return "status500";
    case Fault::Status404: return "status404";
    case Fault::InvalidJson: return "invalidJson";
    case Fault::WrongTypes: return "wrongTypes";
    case Fault::HugeBody: return "hugeBody";
    case Fault::Trickle: return "trickle";
    case Fault::CaptivePortal: return "captivePortal";
    case Fault::HtmlPage: return "htmlPage";
    case Fault::CutWithoutLength: return "cutWithoutLength";
    case Fault::GzipCut: return "gzipCut";
    case Fault::RedirectElsewhere: return "redirectElsewhere";
    case Fault::OverCapUnannounced: return "overCapUnannounced";
    case Fault::Silent: return "silent";
    case Fault::LateFirstByte: return "lateFirstByte";
  }
  return "";
}

std::string serveFault(ScriptedHttpServer& server, ScriptedHttpServer& elsewhere, Fault fault) {
  if (fault == Fault::Refused) return ScriptedHttpServer::refusingBaseUrl();
  elsewhere.answerAnyOther(jsonReply(R"({"success": true, "result": []})"));
  server.answer("GET", "/portal", {.contentType = "text/html", .body = kSignInPage});
  server.answerAnyOther(replyFor(fault, server, elsewhere));
  return server.baseUrl();
}

}  // namespace kest::test
