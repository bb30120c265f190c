#pragma once
// The question a pin's name is asked by: a text dialog, replaceable for tests as the file
// dialogs are.
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace ventaro {

// The name given, or nullopt when the user cancels. A name left empty is the proposed one.
using NameQuestion = std::function<std::optional<QString>(const QString& caption, const QString& proposed)>;
// Replaces the dialog; an empty question brings the dialog back. Returns the previous one.
NameQuestion SetNameQuestion(NameQuestion question);
std::optional<QString> AskName(QWidget& parent, const QString& caption, const QString& proposed);

}  // namespace ventaro
