// What the health-score page reaches: the score and its flagged body segments, and the switch
// between the short and the full list.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "features/health_score/health_score_controller.h"
#include "ui/holder_watch.h"

namespace kest::features::health_score {

struct BodyFlagValue {
  Q_GADGET
  QML_VALUE_TYPE(bodyFlag)
  Q_PROPERTY(QString label MEMBER label FINAL)
  Q_PROPERTY(QColor statusColor MEMBER statusColor FINAL)

 public:
  QString label;
  QColor statusColor;

  bool operator==(const BodyFlagValue&) const = default;
};

struct HealthScoreValue {
  Q_GADGET
  QML_VALUE_TYPE(healthScore)
  Q_PROPERTY(int score MEMBER score FINAL)
  Q_PROPERTY(QList<kest::features::health_score::BodyFlagValue> userBodyFlags MEMBER userBodyFlags
                 FINAL)
  Q_PROPERTY(int totalBodyFlags MEMBER totalBodyFlags FINAL)

 public:
  int score = 0;  // out of 100
  QList<BodyFlagValue> userBodyFlags;
  int totalBodyFlags = 0;

  bool operator==(const HealthScoreValue&) const = default;
};

[[nodiscard]] HealthScoreValue valueOf(const HealthScoreState& state);

class HealthScoreWatch : public kest::ui::HolderWatch {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(kest::features::health_score::HealthScoreValue value READ value NOTIFY changed FINAL)

 public:
  using ui::HolderWatch::HolderWatch;

  [[nodiscard]] HealthScoreValue value() const { return value_; }
  // Shows the full list (true) or the short list (false).
  Q_INVOKABLE void setList(bool all);

 protected:
  state::Subscription subscribe(state::Container& container) override;

 private:
  HealthScoreValue value_;
};

}  // namespace kest::features::health_score
