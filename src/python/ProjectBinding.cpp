/*
 * Exposes ProjectDocument to Python as the class Project and converts Python values into the texts
 * and file names that the project code takes. Loading, setting and unpickling share one pattern:
 * the reader returns either a document or an error, and the error becomes a Python exception
 * before the document is touched. Pickling and to_dict both start from SerializeProject, so they
 * carry the same content. SettingText also serves the sweep's range limits, which therefore follow
 * the same rules as Project.set.
 */
#include "ProjectBinding.h"

#include <pybind11/operators.h>

#include <QFile>

#include "Errors.h"
#include "JsonValues.h"
#include "ProjectFile.h"
#include "RoundTripText.h"

namespace ventaro::python {
namespace py = pybind11;
namespace {

// The return below dereferences the document, so RaiseFileError must leave by throwing. The same
// holds for each check of this kind in the file.
ProjectDocument Loaded(py::handle path)
{
    const ProjectReadResult read = ReadProjectFile(PathOf(path));
    if (!read.document) RaiseFileError(read.error.message.toStdString());
    return *read.document;
}

// The value goes through the reader as KEY=TEXT: set("capacityMW", 80.0) becomes "capacityMW=80".
// The result is assigned back only when the reader accepted it, so a refused setting leaves the
// project as it was.
void Set(ProjectDocument& document, const std::string& key, py::handle value)
{
    const ProjectReadResult read =
        SetProjectKeys({QString::fromStdString(key) + '=' + QString::fromStdString(SettingText(value))}, document);
    if (!read.document) RaiseInputError(read.error.message.toStdString());
    document = *read.document;
}

void Save(const ProjectDocument& document, py::handle path)
{
    if (const auto error = WriteProjectFile(PathOf(path), document)) RaiseFileError(error->message.toStdString());
}

// A pickled project is its file's text, so it travels to other processes (Dask's workers) whole.
ProjectDocument Unpickled(const py::bytes& text)
{
    // The second argument stands where a file's name would, as there is no file to name for a
    // pickled text.
    const ProjectReadResult read = ParseProject(QByteArray::fromStdString(text), "a pickled project");
    if (!read.document) RaiseFileError(read.error.message.toStdString());
    return *read.document;
}

}  // namespace

// The order of the tests matters, and subclasses pass them: a NumPy float64 is a Python float and
// is accepted, while a NumPy int64 is not a Python int and ends in the TypeError.
std::string SettingText(py::handle value)
{
    if (py::isinstance<py::str>(value)) return value.cast<std::string>();
    // Python's bool is a subclass of int, so without this test before the next one True would pass
    // as an int and become the text "True".
    if (py::isinstance<py::bool_>(value)) throw py::type_error("a setting is a str, an int or a float, not a bool");
    if (py::isinstance<py::int_>(value)) return py::str(value).cast<std::string>();
    if (py::isinstance<py::float_>(value)) return RoundTripText(value.cast<double>());
    throw py::type_error("a setting is a str, an int or a float, not " +
                         py::str(py::type::handle_of(value).attr("__name__")).cast<std::string>());
}

QString PathOf(py::handle path)
{
    // os.fspath returns a str or bytes, and raises TypeError itself for anything that is not a
    // path.
    const py::object name = py::module_::import("os").attr("fspath")(path);
    // A bytes path is in the file system's encoding, which decodeName undoes; a str comes out of
    // the cast as UTF-8.
    if (py::isinstance<py::bytes>(name)) return QFile::decodeName(QByteArray::fromStdString(name.cast<std::string>()));
    return QString::fromStdString(name.cast<std::string>());
}

void AddProject(py::module_& module)
{
    py::class_<ProjectDocument> project(module, "Project", R"(A geothermal project: every input as the text the window shows.

Project() holds the start-up defaults; Project.load(path) reads a .ventaro file. Change an
input with set(key, value), which takes the keys and rules of ventaro-calc --set (ventaro.keys()
lists them with their units). Projects compare equal when every input is the same; they pickle
as their file's text.)");
    project.attr("__module__") = "ventaro";  // where users find it, and pickle looks for it
    // The three copying methods return the document by value, so Python gets a new object that
    // set() can change alone. `__deepcopy__` has to accept the memo dict that the copy module
    // passes, but has no use for it, since a document holds no Python objects to track.
    project.def(py::init(&DefaultProject), "The start-up defaults, as the window opens.")
        .def_static("load", &Loaded, py::arg("path"),
                    R"(Reads a project file (any format version); raises FileError naming the file and
the fault when it cannot be read or is no project.)")
        .def("set", &Set, py::arg("key"), py::arg("value"),
             R"(Sets one input, as ventaro-calc --set KEY=TEXT does.

key: any key of the project format ("capacityMW", "taxRate", "investmentMUSDPerMW.max",
"steamField.declineRate", ...); a value row's key sets its value, KEY.min, KEY.max and
KEY.position its other parts, and a position or a limit moves the slider, so the value follows.
value: a str as the window would show it, an int, or a float (taken as its shortest round-trip
text: 0.1 is "0.1", 80.0 is "80"). Units are the key's: MW, M USD, USD per kWh, fractions (0.34
is 34 %), years. Raises InputError with the calculator's message for an unknown key (naming the
nearest) or a text the key does not take.)")
        .def("save", &Save, py::arg("path"),
             R"(Writes the project file, replaced whole or not at all: a failed write leaves any
previous file as it was and raises FileError with the system's reason.)")
        .def(
            "to_dict", [](const ProjectDocument& document) { return JsonValue(SerializeProject(document)); },
            "The project file's content as a dict: \"format\", \"version\" and every input by its key.")
        .def("copy", [](const ProjectDocument& document) { return document; }, "An independent copy.")
        .def("__copy__", [](const ProjectDocument& document) { return document; })
        .def("__deepcopy__", [](const ProjectDocument& document, py::dict) { return document; }, py::arg("memo"))
        .def(py::self == py::self)
        .def(py::pickle(
            [](const ProjectDocument& document) { return py::bytes(SerializeProject(document).toStdString()); },
            &Unpickled));
}

}  // namespace ventaro::python
