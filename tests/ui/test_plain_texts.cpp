// Texts that come from the user (typed, or read from a project file or its name) show as written:
// Qt renders nothing in them as markup.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "Unit1.h"
#include "files/FileDialogs.h"

namespace ventaro {
namespace {

TEST(PlainTexts, ValueLabelsShowMarkupAsWritten)
{
    TForm1 form;
    form.FormCreate();
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
        auto* label = form.findChild<AutoSizeLabel*>(name);
        label->setText("<b>4</b>");
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
    }
}

TEST(PlainTexts, UnsavedChangesBoxShowsTheFileNameAsItIs)
{
    testing::ModalDialogsAllowed allowed;
    const UnsavedQuestion answers = SetUnsavedQuestion({});
    QWidget parent;
    QList<Qt::TextFormat> formats;
    QString text;
    QTimer::singleShot(0, qApp, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (label->text() == box->text()) formats << label->textFormat();
        box->button(QMessageBox::Cancel)->click();
    });

    EXPECT_EQ(AskAboutUnsavedChanges(parent, "<b>plant</b>.ventaro"), UnsavedChoice::Cancel);
    SetUnsavedQuestion(answers);
    EXPECT_EQ(text, "Save the changes to <b>plant</b>.ventaro?");
    EXPECT_EQ(formats, QList<Qt::TextFormat>{Qt::PlainText});
}

}  // namespace
}  // namespace ventaro
