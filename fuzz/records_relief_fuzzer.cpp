// The relief records: one step of the relief flow and the page it leads to.
#include "api/records/relief_records.h"
#include "record_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kest::api;
  return kest::fuzz::fuzzRecordReaders<ReliefResponse, Page>(data, size);
}
