// The first clip a process fetches over HTTP comes about half a second late (the media back end
// sets up its HTTP source once, longer in a sanitizer build); a recording that times clips plays
// one silently first, so that the timing it judges is the steady one whichever test runs first.
#pragma once

#include <QUrl>

namespace kest::test::sound {

// Plays `clip` at volume 0 to its end (at most 5 s).
void warmUpMediaBackEnd(const QUrl& clip);

}  // namespace kest::test::sound
