// Runs GoogleTest inside a Qt GUI application, so tests can spin the event loop.
#include <gtest/gtest.h>
#include <QGuiApplication>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
