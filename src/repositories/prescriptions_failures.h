// The failures of the prescriptions repository, one per operation.
#pragma once

#include "repositories/repository_failure.h"

namespace kest::repositories {

struct GetPrescribedExerciseFailure : RepositoryFailure {
  GetPrescribedExerciseFailure() : RepositoryFailure("GetPrescribedExerciseFailure") {}
};

struct GetBodySegmentExercisesFailure : RepositoryFailure {
  GetBodySegmentExercisesFailure() : RepositoryFailure("GetBodySegmentExercisesFailure") {}
};

}  // namespace kest::repositories
