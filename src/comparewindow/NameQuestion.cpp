/*
 * Asks for a name through a replacement function when one is set, and through Qt's input dialog
 * otherwise. The replacement is a single static shared by all callers.
 */
#include "NameQuestion.h"

#include <QInputDialog>

#include <utility>

namespace ventaro {
namespace {

NameQuestion& Replacement()
{
    static NameQuestion question;
    return question;
}

}  // namespace

NameQuestion SetNameQuestion(NameQuestion question) { return std::exchange(Replacement(), std::move(question)); }

std::optional<QString> AskName(QWidget& parent, const QString& caption, const QString& proposed)
{
    std::optional<QString> name;
    if (Replacement()) {
        name = Replacement()(caption, proposed);
    } else {
        bool ok = false;
        const QString text =
            QInputDialog::getText(&parent, caption, QObject::tr("Name:"), QLineEdit::Normal, proposed, &ok);
        if (ok) name = text;
    }
    // Applies to both routes. A name of spaces alone counts as empty; any other name keeps its
    // outer spaces.
    if (name && name->trimmed().isEmpty()) name = proposed;
    return name;
}

}  // namespace ventaro
