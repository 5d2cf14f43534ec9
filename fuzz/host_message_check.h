// The invariant of the module's intake: whatever bytes the host sends on the channel, the reply
// says what happened to the module keys, and a refused message leaves them as they were.
#pragma once

#include "channel/bytes.h"

namespace kest::fuzz {

// Delivers `message` to a fresh module instance that already holds a configuration and some
// counted usage, then checks the reply, the keys and the counters against what the message is:
// - bytes that are no method call: a "malformed-call" error reply, keys and counters unchanged;
// - a method other than "getResult": a null success reply, keys and counters unchanged;
// - "getResult": the counters start again; a string that readConfiguration accepts merges into
//   the keys with a null success reply, anything else gets an error reply and changes no key.
// A broken expectation aborts (see fuzz_check.h).
void checkHostMessage(const channel::Bytes& message);

}  // namespace kest::fuzz
