// The ways a backend can fail the module: each fault is what a loopback server does to every
// request it receives (or, for a refused connection, a base URL on which nothing listens).
#pragma once

#include <string>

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
};

inline constexpr Fault kEveryFault[] = {Fault::Refused,   Fault::ResetMidBody, Fault::Status500,
                                        Fault::Status404, Fault::InvalidJson,  Fault::WrongTypes,
                                        Fault::HugeBody,  Fault::Trickle};

[[nodiscard]] const char* faultName(Fault fault);

// Makes `server` answer every request with `fault`; returns the base URL the module is to use.
[[nodiscard]] std::string serveFault(ScriptedHttpServer& server, Fault fault);

}  // namespace kest::test
