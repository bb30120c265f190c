#pragma once
// The value rows whose figure is not one their slider gives: a case opened from a file, a sweep
// cell or the steam field's "Apply to Project" can set 4.15 where the slider, at position 0 of 4 to
// 5.5, gives 4. Such a figure stays while the focus only passes through the row's limit fields; a
// limit changed and left, a move of the slider, or a key or click on it gives the slider's figure
// again. While it stays, the figure's tooltip and accessible description say where it lies.
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QAbstractSlider;
class QLabel;
class QLineEdit;

namespace ventaro {

class TypedValues : public QObject {
public:
    struct Row {
        QLineEdit* low;
        QLineEdit* high;
        QAbstractSlider* slider;
        QLabel* value;
    };
    // `recompute` gives row `index` its slider's figure again, as a move of the slider does.
    TypedValues(std::vector<Row> rows, std::function<void(std::size_t index)> recompute, QObject* parent);

    // After a document has set every row: marks those whose figure is not their slider's.
    void Shown();
    // Whether the figure in `value` stays as its row's slider handler runs: it is a typed one and
    // the limits and the slider are as it was shown with. When not, it no longer is a typed one.
    bool Keep(const QLabel& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Typed {
        QString low;
        QString high;
        int position;
    };
    void Mark(std::size_t index, const std::optional<QString>& place);

    std::vector<Row> rows_;
    std::vector<std::optional<Typed>> typed_;
    std::function<void(std::size_t)> recompute_;
};

}  // namespace ventaro
