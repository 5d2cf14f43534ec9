// The element through which the relief flow page watches the flow of a relief id and takes it
// to its next step.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "features/relief/relief_flow_controller.h"
#include "ui/holder_watch.h"

namespace kest::features::relief {

// The screens of the flow, as pages compare them: ReliefStep.Kind.assessment.
class ReliefStep : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("ReliefStep only names the screens of the relief flow")

 public:
  // `success` when the flow has no node left (whatever the page holds), a page by its type, and
  // `error` for a node without a page, which cannot be shown.
  enum class Kind { success, assessment, prescription, infographic, error };
  Q_ENUM(Kind)
};

// The page the flow's present response asks for.
struct ReliefStepValue {
  Q_GADGET
  QML_VALUE_TYPE(reliefStep)
  // A ReliefStep.Kind: the engine of Qt 6.4 does not turn a gadget's enum into a number.
  Q_PROPERTY(int screen MEMBER screen FINAL)
  Q_PROPERTY(double pageId MEMBER pageId FINAL)

 public:
  int screen = 0;
  double pageId = 0;  // the assessment or prescribed exercise shown; 0 for none

  bool operator==(const ReliefStepValue&) const = default;
};

class ReliefFlowWatch : public kest::ui::HolderWatch {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double reliefId READ reliefId WRITE setReliefId NOTIFY reliefIdChanged FINAL)
  Q_PROPERTY(kest::features::relief::ReliefStepValue value READ value NOTIFY changed FINAL)

 public:
  using ui::HolderWatch::HolderWatch;

  [[nodiscard]] double reliefId() const { return reliefId_; }
  void setReliefId(double reliefId);
  [[nodiscard]] ReliefStepValue value() const { return value_; }

  // The next step, with nothing answered (after a prescribed exercise).
  Q_INVOKABLE void fetchNextPage();
  // The next step, with the answer given to an assessment.
  Q_INVOKABLE void fetchNextPageWith(double assessmentId, const QString& answer);

 signals:
  void reliefIdChanged();

 protected:
  state::Subscription subscribe(state::Container& container) override;

 private:
  void step(std::optional<Answers> answers);

  double reliefId_ = 0;
  ReliefStepValue value_;
};

[[nodiscard]] ReliefStep::Kind screenOf(const api::ReliefResponse& response);

}  // namespace kest::features::relief
