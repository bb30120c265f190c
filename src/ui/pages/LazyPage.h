#pragma once
// A page whose content is made the first time it is shown, so that a page the user may never open
// costs the window's start-up nothing.
#include <QWidget>

#include <functional>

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

}  // namespace ventaro
