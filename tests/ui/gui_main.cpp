// GoogleTest main of the GUI tests: one QApplication for all of them, on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QLocale>

#include <clocale>

#include <gtest/gtest.h>

#include "GuiTestSupport.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ventaro::testing::InstallGuiTestGuards();
    return RUN_ALL_TESTS();
}
