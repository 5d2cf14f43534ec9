// Every QML file of the module loads and builds without an error or warning in the module's
// own engine.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QQmlComponent>
#include <QQuickItem>
#include <memory>

#include "screen_fixture.h"
#include "support/event_loop.h"

namespace kest::test {
namespace {

// A Qt message handler is a plain function without state, so it reaches the test's list through
// this pointer. Null means nothing is being collected.
QStringList* warnings = nullptr;

// Keeps warnings and worse that mention a file of the module. Everything else is dropped while
// this handler is installed, not passed on to the previous one.
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (warnings && type != QtDebugMsg && type != QtInfoMsg && message.contains("qrc:/Kest/"))
    *warnings << message;
}

QStringList moduleQmlFiles() {
  QStringList files;
  QDirIterator it(":/Kest", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << "qrc" + it.next();
  files.sort();
  return files;
}

TEST_F(ScreenTest, EveryQmlFileBuilds) {
  configure(R"({"apiKey": "key", "userId": "user", "startingPage": "directory"})");
  const QStringList files = moduleQmlFiles();
  // Guards against an empty or partial listing, with which the loop would pass without checking
  // much.
  ASSERT_GT(files.size(), 30);
  ASSERT_TRUE(files.contains("qrc:/Kest/Dashboard/qml/HealthDashboardPage.qml"));

  QStringList seen;
  warnings = &seen;
  const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    QQmlComponent component(&host().view().engine(), QUrl(file));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // Creation is split so that the object has its parent before completeCreate() runs the
    // completion handlers. A parent item does not take ownership; the unique_ptr deletes the
    // object at the end of each pass.
    std::unique_ptr<QObject> object(component.beginCreate(host().view().engine().rootContext()));
    ASSERT_TRUE(object) << component.errorString().toStdString();
    if (auto* item = qobject_cast<QQuickItem*>(object.get()))
      item->setParentItem(host().view().window().contentItem());
    else
      object->setParent(host().view().window().contentItem());
    component.completeCreate();
    EXPECT_TRUE(component.errors().isEmpty()) << component.errorString().toStdString();
    drainEvents();
  }
  qInstallMessageHandler(previous);
  warnings = nullptr;
  EXPECT_TRUE(seen.isEmpty()) << seen.join("\n").toStdString();
}

}  // namespace
}  // namespace kest::test
