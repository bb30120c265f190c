#pragma once
// A fixture for the file menu's tests: the window after start-up, made active, its file questions
// answered by the test, and a real temporary folder for the files.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

#include "FileDialogAnswers.h"
#include "GuiTestSupport.h"
#include "Unit1.h"
#include "menu/ProjectMenu.h"

namespace ventaro::testing {

class ProjectWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        window = OpenWindow();
    }

public:  // for the rows of a table to drive the window too
    static std::unique_ptr<TForm1> OpenWindow()
    {
        auto opened = std::make_unique<TForm1>();
        opened->FormCreate();
        ShowActive(*opened);
        return opened;
    }

    QString Path(const QString& name) const { return folder.filePath(name); }

    void WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    template <typename Control = QWidget>
    static Control* Find(const TForm1& form, const char* name)
    {
        auto* control = form.findChild<Control*>(name);
        if (!control) ADD_FAILURE() << "no control " << name;
        return control;
    }
    template <typename Control = QWidget>
    Control* Find(const char* name) const
    {
        return Find<Control>(*window, name);
    }

    // Keys pressed where the focus is, as the user presses them.
    static void Press(const QKeySequence& keys)
    {
        QWidget* target =
            QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QTest::keySequence(target, keys);
    }

    // Clicks into the field, types `text` over its contents and leaves it with Tab.
    void Type(const char* name, const QString& text) const
    {
        auto* field = Find<QLineEdit>(name);
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    // The menu's command of that text, mnemonic marks left out ("Save chart image…").
    QAction* Command(const QString& text) const
    {
        for (QAction* action : window->Menu().menu()->actions())
            if (action->text().remove('&') == text) return action;
        ADD_FAILURE() << "no command " << text.toStdString();
        return nullptr;
    }

    void Click(const char* name) const { QTest::mouseClick(Find<QAbstractButton>(name), Qt::LeftButton); }

    // The title as the window system shows it, "*" in place of "[*]" while modified.
    static QString ShownTitle(const TForm1& form) { return form.windowHandle()->title(); }

    QTemporaryDir folder;
    FileDialogAnswers answers;
    std::unique_ptr<TForm1> window;
};

}  // namespace ventaro::testing
