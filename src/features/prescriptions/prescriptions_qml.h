// The holders and operations this feature's pages reach by name:
//   "prescriptions"        the body segments with their exercises (records in their JSON form)
//   "prescribedExercise"   one exercise; argument: its id
//   "prescriptions.next" / "prescriptions.previous"  (prescribedExerciseId, index or null):
//       read once, {nextIndex, nextPrescribedExercise} / {previousIndex, previousPrescribedExercise},
//       both null when there is none
#pragma once

#include <cstdint>
#include <optional>

#include <QVariant>

#include "features/prescriptions/prescriptions_holders.h"
#include "ui/qml_holders.h"

namespace kest::features::prescriptions {

[[nodiscard]] QVariant toQml(const NextPrescription& next);
[[nodiscard]] QVariant toQml(const PreviousPrescription& previous);

// A position handed over from QML: null, undefined or a non-number mean no index.
[[nodiscard]] std::optional<std::int64_t> indexFromQml(const QVariant& value);

void registerQmlHolders(ui::QmlHolders& holders);

}  // namespace kest::features::prescriptions
