// The host's configuration as arbitrary text, sent the way a host sends it: as the string
// argument of a "getResult" call, encoded by the method codec and delivered to a module instance.
#include <cstddef>
#include <cstdint>
#include <string>

#include "channel/method_codec.h"
#include "host_message_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string configuration(reinterpret_cast<const char*>(data), size);
  kest::fuzz::checkHostMessage(kest::channel::encodeMethodCall("getResult", configuration));
  return 0;
}
