// The same-look baseline of data on screen: one plain QML page (SameLookList.qml) that draws the
// module's assessment list as the module draws it, in the module's packaged font, from the same
// answers of the demo backend, with nothing of the module in between (see baseline_window.h for
// what it reports). Its condition for the data frame is the module's: the heading "Quick Checks"
// shown.
//
//   same_look_list [--backend http://127.0.0.1:PORT] [--grab FILE]
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include "baseline_window.h"
#include "process_probe.h"
#include "quick_items.h"

namespace {

// The packaged font as the module registers it: every face from the program's resources, under
// the family name the page asks for.
void registerFonts() {
  const QDir folder(QStringLiteral(":/Bench/SameLook/fonts"));
  for (const QString& file : folder.entryList(QDir::Files)) {
    const QStringList families = QFontDatabase::applicationFontFamilies(
        QFontDatabase::addApplicationFont(folder.filePath(file)));
    if (!families.isEmpty()) QFont::insertSubstitution(QStringLiteral("Volte"), families.first());
  }
}

}  // namespace

int main(int argc, char** argv) {
  kest::bench::markMainEntered();
  QGuiApplication app(argc, argv);
  registerFonts();
  return kest::bench::runBaselineWindow(
      app, QUrl(QStringLiteral("qrc:/Bench/SameLook/SameLookList.qml")),
      {.paths = {"/api/v1/assessments", "/api/v1/assessments_dimensions",
                 "/api/v1/assessment_values?user_id=demo-user"},
       .show = [](QQuickItem& root,
                  const QList<QByteArray>& bodies) {
         QVariantList replies;
         for (const QByteArray& body : bodies) replies.append(QString::fromUtf8(body));
         root.setProperty("replies", replies);
       },
       .shown = [](QQuickItem& root) {
         return kest::bench::namedTextShown(&root, "categoryHeading", kest::bench::kListLoadedText);
       }});
}
