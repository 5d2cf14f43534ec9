// BoundLoader's asynchronous mode: the object comes from the engine's incubation, in the
// component's creation context (it reaches its file's ids), and goes when the loader turns off.
#include <gtest/gtest.h>

#include <QtQml/qqmlextensionplugin.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <memory>

#include "ui/bound_loader.h"

Q_IMPORT_QML_PLUGIN(Kest_UiPlugin)

using kest::ui::BoundLoader;

TEST(BoundLoader, AsynchronousMakesItsItemByIncubation) {
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/"));
  QQmlIncubationController incubation;
  engine.setIncubationController(&incubation);
  QQmlComponent component(&engine);
  component.setData(R"(
    pragma ComponentBehavior: Bound
    import QtQuick
    import Kest.Ui
    Item {
        id: root
        property bool on: true
        BoundLoader {
            objectName: "loader"
            active: root.on
            asynchronous: true
            sourceComponent: Text { text: root.objectName; width: 40; height: 10 }
        }
    })",
                    QUrl("qrc:/test/Async.qml"));
  std::unique_ptr<QObject> root(component.create());
  ASSERT_NE(root, nullptr) << component.errorString().toStdString();
  root->setObjectName("made in its file's context");
  auto* loader = root->findChild<BoundLoader*>("loader");
  ASSERT_NE(loader, nullptr);

  EXPECT_EQ(loader->item(), nullptr);  // not before the engine incubates
  incubation.incubateFor(1000);
  ASSERT_NE(loader->item(), nullptr);
  EXPECT_EQ(loader->item()->property("text").toString(), "made in its file's context");
  EXPECT_EQ(qobject_cast<QQuickItem*>(loader->item())->parentItem(), loader);
  EXPECT_EQ(loader->implicitWidth(), 40);
  EXPECT_EQ(loader->implicitHeight(), 10);

  root->setProperty("on", false);
  EXPECT_EQ(loader->item(), nullptr);
  root->setProperty("on", true);
  root->setProperty("on", false);  // off again while incubating: nothing comes
  incubation.incubateFor(1000);
  EXPECT_EQ(loader->item(), nullptr);
  EXPECT_EQ(incubation.incubatingObjectCount(), 0);
  EXPECT_EQ(loader->implicitWidth(), 0);
}
