// The window's inputs as a project document: reading it (the risk analysis and the title read it
// whenever they need it) and what a typed key costs while a file is open, against no file.
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include "ProjectFile.h"
#include "Unit1.h"
#include "files/ProjectSession.h"

namespace ventaro {
namespace {

void CurrentDocument(benchmark::State& state)
{
    TForm1 form;
    form.FormCreate();
    for (auto _ : state) benchmark::DoNotOptimize(form.CurrentDocument());
}
BENCHMARK(CurrentDocument)->Unit(benchmark::kMicrosecond);

// Arg 1: a file is open, so every key compares the window with it and sets the title.
void TypedKey(benchmark::State& state)
{
    TForm1 form;
    form.FormCreate();
    QTemporaryDir folder;
    if (state.range(0)) {
        const QString path = folder.filePath("plant.ventaro");
        if (WriteProjectFile(path, form.CurrentDocument()) || !form.Session().openFile(path))
            state.SkipWithError("could not open a project file");
    }
    form.show();
    auto* field = form.findChild<QLineEdit*>("Edit9");
    field->setFocus();
    field->end(false);
    for (auto _ : state) {
        QTest::keyClick(field, Qt::Key_5);
        QTest::keyClick(field, Qt::Key_Backspace);
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(TypedKey)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ventaro
