// kest-backend: the demo REST backend of the module, on 127.0.0.1.
//   kest-backend [--port N] [--api-key KEY] [--data DIR] [--media DIR]
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <exception>

#include "backend/server.h"

int main(int argc, char** argv) {
  // Must exist before the parser processes its arguments and before the server, which needs the
  // event loop of this object.
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("kest-backend"));

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Demo REST backend of the movement-health module"));
  parser.addHelpOption();
  const QCommandLineOption port(QStringLiteral("port"),
                                QStringLiteral("Port on 127.0.0.1; 0 picks a free one."),
                                QStringLiteral("N"), QStringLiteral("8765"));
  const QCommandLineOption apiKey(
      QStringLiteral("api-key"), QStringLiteral("The accepted API key (default: the demo key)."),
      QStringLiteral("KEY"), QString::fromLatin1(kest::backend::kDefaultApiKey));
  const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Fixture folder."),
                                QStringLiteral("DIR"), kest::backend::defaultDataDir());
  const QCommandLineOption media(QStringLiteral("media"), QStringLiteral("Media folder."),
                                 QStringLiteral("DIR"), kest::backend::defaultMediaDir());
  parser.addOptions({port, apiKey, data, media});
  // Ends the process by itself on --help or an unknown option, so the code below sees only
  // well-formed command lines.
  parser.process(app);

  bool portOk = false;
  const uint portNumber = parser.value(port).toUInt(&portOk);
  // toUInt rejects "abc" and "-1" but accepts 70000, so the upper bound is checked too; without it
  // the cast to quint16 would wrap 65536 to 0 and pick a free port.
  if (!portOk || portNumber > 65535) {
    std::fprintf(stderr, "kest-backend: --port needs a number from 0 to 65535\n");
    return 2;
  }

  try {
    kest::backend::Server server({.dataDir = parser.value(data),
                                  .mediaDir = parser.value(media),
                                  .apiKey = parser.value(apiKey)});
    server.listen(static_cast<quint16>(portNumber));
    std::printf("listening on %s\n", qPrintable(server.baseUrl()));
    // Output to a pipe is usually block-buffered and exec() does not return while serving, so
    // without the flush a parent process could wait in vain for the address.
    std::fflush(stdout);
    // Runs inside the try block because the server is local to it and must live as long as the
    // event loop.
    return QCoreApplication::exec();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kest-backend: %s\n", error.what());
    return 1;
  }
}
