#include "screen_fixture.h"

#include <QDir>
#include <QTest>

#include "support/event_loop.h"

namespace kest::test {

void ScreenTest::SetUp() {
  host_ = std::make_unique<demo::DemoHost>(out_, textScale);
  host_->view().window().resize(windowSize);
  driver_ = std::make_unique<demo::UiDriver>(host_->view().window());
  if (!showOnSetUp) return;
  host_->view().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_->view().window()));
}

void ScreenTest::TearDown() {
  // The driver works on the host's window, so it goes first.
  driver_.reset();
  host_.reset();
  drainEvents();
}

void ScreenTest::configure(const std::string& json) {
  ASSERT_TRUE(host_->configure(json)) << out_.str();
  settle();
}

void ScreenTest::addRoute(const QString& route, const QString& url) {
  host_->view().context().addRoute(route, QUrl(url));
}

void ScreenTest::push(const QString& route) {
  navigator().push(route);
  settle();
}

void ScreenTest::startOver(const QString& route) {
  navigator().reset(route);
  settle();
}

// The fixed pause covers short animations only; for longer ones, such as the half-second ring
// change, tests add waitUntil.
void ScreenTest::settle() {
  ASSERT_TRUE(driver_->waitForPagesAtRest(10000));
  drainEvents();
  // Lets running animations (tiles opening, highlights) reach their end before the next step.
  QTest::qWait(300);
}

void ScreenTest::tapText(const QString& text) {
  ASSERT_TRUE(driver_->tapText(text)) << "no visible text " << text.toStdString();
  settle();
}

void ScreenTest::tapObject(const QString& objectName) {
  ASSERT_TRUE(driver_->tapObject(objectName)) << "no visible item " << objectName.toStdString();
  settle();
}

// Returns false on timeout without failing the test, so callers assert the result.
bool ScreenTest::waitForText(const QString& text) {
  // Generous: the suite runs in a sanitizer build, often beside other work on a small machine.
  return driver_->waitForText(text, 20000);
}

QStringList ScreenTest::visibleTexts() const {
  QStringList texts;
  for (const QString& text : driver_->visibleTexts()) texts << text;
  return texts;
}

// A miss is recorded as a non-fatal failure and null is returned, so the caller carries on with
// null.
QQuickItem* ScreenTest::item(const QString& objectName) const {
  QQuickItem* found = findNamed(host_->view().window().contentItem(), objectName);
  EXPECT_NE(found, nullptr) << "no item " << objectName.toStdString();
  return found;
}

void ScreenTest::screenshot(const QString& name) {
  const QString folder = qEnvironmentVariable("KEST_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  host_->view().window().grabWindow().save(QDir(folder).filePath(name + ".png"));
}

// The bottom page comes first and the current one last.
QStringList ScreenTest::routes() const {
  QStringList names;
  for (const auto& page : host_->view().navigator().pages()) names << page.route;
  return names;
}


}  // namespace kest::test
