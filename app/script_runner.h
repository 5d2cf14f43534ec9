// Runs demo-host scripts, one command a line: config, config-file, tap, tap-id, back, wait, sleep,
// dump, screenshot, exit. A failed command prints "error <reason>" and stops the run.
#pragma once

#include <QString>
#include <istream>
#include <ostream>

#include "script_target.h"
#include "ui_driver.h"

namespace kest::demo {

class ScriptRunner {
 public:
  // Prints what commands show, and their errors, to `out`.
  ScriptRunner(ScriptTarget& host, std::ostream& out);

  // Runs every line of `script`; false at the first failed command.
  bool run(std::istream& script);
  // Runs one command line; false (after printing the error) when it fails.
  bool runLine(const QString& line);
  // Screenshots the current page and every page the route table can open on its own,
  // into `directory` as <route>.png; returns the files written.
  QStringList tour(const QString& directory);

 private:
  bool fail(const QString& reason);
  void settle(int ms = 400);

  ScriptTarget& host_;
  std::ostream& out_;
  UiDriver driver_;
};

}  // namespace kest::demo
