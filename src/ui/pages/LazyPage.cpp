#include "pages/LazyPage.h"

#include <QTabWidget>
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

void AddLazyPage(QTabWidget& pages, const QString& caption, LazyPage::Build build)
{
    pages.addTab(new LazyPage(std::move(build)), caption);
}

void FillLazyPage(QTabWidget& pages, const QString& caption, LazyPage::Build build)
{
    for (int i = 0; i < pages.count(); ++i) {
        QWidget* page = pages.widget(i);
        if (pages.tabText(i) != caption || !page->findChildren<QWidget*>().isEmpty()) continue;
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new LazyPage(std::move(build)));
        return;
    }
    AddLazyPage(pages, caption, std::move(build));
}

}  // namespace ventaro
