/*
 * Exposes the relief flow to QML as a holder keyed by relief id and an action that advances it.
 * The action only starts a step; its result reaches the page through the holder's state, reduced
 * to a screen name and a page id.
 */
#include "features/relief/relief_qml.h"

#include <QVariantMap>

namespace kest::features::relief {
namespace {

// An id that is missing or cannot be converted becomes 0.
std::int64_t reliefIdFromQml(const QVariant& value) {
  return value.toLongLong();
}

}  // namespace

QVariant toQml(const api::ReliefResponse& response) {
  return QVariantMap{
      {"screen", QString::fromUtf8(reliefScreenOf(response))},
      {"pageId", response.page ? QVariant::fromValue(response.page->id)
                               : QVariant::fromValue(nullptr)}};
}

// A value with no text form, such as a nested map, becomes an empty string under its key.
Answers answersFromQml(const QVariantMap& answers) {
  Answers converted;
  for (auto it = answers.cbegin(); it != answers.cend(); ++it)
    converted[it.key().toStdString()] = it.value().toString().toStdString();
  return converted;
}

void registerQmlHolders(ui::QmlHolders& holders) {
  holders.add("reliefFlow",
              ui::bindFamily(reliefFlowControllerProvider,
                             std::function<std::int64_t(const QVariant&)>(&reliefIdFromQml),
                             [](const api::ReliefResponse& r) { return toQml(r); }));
  holders.addAction("relief.fetchNextPage", [](state::Container& c, const QVariantList& args) {
    // Stays unset when the page passes nothing, null or something that is not a map; the step then
    // posts just the answers collected earlier. Dropping the task below loses no request failure,
    // because fetchNextPage stores it in the state.
    std::optional<Answers> answers;
    if (args.size() > 1 && args.at(1).canConvert<QVariantMap>() && !args.at(1).isNull())
      answers = answersFromQml(args.at(1).toMap());
    // The step runs on by itself; the page follows it through "reliefFlow".
    (void)c.controller(reliefFlowControllerProvider(reliefIdFromQml(args.value(0))))
        ->fetchNextPage(std::move(answers));
    return QVariant();
  });
}

}  // namespace kest::features::relief
