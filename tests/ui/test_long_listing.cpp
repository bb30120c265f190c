// A listing too long to build in one go grows in steps when its page is shown: the status bar
// counts the years listed, and the listing ends as building it at once would have left it.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "Unit1.h"

namespace ventaro {
namespace {

TEST(LongListing, IsBuiltInStepsCountedInTheStatusBar)
{
    TForm1 form;
    form.FormCreate();
    testing::ShowActive(form);
    auto* status = form.findChild<QStatusBar*>("StatusBar1");
    // No capacity and no make-up wells: every year is 0, and the calculation runs to its end.
    form.findChild<QLineEdit*>("Edit9")->setText("0");
    form.findChild<QLineEdit*>("Edit15")->setText("0");
    form.findChild<QLineEdit*>("Edit11")->setText("119994");  // 120,000 years with the 6 of building
    form.Button1Click();
    const QString before = status->currentMessage();

    QSignalSpy messages(status, &QStatusBar::messageChanged);
    form.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(2);

    QStringList shown;
    for (const QList<QVariant>& message : messages) shown << message.at(0).toString();
    EXPECT_EQ(shown, QStringList({"Listing the years: 0 of 120,000", "Listing the years: 50,000 of 120,000",
                                  "Listing the years: 100,000 of 120,000",
                                  "Listing the years: 120,000 of 120,000", before}));
    const QStringList lines = form.findChild<QPlainTextEdit*>("Memo1")->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 120000);
    EXPECT_EQ(lines.at(49999), "50000    ");
    EXPECT_EQ(lines.at(50000), "50001    ");
    EXPECT_EQ(lines.last(), "120000    ");
}

}  // namespace
}  // namespace ventaro
