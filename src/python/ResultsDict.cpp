/*
 * Turns the members that WriteResults lists into a nested Python dict, in one of two ways.
 * ResultsDict writes straight into Python objects as the members arrive. RecordedResults first
 * notes them in plain C++ memory, and its Dict() later replays them in the same order through the
 * same DictResultsWriter, so both ways give the same dict. Only the recording can be done without
 * the GIL; whatever makes Python objects needs it.
 */
#include "ResultsDict.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "JsonValues.h"
#include "StoredYears.h"

namespace ventaro::python {
namespace py = pybind11;
namespace {

// The writer's keys are the lister's literals: each is made into an interned str once and kept
// for the life of the interpreter, and brings its hash to every dict it goes into.
PyObject* KeyOf(const char* key)
{
    // The map is keyed by the pointer, not by the text, which avoids hashing the string but
    // requires keys that are never freed or reused, such as literals. Two literals with equal text
    // at different addresses still lead to the same interned str. The map has no lock of its own
    // and relies on the GIL.
    static std::unordered_map<const char*, PyObject*> kept;
    PyObject*& held = kept[key];
    if (!held) {
        // The new reference is never released. On failure the slot stays null, so the next call
        // for this key tries again.
        held = PyUnicode_InternFromString(key);
        if (!held) throw py::error_already_set();
    }
    return held;
}

// Keeps a stack of open dicts, with the outermost at the bottom; each member goes into the one on
// top. Open and Close must therefore come in pairs.
class DictResultsWriter : public ResultsWriter {
public:
    explicit DictResultsWriter(py::dict& top) { open_.push_back(top); }

    void Open(const char* key) override
    {
        py::dict member;
        // The member is put into its parent while still empty. Both refer to the same Python
        // object, so what is written to the top of the stack later also shows in the parent, and
        // Close has only to pop.
        Put(key, member);
        open_.push_back(std::move(member));
    }
    void Close() override { open_.pop_back(); }
    void Figure(const char* key, double value) override
    {
        // NaN marks a figure that does not exist, and Python gets None for it.
        if (std::isnan(value))
            Put(key, py::none());
        else
            Put(key, py::float_(value));
    }
    void Whole(const char* key, int64_t value) override { Put(key, py::int_(value)); }
    void Word(const char* key, const char* word) override { Put(key, py::str(word)); }
    // Not part of the ResultsWriter interface: it serves the replay, where a flow is already a
    // plain run of doubles.
    void Values(const char* key, const double* values, int64_t count)
    {
        py::list list(static_cast<std::size_t>(count));
        for (int64_t i = 0; i < count; ++i) {
            PyObject* number = PyFloat_FromDouble(values[i]);
            if (!number) throw py::error_already_set();
            // PyList_SET_ITEM takes over the reference to the number, so it must not be released
            // here.
            PyList_SET_ITEM(list.ptr(), static_cast<Py_ssize_t>(i), number);
        }
        Put(key, list);
    }
    void Flow(const char* key, const DArray& flow, int32_t years) override
    {
        py::list values(static_cast<std::size_t>(std::max(years, 0)));
        ForEachStoredYear(flow, years, [&values](int32_t year, long double, double stored) {
            PyObject* number = PyFloat_FromDouble(stored);
            if (!number) throw py::error_already_set();
            // Years count from 1 and list slots from 0: year 1 goes to slot 0.
            PyList_SET_ITEM(values.ptr(), year - 1, number);
        });
        Put(key, values);
    }

    void Json(const char* key, const QByteArray& json) override { Put(key, JsonValue(json)); }

private:
    void Put(const char* key, py::handle value)
    {
        if (PyDict_SetItem(open_.back().ptr(), KeyOf(key), value.ptr()) != 0) throw py::error_already_set();
    }

    std::vector<py::dict> open_;
};

}  // namespace

// WriteResults calls back into this object while it is being constructed. The calls reach the
// overrides below because this is the class under construction, and the member vectors already
// exist by then.
RecordedResults::RecordedResults(const ScenarioResult& result, const FinanceFigures* finance)
{
    members_.reserve(32);
    // Room for two flows, so 30 years reserve 60 doubles; it is no limit, and the vector grows if
    // more come.
    flows_.reserve(2 * static_cast<std::size_t>(std::max(result.state.TotalYears, 0)));
    WriteResults(result, *this, finance);
}

void RecordedResults::Open(const char* key) { members_.push_back({Kind::Open, key, nullptr, 0, 0, 0}); }
void RecordedResults::Close() { members_.push_back({Kind::Close, nullptr, nullptr, 0, 0, 0}); }
void RecordedResults::Figure(const char* key, double value)
{
    members_.push_back({Kind::Figure, key, nullptr, value, 0, 0});
}
void RecordedResults::Whole(const char* key, int64_t value) { members_.push_back({Kind::Whole, key, nullptr, 0, value, 0}); }
void RecordedResults::Word(const char* key, const char* word) { members_.push_back({Kind::Word, key, word, 0, 0, 0}); }
void RecordedResults::Flow(const char* key, const DArray& flow, int32_t years)
{
    // The start is kept as an index, because growing the vector would invalidate a pointer. With
    // two flows of 30 years, the first has start 0 and length 30, the second start 30 and length
    // 30.
    const std::size_t first = flows_.size();
    ForEachStoredYear(flow, years, [this](int32_t, long double, double stored) { flows_.push_back(stored); });
    members_.push_back({Kind::Flow, key, nullptr, 0, static_cast<int64_t>(flows_.size() - first), first});
}

void RecordedResults::Json(const char* key, const QByteArray& json)
{
    members_.push_back({Kind::Json, key, nullptr, 0, static_cast<int64_t>(jsons_.size()), 0});
    jsons_.push_back(json);
}

py::dict RecordedResults::Dict() const
{
    py::dict top;
    DictResultsWriter writer(top);
    for (const Member& member : members_) {
        switch (member.kind) {
            case Kind::Open: writer.Open(member.key); break;
            case Kind::Close: writer.Close(); break;
            case Kind::Figure: writer.Figure(member.key, member.figure); break;
            case Kind::Whole: writer.Whole(member.key, member.whole); break;
            case Kind::Word: writer.Word(member.key, member.word); break;
            case Kind::Flow: writer.Values(member.key, flows_.data() + member.first, member.whole); break;
            case Kind::Json: writer.Json(member.key, jsons_[static_cast<std::size_t>(member.whole)]); break;
        }
    }
    return top;
}

py::dict ResultsDict(const ScenarioResult& result, const FinanceFigures* finance)
{
    py::dict top;
    DictResultsWriter writer(top);
    WriteResults(result, writer, finance);
    return top;
}

}  // namespace ventaro::python
