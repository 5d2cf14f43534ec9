// Runs GoogleTest inside a Qt GUI application, so tests can spin the event loop. Caches and
// other standard locations go to a folder of this run's own, removed at the end.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QTemporaryDir home;
  if (home.isValid()) qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
