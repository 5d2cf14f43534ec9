// The prescription records: body segments with their prescribed exercises and form tips.
#include "api/records/prescription_records.h"
#include "record_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kest::api::prescription;
  return kest::fuzz::fuzzRecordReaders<BodySegmentExercise, PrescribedExercise, ExerciseCue>(data,
                                                                                              size);
}
