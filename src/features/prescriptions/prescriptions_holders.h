// The prescription list, one prescribed exercise by id, and the exercise that comes next or
// before a position in the list flattened across body segments (all of the first segment, then
// the second, in the backend's order). Past the last comes the first; before the first, nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "api/records/prescription_records.h"
#include "state/container.h"

namespace kest::features::prescriptions {

using api::prescription::BodySegmentExercise;
using api::prescription::PrescribedExercise;

// An exercise's place in the flattened list; no index when it was not opened from the list.
struct PrescriptionPosition {
  std::int64_t prescribedExerciseId = 0;  // part of the key only; the index decides
  std::optional<std::int64_t> index;

  bool operator==(const PrescriptionPosition&) const = default;
};

// Both set, or both absent.
struct NextPrescription {
  std::optional<std::int64_t> nextIndex;
  std::optional<PrescribedExercise> nextPrescribedExercise;

  bool operator==(const NextPrescription&) const = default;
};

struct PreviousPrescription {
  std::optional<std::int64_t> previousIndex;
  std::optional<PrescribedExercise> previousPrescribedExercise;

  bool operator==(const PreviousPrescription&) const = default;
};

// An index outside the list (possible only after the list changed) has neither.
[[nodiscard]] NextPrescription nextPrescriptionOf(const std::vector<BodySegmentExercise>& segments,
                                                  std::optional<std::int64_t> index);
[[nodiscard]] PreviousPrescription previousPrescriptionOf(
    const std::vector<BodySegmentExercise>& segments, std::optional<std::int64_t> index);

// The user's body segments with something prescribed; reloads only when the user id changes.
extern const state::Holder<state::LoadState<std::vector<BodySegmentExercise>>>
    prescriptionsProvider;

// One prescribed exercise by its id.
extern const state::Family<state::Holder<state::LoadState<PrescribedExercise>>, std::int64_t>
    getPrescribedExerciseProvider;

// Neither while the list is not loaded (loading, reloading or failed).
extern const state::Family<state::Holder<NextPrescription>, PrescriptionPosition>
    nextPrescriptionProvider;
extern const state::Family<state::Holder<PreviousPrescription>, PrescriptionPosition>
    previousPrescriptionProvider;

}  // namespace kest::features::prescriptions

template <>
struct std::hash<kest::features::prescriptions::PrescriptionPosition> {
  std::size_t operator()(const kest::features::prescriptions::PrescriptionPosition& value) const;
};
