/*
 * Translates between the feature's C++ states and the values QML pages handle, and registers both
 * directions by name. Outward, toQml turns states into maps and lists. Inward, page arguments
 * become ids, answers or whole assessments, and the actions pass them to a controller that is
 * already shown. Actions return an empty value; their effect reaches the page through the holder
 * it watches.
 */
#include "features/assessments/assessments_qml.h"

#include <cmath>
#include <limits>

#include <QJSValue>
#include <QVariantList>
#include <QVariantMap>

#include "features/assessments/assessments_holders.h"
#include "module/module_keys_manager.h"
#include "theme/list_text.h"

namespace kest::features::assessments {
namespace {

// A variant holding nullptr reaches JavaScript as null, whereas an empty QVariant would arrive as
// undefined.
QVariant idOrNull(const std::optional<std::int64_t>& id) {
  return id ? QVariant::fromValue(*id) : QVariant::fromValue(nullptr);
}

QVariant categoriesToQml(const std::vector<AssessmentCategory>& categories) {
  QVariantList list;
  for (const auto& category : categories) list.append(toQml(category));
  return list;
}

// JavaScript numbers arrive as reals: whole ones are integers again, as the JSON readers expect.
api::Json jsonFromQml(const QVariant& value) {
  // A value may come still wrapped by the JavaScript engine; it is unwrapped first so that the
  // switch sees the type inside.
  if (value.metaType() == QMetaType::fromType<QJSValue>())
    return jsonFromQml(value.value<QJSValue>().toVariant());
  switch (value.metaType().id()) {
    case QMetaType::UnknownType:
    // An undefined value and an explicit null both become JSON null.
    case QMetaType::Nullptr:
      return nullptr;
    case QMetaType::Bool:
      return value.toBool();
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
      return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
      const double number = value.toDouble();
      // 3.0 becomes the integer 3 and 2.5 stays a real. NaN fails the first test because it equals
      // nothing, and infinity fails the second. The bound lies below 2^53, where doubles still
      // hold every integer exactly, and well within 64 bits, so the cast is defined.
      if (std::trunc(number) == number && std::abs(number) < 9.0e15)
        return static_cast<std::int64_t>(number);
      return number;
    }
    case QMetaType::QString:
      return value.toString().toStdString();
    case QMetaType::QVariantList: {
      api::Json array = api::Json::array();
      for (const QVariant& item : value.toList()) array.push_back(jsonFromQml(item));
      return array;
    }
    case QMetaType::QVariantMap: {
      api::Json object = api::Json::object();
      // The map is held in a local so that begin and end come from the same object; calling toMap
      // for each would give iterators of two different temporaries.
      const QVariantMap map = value.toMap();
      for (auto it = map.begin(); it != map.end(); ++it)
        object[it.key().toStdString()] = jsonFromQml(it.value());
      return object;
    }
    // Types with no case above, such as dates, turn into null instead of raising an error.
    default:
      return nullptr;
  }
}

// Null and undefined both mean no answer, which the series' addAnswer ignores. Other values are
// taken as text, so a page may pass the number 3 and \"3\" is stored.
std::optional<std::string> answerFromQml(const QVariant& value) {
  if (value.isNull() || !value.isValid()) return std::nullopt;
  return value.toString().toStdString();
}

QVariant piecesOf(const AssessmentInputState& state, const std::string& sideWord) {
  const auto& assessment = state.assessment;
  // An assessment without a question text shows its label instead. Both choices are existing
  // strings of the same type, so the reference binds to one of them without a copy.
  const std::string& question =
      assessment.assessmentQuestion.empty() ? assessment.label : assessment.assessmentQuestion;
  QVariantList pieces;
  for (const auto& piece : theme::generateListText(sideWord, assessment.isBilateral, question))
    pieces.append(QVariantMap{{"text", QString::fromStdString(piece.text).toHtmlEscaped()},
                              {"side", piece.style == theme::PieceStyle::Side}});
  return pieces;
}

// Runs `act` on the controller of a page that shows it; a call for a controller no page holds,
// or whose build failed, changes nothing.
template <class Holder, class F>
void onShown(state::Container& c, const Holder& holder, F act) {
  if (!c.exists(holder) || !c.element(holder).current()) return;
  act(*c.controller(holder));
}

std::int64_t idFromQml(const QVariant& value) {
  // Whole numbers from JavaScript convert directly, 12.0 to 12. A value that cannot be converted,
  // including a missing argument, gives 0.
  return value.toLongLong();
}

}  // namespace

