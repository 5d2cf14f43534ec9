/*
 * Loads a user's prescribed exercises and works out which exercise comes after or before a given
 * place in them. The two loaders fetch through the repository and become the async holders. The
 * two position families watch the list holder, take its value only when it is fully loaded, and
 * hand it to pure functions that flatten the segments and step one place. The position's index
 * alone steers the step, while the exercise id only helps tell family entries apart.
 */
#include "features/prescriptions/prescriptions_holders.h"

#include "module/module_keys_manager.h"
#include "repositories/repository_holders.h"
#include "util/hash.h"

namespace kest::features::prescriptions {
namespace {

// The pointers refer into `segments`, so they hold only while that vector lives unchanged. Callers
// copy the exercise they pick and let the pointers go.
std::vector<const PrescribedExercise*> flatten(const std::vector<BodySegmentExercise>& segments) {
  std::vector<const PrescribedExercise*> exercises;
  for (const auto& segment : segments)
    for (const auto& exercise : segment.prescribedExercises) exercises.push_back(&exercise);
  return exercises;
}

// The loaded list, or nothing while it loads, reloads or has failed.
const std::vector<BodySegmentExercise>* loadedList(
    const state::LoadState<std::vector<BodySegmentExercise>>& list) {
  // The kind is tested, not just the value, because a loading state can still carry the earlier
  // value and that must not count as loaded.
  return list.kind() == state::LoadState<std::vector<BodySegmentExercise>>::Kind::Data
             ? list.value()
             : nullptr;
}

QCoro::Task<std::vector<BodySegmentExercise>> loadPrescriptions(state::Ref ref) {
  const std::string userId = ref.watch(module::moduleKeysManagerProvider.select(
      [](const module::ModuleKeys& keys) { return keys.userId; }));
  // Read without subscribing, so a new repository alone does not reload the list; only the watched
  // user id does.
  const auto repository = ref.read(repositories::prescriptionsRepositoryProvider);
  co_return co_await repository->getBodySegmentExercises(userId);
}

QCoro::Task<PrescribedExercise> loadPrescribedExercise(state::Ref ref, std::int64_t id) {
  const auto repository = ref.read(repositories::prescriptionsRepositoryProvider);
  co_return co_await repository->getPrescribedExercise(id);
}

}  // namespace

NextPrescription nextPrescriptionOf(const std::vector<BodySegmentExercise>& segments,
                                    std::optional<std::int64_t> index) {
  const auto exercises = flatten(segments);
  const auto n = static_cast<std::int64_t>(exercises.size());
  // For an empty list n is 0, so every index is turned away here and the access below stays in
  // range.
  if (!index || *index < 0 || *index >= n) return {};
  // With three exercises, index 0 gives 1 and index 2 wraps to 0. A single exercise is its own
  // next one.
  const std::int64_t next = *index == n - 1 ? 0 : *index + 1;
  return {next, *exercises[static_cast<std::size_t>(next)]};
}

PreviousPrescription previousPrescriptionOf(const std::vector<BodySegmentExercise>& segments,
                                            std::optional<std::int64_t> index) {
  const auto exercises = flatten(segments);
  const auto n = static_cast<std::int64_t>(exercises.size());
  // Index 0 is turned away too, as there is no wrap backwards: with three exercises, index 2 gives
  // 1, and index 0 gives nothing.
  if (!index || *index <= 0 || *index >= n) return {};
  const std::int64_t previous = *index - 1;
  return {previous, *exercises[static_cast<std::size_t>(previous)]};
}

const state::Holder<state::LoadState<std::vector<BodySegmentExercise>>> prescriptionsProvider =
    state::asyncComputed<std::vector<BodySegmentExercise>>("prescriptionsProvider",
                                                           &loadPrescriptions);

const state::Family<state::Holder<state::LoadState<PrescribedExercise>>, std::int64_t>
    getPrescribedExerciseProvider = state::asyncComputedFamily<PrescribedExercise, std::int64_t>(
        "getPrescribedExerciseProvider", &loadPrescribedExercise);

const state::Family<state::Holder<NextPrescription>, PrescriptionPosition>
    nextPrescriptionProvider = state::computedFamily<NextPrescription, PrescriptionPosition>(
        "nextPrescriptionProvider",
        [](state::Ref ref, const PrescriptionPosition& position) -> NextPrescription {
          // Kept in a local because `segments` points into it; calling loadedList on a temporary
          // would leave that pointer dangling.
          const auto list = ref.watch(prescriptionsProvider);
          const auto* segments = loadedList(list);
          return segments ? nextPrescriptionOf(*segments, position.index) : NextPrescription{};
        });

const state::Family<state::Holder<PreviousPrescription>, PrescriptionPosition>
    previousPrescriptionProvider = state::computedFamily<PreviousPrescription, PrescriptionPosition>(
        "previousPrescriptionProvider",
        [](state::Ref ref, const PrescriptionPosition& position) -> PreviousPrescription {
          const auto list = ref.watch(prescriptionsProvider);
          const auto* segments = loadedList(list);
          return segments ? previousPrescriptionOf(*segments, position.index)
                          : PreviousPrescription{};
        });

}  // namespace kest::features::prescriptions

std::size_t std::hash<kest::features::prescriptions::PrescriptionPosition>::operator()(
    const kest::features::prescriptions::PrescriptionPosition& value) const {
  // Covers the same two fields that the defaulted equality compares, so equal positions hash
  // alike. Change both together when a field is added.
  return kest::util::hashAll(value.prescribedExerciseId, value.index);
}
