// The health score records: the body segments flagged for the user.
#include "api/records/health_score_records.h"
#include "record_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kest::api::health_score;
  return kest::fuzz::fuzzRecordReaders<UserBodyFlag>(data, size);
}