QVariant toQml(const AssessmentInfo& row) {
  // fromValue stores the 64-bit fields under their exact type. std::int64_t is long on some
  // platforms, for which QVariant has no constructor of its own; this is also why jsonFromQml
  // accepts Long beside LongLong.
  return QVariantMap{{"id", QVariant::fromValue(row.id)},
                     {"name", QString::fromStdString(row.name)},
                     {"order", QVariant::fromValue(row.order)},
                     {"description", QString::fromStdString(row.description)},
                     {"thumbnailUrl", QString::fromStdString(row.thumbnailUrl)},
                     {"isComplete", row.isComplete},
                     {"serieId", idOrNull(row.serieId)},
                     {"assessmentId", idOrNull(row.assessmentId)}};
}

QVariant toQml(const AssessmentCategory& category) {
  QVariantList rows;
  for (const auto& row : category.assessmentInfos) rows.append(toQml(row));
  return QVariantMap{{"id", QVariant::fromValue(category.id)},
                     {"name", QString::fromStdString(category.name)},
                     {"order", QVariant::fromValue(category.order)},
                     {"assessmentInfos", rows}};
}

QVariant toQml(const AssessmentsCounter& counter) {
  return QVariantMap{{"completed", counter.completed}, {"total", counter.total}};
}

QVariant toQml(const AssessmentSeriesState& state) {
  QVariantMap answers;
  for (const auto& [key, value] : state.answers)
    answers.insert(QString::fromStdString(key), QString::fromStdString(value));
  // The button text follows the position, while proceed follows the number of answers. They agree
  // when the question ids differ: moving on needs an answer and going back removes one, so the
  // count cannot be complete before the last question.
  const bool last = state.currentNumberQuestion == state.totalQuestions;
  return QVariantMap{{"assessmentInfo", toQml(state.assessmentInfo)},
                     {"currentAssessment", ui::toQml(state.currentAssessment)},
                     {"totalQuestions", state.totalQuestions},
                     {"currentNumberQuestion", state.currentNumberQuestion},
                     {"answers", answers},
                     {"currentAnswerQuestion", QString::fromStdString(state.currentAnswerQuestion)},
                     {"assessmentsSerie", ui::toQml(state.assessmentsSerie)},
                     {"status", QString::fromStdString(nameOf(state.status))},
                     {"isValid", state.isValid()},
                     {"actionText", last ? QStringLiteral("Complete") : QStringLiteral("Continue")}};
}

QVariant toQml(const AssessmentInputState& state) {
  // Worked out once, so the button text, the control and the side word inside the question pieces
  // all belong to the same state.
  const AssessmentInputLabels labels = labelsOf(state);
  QVariantList answers;
  for (const auto& answer : state.answers) answers.append(QString::fromStdString(answer));
  return QVariantMap{{"assessment", ui::toQml(state.assessment)},
                     {"answers", answers},
                     {"answer", QString::fromStdString(state.answer)},
                     {"status", QString::fromStdString(nameOf(state.status))},
                     {"isValid", state.isValid()},
                     {"mapValues", ui::toQml(state.mapValues())},
                     {"actionText", QString::fromStdString(labels.actionText)},
                     {"controlKey", QString::fromStdString(labels.controlKey)},
                     {"sideWord", QString::fromStdString(labels.sideWord)},
                     {"questionPieces", piecesOf(state, labels.sideWord)}};
}

// The reverse of handing an assessment to a page: the object is turned into JSON and read by the
// record's own reader, so a page must pass back the fields that reader needs.
std::optional<api::Assessment> assessmentFromQml(const QVariant& value) {
  const api::Json json = jsonFromQml(value);
  // Null, undefined, numbers and lists end here, before the record reader is tried.
  if (!json.is_object()) return std::nullopt;
  try {
    // Any exception from the reader is caught below and becomes none, so a malformed object from a
    // page does not throw into the QML call.
    return api::Assessment::fromJson(json);
  } catch (...) {
    return std::nullopt;
  }
}

