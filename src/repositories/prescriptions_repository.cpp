/*
 * Fetches prescribed exercises through the client and tidies the answers before the caller sees
 * them: a missing exercise becomes a failure, and body segments with nothing prescribed are
 * dropped. Both steps run inside translateClientErrors, which gives each operation its own failure
 * kind.
 */
#include "repositories/prescriptions_repository.h"

#include <algorithm>

#include "api/prescriptions_resource.h"
#include "repositories/prescriptions_failures.h"

namespace kest::repositories {

using api::KestApi;
using api::prescription::BodySegmentExercise;
using api::prescription::PrescribedExercise;

namespace {

// Takes the client by shared_ptr, so it outlives a repository that is replaced meanwhile.
QCoro::Task<PrescribedExercise> existingExercise(std::shared_ptr<KestApi> api, std::int64_t id) {
  std::optional<PrescribedExercise> exercise =
      co_await api->prescriptionsResource().getPrescribedExercise(id);
  // Thrown as the final failure kind already, so the surrounding translation leaves it alone and
  // nothing is nested in it.
  if (!exercise) throw GetPrescribedExerciseFailure();
  co_return std::move(*exercise);
}

QCoro::Task<std::vector<BodySegmentExercise>> segmentsWithExercises(
    QCoro::Task<std::vector<BodySegmentExercise>> request) {
  // A task can be moved but not copied, so it is awaited as an rvalue. An error from the request
  // surfaces here and skips the filtering.
  std::vector<BodySegmentExercise> segments = co_await std::move(request);
  // erase_if keeps the order of what remains: segments with 2, 0 and 1 exercises leave the first
  // and third. If all are empty the result is an empty list, not a failure.
  std::erase_if(segments, [](const BodySegmentExercise& segment) {
    return segment.prescribedExercises.empty();
  });
  co_return segments;
}

}  // namespace

QCoro::Task<PrescribedExercise> PrescriptionsRepository::getPrescribedExercise(
    std::int64_t id) const {
  return translateClientErrors<GetPrescribedExerciseFailure>(existingExercise(api_, id));
}

QCoro::Task<std::vector<BodySegmentExercise>> PrescriptionsRepository::getBodySegmentExercises(
    const std::string& userId) const {
  return translateClientErrors<GetBodySegmentExercisesFailure>(
      segmentsWithExercises(api_->prescriptionsResource().getBodySegmentExercises(userId)));
}

}  // namespace kest::repositories
