// The demo backend's fixtures with long lists, written to a folder of their own for a backend
// server started inside the scrolling benchmark: the demo user's assessment list made as long as
// asked (copies of one quick check under new ids) and prescriptions in as many body segments.
#pragma once

#include <QString>

namespace kest::bench {

// Copies the fixtures of `from` into `to`, adding `extraAssessments` quick checks and replacing
// the default body segments by `segments` segments. False when a file cannot be read or written.
bool writeLongListFixtures(const QString& from, const QString& to, int extraAssessments,
                           int segments);

}  // namespace kest::bench
