// The failures of the assessments repository, one per operation.
#pragma once

#include "repositories/repository_failure.h"

namespace kest::repositories {

struct GetAssessmentFailure : RepositoryFailure {
  GetAssessmentFailure() : RepositoryFailure("GetAssessmentFailure") {}
};

struct GetAssessmentsFailure : RepositoryFailure {
  GetAssessmentsFailure() : RepositoryFailure("GetAssessmentsFailure") {}
};

struct GetAssessmentCategoriesFailure : RepositoryFailure {
  GetAssessmentCategoriesFailure() : RepositoryFailure("GetAssessmentCategoriesFailure") {}
};

// The failure of a submission.
struct SubmitAssessmentValue : RepositoryFailure {
  SubmitAssessmentValue() : RepositoryFailure("SubmitAssessmentValue") {}
};

}  // namespace kest::repositories
