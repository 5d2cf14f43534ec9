// The assessment records: assessments with their answer options, stored answers, and the
// series and categories they are grouped in.
#include "api/records/assessment.h"
#include "api/records/assessments_dimensions.h"
#include "api/records/user_assessment_value.h"
#include "record_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kest::api;
  return kest::fuzz::fuzzRecordReaders<Assessment, AvailableAssessmentValue, UserAssessmentValue,
                                       AssessmentSerie, AssessmentCategory, AssessmentsDimensions>(
      data, size);
}
