// What the dashboard page reaches: the feature tiles the host's dashboard items show.
#pragma once

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "features/dashboard/dashboard_holders.h"
#include "ui/holder_watch.h"

namespace kest::features::dashboard {

struct DashboardTileValue {
  Q_GADGET
  QML_VALUE_TYPE(dashboardTile)
  Q_PROPERTY(QString key MEMBER key FINAL)
  Q_PROPERTY(QString icon MEMBER icon FINAL)
  Q_PROPERTY(QString title MEMBER title FINAL)
  Q_PROPERTY(QString text MEMBER text FINAL)

 public:
  QString key;  // the route the tile opens
  QString icon;
  QString title;
  QString text;

  bool operator==(const DashboardTileValue&) const = default;
};

[[nodiscard]] DashboardTileValue valueOf(const DashboardTile& tile);

class DashboardTilesWatch : public kest::ui::HolderWatch {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QList<kest::features::dashboard::DashboardTileValue> value READ value NOTIFY changed
                 FINAL)

 public:
  using ui::HolderWatch::HolderWatch;

  [[nodiscard]] QList<DashboardTileValue> value() const { return value_; }

 protected:
  state::Subscription subscribe(state::Container& container) override;

 private:
  QList<DashboardTileValue> value_;
};

}  // namespace kest::features::dashboard
