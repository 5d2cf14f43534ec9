// A module in its window, driven like a person would: the demo host around one module instance,
// a configuration sent through the channel, taps on what is shown. Test pages of our own can be
// opened through the module's navigator under extra routes.
#pragma once

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <memory>
#include <sstream>
#include <string>

#include "demo_host.h"
#include "ui_driver.h"
#include "window_size.h"

namespace kest::test {

class ScreenTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sends the configuration; fails the test when the module refuses it.
  void configure(const std::string& json);
  // Opens a page of the tests' own (qrc:/screen/fixtures/<file>) or of the module on top of the
  // stack (or as its only page), under the route `route`.
  void addRoute(const QString& route, const QString& url);
  void push(const QString& route);
  void startOver(const QString& route);

  // Waits until the page stack has finished moving and the window has drawn.
  void settle();
  void tapText(const QString& text);
  void tapObject(const QString& objectName);
  [[nodiscard]] bool waitForText(const QString& text);
  [[nodiscard]] QStringList visibleTexts() const;
  [[nodiscard]] bool shows(const QString& text) const { return visibleTexts().contains(text); }
  // The shown item with this objectName; fails the test when there is none.
  [[nodiscard]] QQuickItem* item(const QString& objectName) const;
  [[nodiscard]] QStringList routes() const;
  // With KEST_SCREENSHOTS set to a folder, keeps a picture of the window there as <name>.png,
  // for a person to look at.
  void screenshot(const QString& name);
  // Everything the host printed: "receiveResult ..." and "close" lines.
  [[nodiscard]] std::string hostOutput() const { return out_.str(); }

  [[nodiscard]] demo::DemoHost& host() { return *host_; }
  [[nodiscard]] demo::UiDriver& driver() { return *driver_; }

  // The window the host gives the module and the user's text scale; set before SetUp.
  QSize windowSize = shell::kDefaultWindowSize;
  double textScale = 1.0;
  // Whether SetUp shows the window; a test of a module made ahead shows it itself, later.
  bool showOnSetUp = true;
  [[nodiscard]] ui::Navigator& navigator() { return host_->view().navigator(); }

 private:
  std::ostringstream out_;
  std::unique_ptr<demo::DemoHost> host_;
  std::unique_ptr<demo::UiDriver> driver_;
};

using demo::findNamed;

}  // namespace kest::test
