/*
 * Turns CSV text into typed columns, and those into a Python table. The header names the columns
 * and settles which hold words; after it ReadRows may be called again and again, each call
 * appending its records to the same columns. One record splitter serves header and rows alike. Up
 * to there plain C++ values hold everything and no Python call is made; Table then copies them
 * into NumPy arrays, and TableOf wraps these where it can.
 */
#include "CsvTable.h"

#include <pybind11/numpy.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace ventaro::python {
namespace py = pybind11;
namespace {

// Reads one record from `p`, which is left after its line end, into the first `count` of
// `fields`; their storage is kept from record to record, so a long table allocates nothing per row.
void ReadRecord(const char*& p, const char* end, std::vector<std::string>& fields, std::size_t& count)
{
    count = 0;
    const auto next = [&fields, &count]() -> std::string& {
        if (count == fields.size()) fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        return field;
    };
    // The first field is open before any character is read, so an empty line is a record of one
    // empty field, not of none.
    next();
    while (p != end) {
        const char* run = p;
        while (p != end && *p != ',' && *p != '\n' && *p != '\r' && *p != '"') ++p;
        fields[count - 1].append(run, p);
        if (p == end) break;
        const char c = *p++;
        if (c == '"') {
            // Quoted: up to the lone closing quote; a doubled one stands for itself.
            while (p != end && !(*p == '"' && (p + 1 == end || p[1] != '"'))) {
                // The first of a doubled pair is skipped and the second appended: "b""c" in quotes
                // gives b"c.
                if (*p == '"') ++p;
                fields[count - 1] += *p++;
            }
            if (p != end) ++p;
        } else if (c == ',') {
            next();
        } else if (c == '\n') {
            break;
        } else if (p != end && *p == '\n') {  // CRLF
            ++p;
            break;
        } else {
            // A CR without an LF after it ends no record; it is kept as text of the field.
            fields[count - 1] += c;
        }
    }
}

double NumberOf(const std::string& field)
{
    if (field.empty()) return std::numeric_limits<double>::quiet_NaN();
    double value = 0;
    const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be the number: from_chars stops early at "1x" and takes no leading
    // space, and a value beyond a double's range is refused as well.
    if (ec != std::errc() || ptr != field.data() + field.size())
        throw std::invalid_argument("a table's field is no number: " + field);
    return value;
}

// Asked once; the module is kept for the life of the interpreter, never released at its end.
py::handle PandasOrNone()
{
    static const py::handle pandas = [] {
        try {
            return py::module_::import("pandas").release();
        } catch (const py::error_already_set&) {
            // Any Python error during the import counts as no pandas, and the answer is not asked
            // for again.
            return py::none().release();
        }
    }();
    return pandas;
}

}  // namespace

void CsvColumns::ReadHeader(const QByteArray& csv)
{
    const char* p = csv.constData();
    std::vector<std::string> names;
    std::size_t count = 0;
    ReadRecord(p, csv.constData() + csv.size(), names, count);
    names.resize(count);
    for (std::string& name : names) {
        CsvColumn column;
        column.words = words_.count(name) > 0;
        column.name = std::move(name);
        columns_.push_back(std::move(column));
    }
}

void CsvColumns::ReadRows(const QByteArray& csv, bool header)
{
    const char* p = csv.constData();
    const char* const end = p + csv.size();
    if (header) {
        const char* lineEnd = std::find(p, end, '\n');
        // The slice keeps its line end; a header without one runs to the end of the text, and no
        // rows follow.
        ReadHeader(QByteArray(p, lineEnd == end ? end - p : lineEnd + 1 - p));
        p = lineEnd == end ? end : lineEnd + 1;
    }
    std::vector<std::string> fields;
    std::size_t count = 0;
    while (p != end) {
        ReadRecord(p, end, fields, count);
        // Checked before any column grows, since the loop below indexes columns_ by field and
        // relies on the counts being equal.
        if (count != columns_.size()) throw std::invalid_argument("a table's row has a field too many or few");
        for (std::size_t i = 0; i < count; ++i) {
            CsvColumn& column = columns_[i];
            if (!column.words) {
                column.numbers.push_back(NumberOf(fields[i]));
                continue;
            }
            // Goes in step with texts, so that Table can tell an empty field from a word at the
            // same index.
            column.present.push_back(!fields[i].empty());
            column.texts.push_back(fields[i]);
        }
    }
}

py::object CsvColumns::Table() const
{
    py::dict columns;
    for (const CsvColumn& column : columns_) {
        if (!column.words) {
            py::array_t<double> numbers(static_cast<py::ssize_t>(column.numbers.size()));
            std::copy(column.numbers.begin(), column.numbers.end(), numbers.mutable_data());
            columns[py::str(column.name)] = std::move(numbers);
            continue;
        }
        py::array texts(py::dtype("O"), std::vector<py::ssize_t>{static_cast<py::ssize_t>(column.texts.size())});
        auto* cells = static_cast<PyObject**>(texts.mutable_data());
        for (std::size_t i = 0; i < column.texts.size(); ++i) {
            py::object cell = column.present[i] ? py::object(py::str(column.texts[i])) : py::object(py::none());
            // The array owns one reference per cell: what the fresh cell held, null included, is
            // let go, and release() hands over the new one without counting it down.
            Py_XDECREF(cells[i]);
            cells[i] = cell.release().ptr();
        }
        columns[py::str(column.name)] = std::move(texts);
    }
    return TableOf(std::move(columns));
}

py::object TableOf(py::dict columns)
{
    const py::handle pandas = PandasOrNone();
    if (pandas.is_none()) return std::move(columns);
    return pandas.attr("DataFrame")(std::move(columns));
}

}  // namespace ventaro::python
