/*
 * Builds a small dialog around one text label and a Close button. The text comes from the static
 * aboutText(), which can be called without a dialog and puts together values fixed at build time
 * and the Qt version found at run time.
 */
#include "AboutDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QtGlobal>

#include <qcustomplot.h>

namespace ventaro {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("AboutDialog");
    setWindowTitle(tr("About Ventaro"));
    auto* text = new QLabel(aboutText(), this);
    text->setObjectName("AboutText");
    // Lets the versions be copied, with the mouse or the keyboard.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
}

// qVersion() is the Qt library loaded at run time, which may be newer than the one built against.
QString AboutDialog::aboutText()
{
    // One arg() call fills all four places together, so a "%" sign in one value cannot be taken
    // for the place of another.
    return tr("<h3>Ventaro %1</h3>"
              "<p>Geothermal project economics: cash flow, rate of return and exploration funding.</p>"
              "<p>Licence: %2</p>"
              "<p>Qt %3, QCustomPlot %4</p>")
        .arg(QStringLiteral(VENTARO_VERSION), QStringLiteral(VENTARO_LICENSE),
             QString::fromLatin1(qVersion()), QStringLiteral(QCUSTOMPLOT_VERSION_STR));
}

}  // namespace ventaro
