// A listing too long to build in one go grows in steps when its page is shown: the status bar
// counts the years listed, and the listing ends as building it at once would have left it.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>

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

// A long listing as its reader meets it: selected and copied whole, read line by line by a screen
// reader, and scrolled to its last line.
class LongListingRead : public ::testing::Test {
protected:
    static constexpr int kYears = 20000;

    void SetUp() override
    {
        form.FormCreate();
        testing::ShowActive(form);
        form.findChild<QLineEdit*>("Edit9")->setText("0");
        form.findChild<QLineEdit*>("Edit15")->setText("0");
        form.findChild<QLineEdit*>("Edit11")->setText(QString::number(kYears - 6));
        form.Button1Click();
        form.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(2);
        QApplication::processEvents();
    }

    static QString Line(int year) { return QString::number(year) + "    "; }

    QPlainTextEdit* memo() const { return form.findChild<QPlainTextEdit*>("Memo1"); }

    TForm1 form;
};

TEST_F(LongListingRead, SelectAllAndCopyGiveEveryLine)
{
    memo()->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(memo(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo(), Qt::Key_C, Qt::ControlModifier);

    const QStringList copied = QApplication::clipboard()->text().split('\n');
    ASSERT_EQ(copied.size(), kYears);
    for (const int year : {1, 64, 65, 12345, kYears}) EXPECT_EQ(copied.at(year - 1), Line(year));
    EXPECT_EQ(QApplication::clipboard()->text(), memo()->toPlainText());
}

TEST_F(LongListingRead, ScreenReaderReadsItAsTextLineByLine)
{
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(memo())->textInterface();
    ASSERT_NE(text, nullptr);
    const QString whole = memo()->toPlainText();
    ASSERT_EQ(text->characterCount(), whole.size());
    // Every character as shown; a line break within a text block is Unicode's line separator.
    EXPECT_EQ(text->text(0, text->characterCount()).replace(QChar::LineSeparator, '\n'), whole);
    for (const int year : {1, 64, 65, 12345, kYears}) {
        const int offset = static_cast<int>(whole.indexOf('\n' + Line(year))) + 1;
        int start = -1;
        int end = -1;
        const QString line =
            text->textAtOffset(year == 1 ? 0 : offset, QAccessible::LineBoundary, &start, &end);
        EXPECT_EQ(line.trimmed(), Line(year).trimmed()) << year;
    }
}

TEST_F(LongListingRead, ScrollsToItsLastLine)
{
    // The scroll range of the same text with one block per line, as the editor's own setPlainText
    // leaves it.
    QPlainTextEdit reference;
    reference.setFont(memo()->font());
    reference.resize(memo()->size());
    reference.setVerticalScrollBarPolicy(memo()->verticalScrollBarPolicy());
    reference.setPlainText(memo()->toPlainText());
    reference.show();
    QApplication::processEvents();
    QScrollBar* bar = memo()->verticalScrollBar();
    EXPECT_EQ(bar->maximum(), reference.verticalScrollBar()->maximum());
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    QTextCursor last = memo()->cursorForPosition(QPoint(4, memo()->viewport()->height() - 8));
    last.movePosition(QTextCursor::StartOfLine);
    last.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    EXPECT_EQ(last.selectedText(), Line(kYears));
}

}  // namespace
}  // namespace ventaro
