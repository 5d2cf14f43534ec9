/*
 * Turns script lines into actions on the module's window. run feeds lines to runLine, which splits
 * off the command word and passes the rest to the host or to the UI driver. Commands that change
 * the page then call settle, so the next line meets a page at rest. The tour uses the same
 * settling between screenshots but moves through the navigator instead of tapping.
 */
#include "script_runner.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <string>

namespace kest::demo {
namespace {

constexpr int kDefaultWaitMs = 5000;

// Splits "wait <text> [ms]": a last word that is a number is the time-out only when text stands
// before it.
std::pair<QString, int> textAndTimeout(const QString& rest) {
  // "Done 200" waits 200 ms for "Done", while "200" alone has no space and waits the default 5000
  // ms for "200". A text that itself ends in a number needs a time-out after it: "Week 3 5000"
  // waits for "Week 3".
  const qsizetype space = rest.lastIndexOf(QLatin1Char(' '));
  if (space > 0) {
    bool isNumber = false;
    const int ms = rest.mid(space + 1).toInt(&isNumber);
    if (isNumber) return {rest.left(space), ms};
  }
  return {rest, kDefaultWaitMs};
}

}  // namespace

ScriptRunner::ScriptRunner(ScriptTarget& host, std::ostream& out)
    : host_(host), out_(out), driver_(host.view().window()) {}

bool ScriptRunner::run(std::istream& script) {
  std::string line;
  while (std::getline(script, line)) {
    if (!runLine(QString::fromStdString(line))) return false;
    // A close request ends the script early but counts as success; the remaining lines are not
    // read.
    if (host_.closeRequested()) break;
  }
  return true;
}

bool ScriptRunner::fail(const QString& reason) {
  out_ << "error " << reason.toStdString() << std::endl;
  return false;
}

void ScriptRunner::settle(int ms) {
  // The fixed wait comes first, giving a transition time to start before the stack is asked
  // whether it rests.
  QTest::qWait(ms);
  // A page still sliding in or being made would be caught half-way: wait for the stack to rest.
  driver_.waitForPagesAtRest(kDefaultWaitMs);
}

bool ScriptRunner::runLine(const QString& rawLine) {
  const QString line = rawLine.trimmed();
  if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) return true;
  // Only the first space splits, so "tap Sign in" gives the command "tap" and the text "Sign in",
  // and JSON after "config" stays whole.
  const qsizetype space = line.indexOf(QLatin1Char(' '));
  const QString command = space < 0 ? line : line.left(space);
  const QString rest = space < 0 ? QString() : line.mid(space + 1);

  if (command == "config") {
    // configure prints its own reason, so fail is not called and the error appears once.
    if (!host_.configure(rest.toStdString())) return false;
    settle(100);
    return true;
  }
  if (command == "config-file") {
    QFile file(rest);
    if (!file.open(QIODevice::ReadOnly)) return fail("cannot read " + rest);
    if (!host_.configure(file.readAll().toStdString())) return false;
    settle(100);
    return true;
  }
  if (command == "tap") {
    if (!driver_.tapText(rest)) return fail("no visible text " + rest + " on pages at rest");
    settle();
    return true;
  }
  if (command == "tap-id") {
    if (!driver_.tapObject(rest)) return fail("no visible item " + rest + " on pages at rest");
    settle();
    return true;
  }
  if (command == "back") {
    host_.view().navigator().back();
    settle();
    return true;
  }
  if (command == "wait") {
    const auto [text, ms] = textAndTimeout(rest);
    // No settle here: the command ends as soon as the text shows, even if the page is still
    // moving.
    return driver_.waitForText(text, ms) ? true : fail("timed out waiting for " + text);
  }
  if (command == "sleep") {
    bool ok = false;
    const int ms = rest.toInt(&ok);
    if (!ok || ms < 0) return fail("sleep needs milliseconds");
    settle(ms);
    return true;
  }
  if (command == "dump") {
    for (const auto& page : host_.view().navigator().pages())
      out_ << "page " << page.route.toStdString() << "\n";
    for (const auto& text : driver_.visibleTexts()) out_ << "text " << text.toStdString() << "\n";
    out_.flush();
    return true;
  }
  if (command == "screenshot") {
    return driver_.screenshot(rest) ? true : fail("cannot write " + rest);
  }
  if (command == "exit") {
    host_.exit();
    return true;
  }
  return fail("unknown command " + command);
}

QStringList ScriptRunner::tour(const QString& directory) {
  QDir().mkpath(directory);
  QStringList written;
  auto& navigator = host_.view().navigator();
  const auto shoot = [&](const QString& route) {
    settle(600);
    const QString path = QDir(directory).filePath(route + ".png");
    // Paths are listed only when the file was saved, so the count can be lower than the number of
    // pages.
    if (driver_.screenshot(path)) written << path;
  };
  shoot(navigator.currentRoute());
  for (const QString& route : host_.view().context().standaloneRoutes()) {
    if (route == navigator.currentRoute()) continue;
    navigator.push(route);
    shoot(route);
    // Returns to the starting page before the next push, so pages do not pile up on the stack.
    navigator.pop();
  }
  // Lets the last pop finish, as the loop settles only after a push.
  settle(300);
  return written;
}

}  // namespace kest::demo
