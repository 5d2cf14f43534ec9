// The elements through which the assessment pages watch the feature's holders and run its
// operations: the list, its counter, the assessment offered next, one assessment, a series and
// the answer to one assessment, each by its id where it is one of a family.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <limits>

#include "features/assessments/assessment_values.h"
#include "ui/qml_id.h"
#include "ui/holder_watch.h"

namespace kest::features::assessments {

class AssessmentsWatch : public kest::ui::HolderWatch {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(kest::features::assessments::AssessmentListValue value READ value NOTIFY changed FINAL)

 public:
  using ui::HolderWatch::HolderWatch;

  [[nodiscard]] AssessmentListValue value() const { return value_; }

 protected:
  state::Subscription subscribe(state::Container& container) override;

 private:
  AssessmentListValue value_;
};

// 0/0 while the list loads.
class AssessmentsCounterWatch : public kest::ui::HolderWatch {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(kest::features::assessments::AssessmentsCounterValue value READ value NOTIFY changed
                 FINAL)

 public:
  using ui::HolderWatch::HolderWatch;

  [[nodiscard]] AssessmentsCounterValue value() const { return value_; }

 protected:
  state::Subscription subscribe(state::Container& container) override;

 private:
  AssessmentsCounterValue value_;
};

// The base of the watches of one assessment, by its id.
class AssessmentIdWatch : public kest::ui::HolderWatch {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(double assessmentId READ assessmentId WRITE setAssessmentId NOTIFY
                 assessmentIdChanged FINAL)

 public:
  using ui::HolderWatch::HolderWatch;

  [[nodiscard]] double assessmentId() const { return assessmentId_; }
  void setAssessmentId(double assessmentId);

 signals:
  void assessmentIdChanged();

 protected:
  [[nodiscard]] std::int64_t id() const { return ui::idFromQml(assessmentId_); }

 private:
  double assessmentId_ = 0;
};

class NextAssessmentIdWatch : public kest::features::assessments::AssessmentIdWatch {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(kest::features::assessments::NextAssessmentValue value READ value NOTIFY changed FINAL)

 public:
  using AssessmentIdWatch::AssessmentIdWatch;

  [[nodiscard]] NextAssessmentValue value() const { return value_; }

 protected:
  state::Subscription subscribe(state::Container& container) override;

 private:
  NextAssessmentValue value_;
};

class AssessmentWatch : public kest::features::assessments::AssessmentIdWatch {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(kest::features::assessments::AssessmentValue value READ value NOTIFY changed FINAL)

 public:
  using AssessmentIdWatch::AssessmentIdWatch;

  [[nodiscard]] AssessmentValue value() const { return value_; }

 protected:
  state::Subscription subscribe(state::Container& container) override;

 private:
  AssessmentValue value_;
};

// A series of the loaded list: one the list does not offer, or with nothing to ask, is its error.
// Until it is given a series id (NaN until then) it watches nothing.
class AssessmentSeriesWatch : public kest::ui::HolderWatch {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double serieId READ serieId WRITE setSerieId NOTIFY serieIdChanged FINAL)
  Q_PROPERTY(kest::features::assessments::AssessmentSeriesValue value READ value NOTIFY changed
                 FINAL)

 public:
  using ui::HolderWatch::HolderWatch;

  [[nodiscard]] double serieId() const { return serieId_; }
  void setSerieId(double serieId);
  [[nodiscard]] AssessmentSeriesValue value() const { return value_; }

  // The answer to the question on screen.
  Q_INVOKABLE void addAnswer(const QString& answer);
  // Back to the previous question, forgetting the answer of the one left.
  Q_INVOKABLE void previous();
  // The page's action: submits once every question is answered, otherwise moves on.
  Q_INVOKABLE void proceed();

 signals:
  void serieIdChanged();

 protected:
  state::Subscription subscribe(state::Container& container) override;

 private:
  double serieId_ = std::numeric_limits<double>::quiet_NaN();
  AssessmentSeriesValue value_;
};

// The answer to an assessment its page has loaded (an AssessmentWatch of the same id): it
// subscribes once complete, so it belongs to the content a page makes once the assessment is
// there; before that (or without one) it watches nothing.
class AssessmentInputWatch : public kest::features::assessments::AssessmentIdWatch {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(kest::features::assessments::AssessmentInputValue value READ value NOTIFY changed
                 FINAL)

 public:
  using AssessmentIdWatch::AssessmentIdWatch;

  [[nodiscard]] AssessmentInputValue value() const { return value_; }

  // The answer on screen, for the side being answered.
  Q_INVOKABLE void addAnswer(const QString& answer);
  // Confirms the left side of a bilateral assessment, or submits.
  Q_INVOKABLE void confirm();

 protected:
  state::Subscription subscribe(state::Container& container) override;

 private:
  AssessmentInputValue value_;
};

// Counts an assessment (or series) the user started, for the counters handed back to the host.
// It watches nothing.
class AssessmentStarts : public kest::ui::HolderWatch {
  Q_OBJECT
  QML_ELEMENT

 public:
  using ui::HolderWatch::HolderWatch;

  Q_INVOKABLE void count();

 protected:
  state::Subscription subscribe(state::Container& container) override;
};

}  // namespace kest::features::assessments
