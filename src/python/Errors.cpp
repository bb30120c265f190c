/*
 * Makes the three exception types, hangs them on the module and raises them with a message.
 * AddErrors must have run before either raising function is called, since these use the pointers
 * it sets.
 */
#include "Errors.h"

namespace ventaro::python {
namespace py = pybind11;
namespace {

// Owned for the life of the interpreter, as the module that holds them.
PyObject* error = nullptr;
PyObject* inputError = nullptr;
PyObject* fileError = nullptr;

PyObject* NewError(const char* name, const char* doc, PyObject* bases)
{
    // Returns a new reference; `bases` may be one class or a tuple of them.
    PyObject* type = PyErr_NewExceptionWithDoc(name, doc, bases, nullptr);
    if (!type) throw py::error_already_set();
    return type;
}

[[noreturn]] void Raise(PyObject* type, const std::string& message)
{
    PyErr_SetString(type, message.c_str());
    throw py::error_already_set();
}

}  // namespace

void AddErrors(py::module_& module)
{
    error = NewError("ventaro.Error", "Anything Ventaro refuses.", PyExc_Exception);
    // The shared base must exist by now, as it goes into this tuple. The tuple itself is a
    // temporary that lives until the call returns.
    inputError = NewError("ventaro.InputError",
                          "A refused input: a key, a text that is no number, a calculation that cannot "
                          "finish. The message is the one ventaro-calc prints.",
                          py::make_tuple(py::handle(error), py::handle(PyExc_ValueError)).ptr());
    fileError = NewError("ventaro.FileError",
                         "A project file that cannot be read or saved; the message names it and says why.",
                         py::make_tuple(py::handle(error), py::handle(PyExc_OSError)).ptr());
    // The counts are raised so that the static pointers keep references of their own beside the
    // module's.
    module.add_object("Error", py::handle(error).inc_ref());
    module.add_object("InputError", py::handle(inputError).inc_ref());
    module.add_object("FileError", py::handle(fileError).inc_ref());
}

void RaiseInputError(const std::string& message) { Raise(inputError, message); }
void RaiseFileError(const std::string& message) { Raise(fileError, message); }

}  // namespace ventaro::python
