// The module's QML modules are static libraries: this brings each one's plugin into the program.
// Include it in exactly one source file of a program that loads the module's QML.
#pragma once

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Kest_UiPlugin)
Q_IMPORT_QML_PLUGIN(Kest_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Kest_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Kest_DashboardPlugin)
Q_IMPORT_QML_PLUGIN(Kest_DirectoryPlugin)
Q_IMPORT_QML_PLUGIN(Kest_HealthScorePlugin)
Q_IMPORT_QML_PLUGIN(Kest_MediaPlugin)
Q_IMPORT_QML_PLUGIN(Kest_AssessmentsPlugin)
Q_IMPORT_QML_PLUGIN(Kest_PrescriptionsPlugin)
Q_IMPORT_QML_PLUGIN(Kest_ReliefPlugin)
Q_IMPORT_QML_PLUGIN(Kest_WorkoutsPlugin)
