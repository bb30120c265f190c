#pragma once
// A page whose content is made the first time it is shown, so that a page the user may never open
// costs the window's start-up nothing.
#include <QString>
#include <QWidget>

#include <functional>

class QTabWidget;

namespace ventaro {

class LazyPage : public QWidget {
    Q_OBJECT
public:
    using Build = std::function<QWidget*(QWidget* parent)>;

    explicit LazyPage(Build build, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Build build_;  // emptied once it has run
};

// A page after the existing ones of `pages`, its content made by `build` when first shown.
void AddLazyPage(QTabWidget& pages, const QString& caption, LazyPage::Build build);
// The existing empty page of that caption gets the content instead, keeping its place; without
// such a page, as AddLazyPage.
void FillLazyPage(QTabWidget& pages, const QString& caption, LazyPage::Build build);

}  // namespace ventaro