void registerQmlHolders(ui::QmlHolders& holders) {
  holders.add("assessments", ui::bindHolder(assessmentsProvider, &categoriesToQml));
  // toQml is overloaded here, so a lambda with a typed parameter picks the right one; the bare
  // name would be ambiguous.
  holders.add("assessmentsCounter",
              ui::bindHolder(assessmentsCounterProvider,
                             [](const AssessmentsCounter& c) { return toQml(c); }));
  holders.add("nextAssessmentId",
              ui::bindFamily(nextAssessmentIdProvider, std::function(&idFromQml),
                             [](const std::optional<std::int64_t>& id) { return idOrNull(id); }));
  holders.add("assessment", ui::bindFamily(getAssessmentProvider, std::function(&idFromQml),
                                           [](const api::Assessment& a) { return ui::toQml(a); }));
  holders.add("assessmentSeries",
              ui::bindFamily(assessmentSeriesProvider, std::function(&idFromQml),
                             [](const AssessmentSeriesState& s) { return toQml(s); }));

  // value() throws when the argument is no assessment. The holder registered below therefore
  // checks the argument first and calls this binding only when the conversion succeeds.
  const auto input = ui::bindFamily(
      assessmentInputProvider,
      std::function([](const QVariant& v) { return assessmentFromQml(v).value(); }),
      [](const AssessmentInputState& s) { return toQml(s); });
  holders.add("assessmentInput", [input](state::Container& c, const QVariant& argument,
                                         const ui::QmlSink& sink) {
    // Until the page has its assessment there is nothing to answer.
    if (!assessmentFromQml(argument)) {
      // The page gets one report in the loading form and an empty subscription, since no holder
      // has been chosen that could send updates.
      sink({true, false, {}, {}, {}});
      return state::Subscription();
    }
    return input(c, argument, sink);
  });

  holders.addAction("assessments.countStarted", [](state::Container& c, const QVariantList&) {
    // Called without onShown, so it does not depend on a page already holding this controller.
    c.controller(module::usageDataManagerProvider)->incrementAssessmentsStarted();
    return QVariant();
  });
  // a.value(n) yields an empty variant when the page passed too few arguments. A missing answer
  // therefore changes nothing, and a missing series id is looked up as 0.
  holders.addAction("assessmentSeries.addAnswer", [](state::Container& c, const QVariantList& a) {
    onShown(c, assessmentSeriesProvider(idFromQml(a.value(0))),
            [&](AssessmentSeries& series) { series.addAnswer(answerFromQml(a.value(1))); });
    return QVariant();
  });
  holders.addAction("assessmentSeries.previous", [](state::Container& c, const QVariantList& a) {
    onShown(c, assessmentSeriesProvider(idFromQml(a.value(0))),
            [](AssessmentSeries& series) { series.setPreviousAssessment(); });
    return QVariant();
  });
  holders.addAction("assessmentSeries.proceed", [](state::Container& c, const QVariantList& a) {
    onShown(c, assessmentSeriesProvider(idFromQml(a.value(0))),
            [](AssessmentSeries& series) { series.proceed(); });
    return QVariant();
  });
  // The rebuilt assessment itself is the key of the family, so the page must pass the same object
  // it bound \"assessmentInput\" with; a differing one names another holder, and onShown then does
  // nothing if that one is not held.
  holders.addAction("assessmentInput.addAnswer", [](state::Container& c, const QVariantList& a) {
    if (const auto assessment = assessmentFromQml(a.value(0)))
      onShown(c, assessmentInputProvider(*assessment),
              [&](AssessmentInput& input) { input.addAnswer(answerFromQml(a.value(1))); });
    return QVariant();
  });
  holders.addAction("assessmentInput.confirm", [](state::Container& c, const QVariantList& a) {
    // While the page has no assessment yet the conversion gives none and the tap is ignored,
    // matching the loading form of the holder.
    if (const auto assessment = assessmentFromQml(a.value(0)))
      onShown(c, assessmentInputProvider(*assessment),
              [](AssessmentInput& input) { (void)input.confirmAnswer(); });
    return QVariant();
  });
}

}  // namespace kest::features::assessments
