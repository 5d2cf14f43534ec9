#include "features/assessments/assessments_qml.h"

#include <cmath>

#include "features/assessments/assessments_holders.h"
#include "module/module_keys_manager.h"

namespace kest::features::assessments {
namespace {

// What a watch keeps of its holder: the value's page form, or the empty form while there is none.
template <class Value>
auto keep(Value& kept) {
  return [&kept](const auto* state) { kept = state ? valueOf(*state) : Value{}; };
}

}  // namespace

state::Subscription AssessmentsWatch::subscribe(state::Container& container) {
  return watch(container, assessmentsProvider, keep(value_));
}

state::Subscription AssessmentsCounterWatch::subscribe(state::Container& container) {
  return watch(container, assessmentsCounterProvider, keep(value_));
}

void AssessmentIdWatch::setAssessmentId(double assessmentId) {
  if (assessmentId_ == assessmentId) return;
  assessmentId_ = assessmentId;
  emit assessmentIdChanged();
  resubscribe();
}

state::Subscription NextAssessmentIdWatch::subscribe(state::Container& container) {
  return watch(container, nextAssessmentIdProvider(id()), keep(value_));
}

state::Subscription AssessmentWatch::subscribe(state::Container& container) {
  return watch(container, getAssessmentProvider(id()), keep(value_));
}

void AssessmentSeriesWatch::setSerieId(double serieId) {
  if (serieId_ == serieId) return;
  serieId_ = serieId;
  emit serieIdChanged();
  resubscribe();
}

void AssessmentSeriesWatch::addAnswer(const QString& answer) {
  act(assessmentSeriesProvider(ui::idFromQml(serieId_)),
      [&](AssessmentSeries& series) { series.addAnswer(answer.toStdString()); });
}

void AssessmentSeriesWatch::previous() {
  act(assessmentSeriesProvider(ui::idFromQml(serieId_)),
      [](AssessmentSeries& series) { series.setPreviousAssessment(); });
}

void AssessmentSeriesWatch::proceed() {
  act(assessmentSeriesProvider(ui::idFromQml(serieId_)),
      [](AssessmentSeries& series) { series.proceed(); });
}

state::Subscription AssessmentSeriesWatch::subscribe(state::Container& container) {
  if (std::isnan(serieId_)) return {};
  return watch(container, assessmentSeriesProvider(ui::idFromQml(serieId_)), keep(value_));
}

void AssessmentInputWatch::addAnswer(const QString& answer) {
  act(assessmentInputProvider(id()),
      [&](AssessmentInput& input) { input.addAnswer(answer.toStdString()); });
}

void AssessmentInputWatch::confirm() {
  act(assessmentInputProvider(id()),
      [](AssessmentInput& input) { (void)input.confirmAnswer(); });
}

state::Subscription AssessmentInputWatch::subscribe(state::Container& container) {
  const auto assessment = getAssessmentProvider(id());
  if (!container.exists(assessment) || !container.read(assessment).value()) return {};
  return watch(container, assessmentInputProvider(id()), keep(value_));
}

void AssessmentStarts::count() {
  guarded([this] {
    if (state::Container* c = container())
      c->controller(module::usageDataManagerProvider)->incrementAssessmentsStarted();
  });
}

state::Subscription AssessmentStarts::subscribe(state::Container&) {
  return {};
}

}  // namespace kest::features::assessments
