#include "ResultsDict.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "ResultsExport.h"
#include "StoredYears.h"

namespace ventaro::python {
namespace py = pybind11;
namespace {

// The writer's keys are the lister's literals: each is made into an interned str once and kept
// for the life of the interpreter, and brings its hash to every dict it goes into.
PyObject* KeyOf(const char* key)
{
    static std::unordered_map<const char*, PyObject*> kept;
    PyObject*& held = kept[key];
    if (!held) {
        held = PyUnicode_InternFromString(key);
        if (!held) throw py::error_already_set();
    }
    return held;
}

class DictResultsWriter : public ResultsWriter {
public:
    explicit DictResultsWriter(py::dict& top) { open_.push_back(top); }

    void Open(const char* key) override
    {
        py::dict member;
        Put(key, member);
        open_.push_back(std::move(member));
    }
    void Close() override { open_.pop_back(); }
    void Figure(const char* key, double value) override
    {
        if (std::isnan(value))
            Put(key, py::none());
        else
            Put(key, py::float_(value));
    }
    void Whole(const char* key, int64_t value) override { Put(key, py::int_(value)); }
    void Word(const char* key, const char* word) override { Put(key, py::str(word)); }
    void Flow(const char* key, const DArray& flow, int32_t years) override
    {
        py::list values(static_cast<std::size_t>(std::max(years, 0)));
        ForEachStoredYear(flow, years, [&values](int32_t year, long double, double stored) {
            PyObject* number = PyFloat_FromDouble(stored);
            if (!number) throw py::error_already_set();
            PyList_SET_ITEM(values.ptr(), year - 1, number);
        });
        Put(key, values);
    }

private:
    void Put(const char* key, py::handle value)
    {
        if (PyDict_SetItem(open_.back().ptr(), KeyOf(key), value.ptr()) != 0) throw py::error_already_set();
    }

    std::vector<py::dict> open_;
};

}  // namespace

py::dict ResultsDict(const ScenarioResult& result)
{
    py::dict top;
    DictResultsWriter writer(top);
    WriteResults(result, writer);
    return top;
}

}  // namespace ventaro::python
