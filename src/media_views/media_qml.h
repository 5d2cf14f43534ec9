// The holders and operations the media views reach by name: the two sets of audio switches.
#pragma once

#include "ui/qml_holders.h"

namespace kest::media_views {

void registerQmlHolders(ui::QmlHolders& holders);

}  // namespace kest::media_views
