#pragma once
// The calculator's CSV tables (RFC 4180) as columns: a column of numbers as a float64 array, an
// empty field NaN; a column of words as an array of str, an empty field None. Each number is read
// exactly, so it is the double whose shortest text the engine wrote. Handed back as a
// pandas.DataFrame when pandas can be imported, else as a dict of NumPy arrays, the columns in
// the CSV's order.
#include <pybind11/pybind11.h>

#include <QByteArray>

#include <set>
#include <string>
#include <variant>
#include <vector>

namespace ventaro::python {

struct CsvColumn {
    std::string name;
    bool words = false;
    std::vector<double> numbers;
    std::vector<std::string> texts;
    std::vector<bool> present;  // of words: false for an empty field
};

class CsvColumns {
public:
    // The columns named in `words` hold words; all others numbers.
    explicit CsvColumns(std::set<std::string> words) : words_(std::move(words)) {}

    // The header line, once, before any row.
    void ReadHeader(const QByteArray& csv);
    // More rows, with their line ends; `csv` may start with the header line when `header` is set.
    void ReadRows(const QByteArray& csv, bool header = false);

    // The table; the GIL must be held.
    pybind11::object Table() const;

private:
    std::set<std::string> words_;
    std::vector<CsvColumn> columns_;
};

// `columns` (a dict of arrays) as a DataFrame when pandas can be imported, else as it is.
pybind11::object TableOf(pybind11::dict columns);

}  // namespace ventaro::python
