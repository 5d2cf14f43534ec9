// The holders and operations this feature's pages reach by name:
//   "reliefFlow"              the flow of a relief id (argument): {screen, pageId}, where screen
//                             is one of reliefScreenOf's names and pageId the page's id or null
//   "relief.fetchNextPage"    (reliefId, answers or nothing): the next step of the flow
#pragma once

#include <QVariant>

#include "features/relief/relief_flow_controller.h"
#include "ui/qml_holders.h"

namespace kest::features::relief {

[[nodiscard]] QVariant toQml(const api::ReliefResponse& response);

// An answer map from a page, keys and values turned into text (a number 3 becomes "3").
[[nodiscard]] Answers answersFromQml(const QVariantMap& answers);

void registerQmlHolders(ui::QmlHolders& holders);

}  // namespace kest::features::relief
