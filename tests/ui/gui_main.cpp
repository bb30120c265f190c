// GoogleTest main of the GUI tests: one QApplication for all of them, on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise, with the user's settings in a folder of their own.
#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <clocale>

#include <gtest/gtest.h>

#include "GuiTestSupport.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // What the window keeps (recent projects) never reaches the settings of the user running the tests.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    ventaro::testing::InstallGuiTestGuards();
    return RUN_ALL_TESTS();
}
