#include <QApplication>

#include "ErrorReport.h"
#include "Unit1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ventaro::TForm1 Form1;
    // A failing start-up calculation is reported; the window still opens with what it reached.
    ventaro::RunGuarded([&] { Form1.FormCreate(); });
    Form1.show();
    return app.exec();
}
