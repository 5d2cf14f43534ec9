// A walk over every page of the module against the demo backend, with the dialogs one tap away:
// each walk opens its pages the way a person would and stops at each page at rest for a check
// (`atPage`). Checks of the whole module (accessible names, layout) run their check over the same
// walks.
#pragma once

#include <QQuickItem>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "backend/server.h"
#include "screen_fixture.h"

namespace kest::test {

class PageWalk : public ScreenTest {
 protected:
  void SetUp() override;

  // The check at each page the walks reach, once the page is at rest. `where` names the page;
  // `expectedName` is the accessible name of a control the page shows once it has its content.
  virtual void atPage(const QString& where, const QString& expectedName) = 0;

  // Starts the module on `page` against the demo backend; `extra` adds configuration fields
  // (each starting with a comma); `path` is appended to the backend's address.
  void start(const std::string& page, const std::string& extra = "", const std::string& path = "");
  [[nodiscard]] QQuickItem* root() { return host().view().window().contentItem(); }
  [[nodiscard]] bool dialogOpen() { return !navigator().openDialogs().empty(); }
  [[nodiscard]] bool waitForObject(const QString& name);
  // Waits until a text reading `text` is laid out on the pages, in the window or further down
  // where it scrolls into view (a large text scale pushes content below the window).
  [[nodiscard]] bool waitForLaidOutText(const QString& text);
  [[nodiscard]] bool waitForDialog();
  void closeDialog();
  // Opens assessment `id` over the list of assessments (started first when it is not open) and
  // waits for its information sheet, which opens by itself, to be at rest.
  void openAssessment(qint64 id);

  backend::Server server_;

 public:
  // One walk: a few pages reached one after the other.
  struct Walk {
    std::string name;
    std::function<void(PageWalk&)> run;
  };
  // Every walk, so that together they reach every page the module has.
  [[nodiscard]] static const std::vector<Walk>& walks();

 private:
  // The walks, in the order of walks().
  struct StartCase;
  struct AssessmentCase;
  void startPage(const StartCase& c);
  void failedHealthScore();
  void assessment(const AssessmentCase& c);
  void series();
  void prescription();
  void reliefFlow();
  void session();
  void failedSession();
};

inline void PrintTo(const PageWalk::Walk& walk, std::ostream* out) { *out << walk.name; }

// Names a walk's test after it.
inline std::string walkName(const testing::TestParamInfo<PageWalk::Walk>& info) {
  return info.param.name;
}

}  // namespace kest::test
