// Every control that the Tab key reaches shows that it has the focus: the window is rendered at
// each step of a Tab walk through both pages, and the control just reached must look different
// from how it looked a step before.
#include <QApplication>
#include <QImage>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "GuiTestSupport.h"
#include "Unit1.h"

namespace ventaro {
namespace {

QString NameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName();
}

TEST(FocusMark, ShowsOnEveryControlTheTabKeyReaches)
{
    testing::StyleInUse fusion("Fusion");
    TForm1 form;
    form.FormCreate();
    testing::ShowActive(form);
    auto* pages = form.findChild<QTabWidget*>("PageControl1");
    std::set<QString> checked;
    for (int page : {1, 2}) {
        pages->setCurrentIndex(page);
        pages->currentWidget()->setFocus(Qt::OtherFocusReason);
        QImage before = form.grab().toImage();
        for (int step = 0; step < 40; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            const QImage after = form.grab().toImage();
            const QRect region(focus->mapTo(&form, QPoint(-3, -3)), focus->size() + QSize(6, 6));
            const bool marked = before.copy(region) != after.copy(region);
            if (checked.insert(NameOf(focus)).second) {
                EXPECT_TRUE(marked) << NameOf(focus).toStdString() << " shows no focus";
            }
            before = after;
        }
    }
    EXPECT_GE(checked.size(), 30u);
}

}  // namespace
}  // namespace ventaro
