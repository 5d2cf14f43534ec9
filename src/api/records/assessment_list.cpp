/*
 * Supplies the equality of list rows and the hashes of rows and categories. Row equality and row
 * hash name the same eight fields, which keeps equal rows hashing equally.
 */
#include "api/records/assessment_list.h"

#include <tuple>

#include "util/hash.h"

namespace kest::api::assessments_repository {
namespace {

// A tuple of references, so comparing two rows copies no strings. A field added here belongs in
// the row hash below as well.
auto identity(const AssessmentInfo& i) {
  return std::tie(i.id, i.name, i.order, i.description, i.thumbnailUrl, i.isComplete, i.serieId,
                  i.assessmentId);
}

}  // namespace

bool AssessmentInfo::operator==(const AssessmentInfo& other) const {
  return identity(*this) == identity(other);
}

}  // namespace kest::api::assessments_repository

std::size_t std::hash<kest::api::assessments_repository::AssessmentInfo>::operator()(
    const kest::api::assessments_repository::AssessmentInfo& i) const {
  return kest::util::hashAll(i.id, i.name, i.order, i.description, i.thumbnailUrl, i.isComplete,
                             i.serieId, i.assessmentId);
}

std::size_t std::hash<kest::api::assessments_repository::AssessmentCategory>::operator()(
    const kest::api::assessments_repository::AssessmentCategory& c) const {
  return kest::util::hashAll(c.id, c.name, c.order, c.assessmentInfos);
}
