// Checks that the fixture files hold together (unique ids, references that resolve), so a broken
// fixture stops the server at start rather than failing one request later.
#pragma once

#include "backend/fixtures.h"

namespace kest::backend {

// Throws FixtureError naming the file and the first problem found.
void checkFixtures(const Fixtures& fixtures);

}  // namespace kest::backend
