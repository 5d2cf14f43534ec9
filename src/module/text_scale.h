// The text scale the user chose in the system's settings, as the host tells it: every text role
// is drawn at its size times this factor.
#pragma once

#include "state/container.h"

namespace kest::module {

// The host's factor when it is a positive finite number, otherwise 1.
[[nodiscard]] double textScaleFrom(double hostFactor);

// Given by the composition root from the platform; 1 when nothing gives it.
extern const state::Holder<double> textScaleProvider;

}  // namespace kest::module
