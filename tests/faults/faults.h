// The ways a backend can fail the module: each fault is what a loopback server does to every
// request it receives (or, for a refused connection, a base URL on which nothing listens).
#pragma once

#include <string>

#include "module/request_limits.h"
#include "support/scripted_http_server.h"

namespace kest::test {

enum class Fault {
  Refused,       // nothing listens on the port
  ResetMidBody,  // the head and half the body, then a reset
  Status500,
  Status404,
  InvalidJson,   // status 200, a body that is not JSON
  WrongTypes,    // status 200, JSON whose values have the wrong types
  HugeBody,      // status 200, 8 MB of JSON
  Trickle,       // status 200, one byte every 200 ms
  CaptivePortal,      // a 302 to a sign-in page (HTML, status 200) on the same server
  HtmlPage,           // status 200, an HTML page
  CutWithoutLength,   // HTTP/1.0 without a length: half the body, then the connection closes
  GzipCut,            // a gzip body announced whole, half of it sent, then the connection closes
  RedirectElsewhere,  // a 302 to another port, which answers as a healthy backend would
  OverCapUnannounced, // status 200, 5 MB of JSON without a length
  Silent,             // accepts the request and never answers
  LateFirstByte,      // answers well, but only after longer than the first-byte limit
};

// The request limits the matrix runs with: short, so that a silent server's case is quick.
inline constexpr module::RequestLimits kMatrixLimits{.firstByte = std::chrono::milliseconds(1500),
                                                    .betweenBytes = std::chrono::milliseconds(1000)};

inline constexpr Fault kEveryFault[] = {
    Fault::Refused,          Fault::ResetMidBody, Fault::Status500,         Fault::Status404,
    Fault::InvalidJson,      Fault::WrongTypes,   Fault::HugeBody,          Fault::Trickle,
    Fault::CaptivePortal,    Fault::HtmlPage,     Fault::CutWithoutLength,  Fault::GzipCut,
    Fault::RedirectElsewhere, Fault::OverCapUnannounced, Fault::Silent,       Fault::LateFirstByte};

[[nodiscard]] const char* faultName(Fault fault);

// Makes `server` answer every request with `fault`; returns the base URL the module is to use.
// `elsewhere` is the other origin a redirect leads to: it answers every request as a healthy
// backend would, so anything it receives went where it should not.
[[nodiscard]] std::string serveFault(ScriptedHttpServer& server, ScriptedHttpServer& elsewhere,
                                     Fault fault);

}  // namespace kest::test
