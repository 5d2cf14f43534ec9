// Arbitrary bytes delivered on the module's channel, as a host (or a broken one) may send them.
#include <cstddef>
#include <cstdint>

#include "host_message_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kest::fuzz::checkHostMessage(kest::channel::Bytes(data, data + size));
  return 0;
}
