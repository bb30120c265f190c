#include "pages/LazyPage.h"

#include <QVBoxLayout>

#include <utility>

#include "ErrorReport.h"

namespace ventaro {

LazyPage::LazyPage(Build build, QWidget* parent) : QWidget(parent), build_(std::move(build))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void LazyPage::showEvent(QShowEvent* event)
{
    if (build_) {
        // Taken first: a build that shows a dialog (and so this page again) runs once.
        const Build build = std::exchange(build_, nullptr);
        // An error while building is reported; the page stays empty.
        RunGuarded([&] {
            if (QWidget* content = build(this)) {
                layout()->addWidget(content);
                // The page's own children were shown before this event; a new one is shown here.
                content->show();
            }
        });
    }
    QWidget::showEvent(event);
}

}  // namespace ventaro
