// The Python module ventaro: the calculator's capabilities as Python functions, the same engine
// in-process (ventaro/__init__.py re-exports these, ventaro/__init__.pyi types them).
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "Batch.h"
#include "Errors.h"
#include "ProjectBinding.h"
#include "RiskAnalysis.h"
#include "Runs.h"

namespace py = pybind11;
using namespace ventaro;
using namespace ventaro::python;

// Runs once when Python imports the extension and binds each Python name to the C++ function that
// does its work. The macro's name must match the built library's file name, because Python looks
// there for an initialiser called PyInit__ventaro. The project type is registered before the
// functions, and that order matters: pybind11 turns a default argument into a Python object at the
// moment of definition, which works only for a type it already knows. The optional arguments rely
// on the converters in pybind11/stl.h, so that include is needed although no line names it.
PYBIND11_MODULE(_ventaro, module)
{
    module.doc() = "The Ventaro engine, in-process.";
    module.attr("__version__") = VENTARO_VERSION;
    AddErrors(module);
    // This has to come before the definition of batch below, whose default for `base` is a
    // project. Registered first, the type also appears under its Python name in the signatures
    // that pybind11 writes into the help texts.
    AddProject(module);

    // ProjectKeyUnits builds a new dict on each call, so a caller may change the one it gets
    // without affecting later calls.
    module.def("keys", &ProjectKeyUnits, R"(Every key that Project.set takes, with its unit: {"capacityMW": "MW", ...}.)");

    // The help texts are raw literals, which end at the first closing parenthesis directly
    // followed by a double quote. That pair must not occur inside the text, so a quoted word just
    // after a parenthesis needs a space or another character between them.
    module.def("run", &RunProject, py::arg("project"),
               R"(Runs the project as Calculate does and returns the dict that
`ventaro-calc --format json` prints for it, equal value for value (every float the same double;
a figure is a float even where the JSON's text shows it whole, "220" for 220.0).

Money in M USD, prices in USD per kWh, rates of return as fractions per year (None where there is
none), years counted from 1 (the first construction year); "projectCashFlowMUSD" and
"explorationCashFlowMUSD" hold one after-tax flow a year. The investor's figures under "value" are
at the project's "discountRate" and "discounting" (end-of-year: year 1 discounted once), both given
beside them; where the project uses the finance view, its figures follow as "finance" (see
pro_forma()). Raises InputError with the window's message when the calculation fails.)");

    // DefaultProject() is evaluated here, once, at import: calls that leave out `base` all get
    // this one object, not a fresh project each time.
    module.def("batch", &RunBatch, py::arg("projects"), py::arg("threads") = py::none(),
               py::arg("base") = DefaultProject(),
               R"(Runs many projects on every core, the GIL released, and returns one result per case, in order.

projects: Projects, or dicts of a `ventaro-calc --batch` line's form ({"capacityMW": 80,
"taxRate": "0.3"}) laid over `base` (the defaults unless given) as that line would be.
threads: worker threads; None for one per core.
Each result is the dict that `ventaro-calc --batch` writes on the case's line (see run() for the
units): a case that fails gives {"error": message} in its place, its message naming it as
"line N" with N counted from 1, and the others go on. Ctrl+C stops the run within a second.)");

    // None for `shard` or `threads` arrives in SweepProject as an empty optional, and a tuple such
    // as (2, 8) as a pair of ints. `ranges` must be a real dict, or pybind11 raises TypeError
    // before the function is entered; its insertion order becomes the order of the swept keys.
    module.def("sweep", &SweepProject, py::arg("project"), py::arg("ranges"), py::arg("shard") = py::none(),
               py::arg("threads") = py::none(),
               R"(Runs the project over a grid of one or two inputs, as `ventaro-calc --sweep`, and returns its table.

ranges: {key: (from, to, steps)} for one or two numeric keys of the project format, in the
units of the key (capacityMW in MW, electricityPriceUSDPerKWh in USD per kWh, taxRate as a
fraction, ...); steps from 2 to 500; the first key varies slowest. Step i is
from + i * (to - from) / (steps - 1), computed in decimal: each cell takes the text a user would
type and equals the --batch line {key: text}.
shard: (I, N) for only the I-th of N equal slices of the cells; the slices in order, concatenated,
are the whole table.
threads: None for one per core.
Returns a pandas.DataFrame (a dict of NumPy arrays without pandas), one row a cell, the CSV's
columns: the swept keys, projectIRR and explorationIRR (fractions per year), projectNPVMUSD and
explorationNPVMUSD (M USD at the project's discount rate and discounting), lcoeUSDPerKWh and
breakEvenPriceUSDPerKWh (USD per kWh), the paybacks in years from the start of construction, the
profitability indexes, totalInvestmentMUSD, explorationCycleYears, and the finance view's
equityIRR (real), minDSCR and financeLcoeNominal (NaN where the project does not use it); NaN
where there is no figure; and error, the message of a cell that failed (None for the others). Raises InputError for a range
the calculator refuses. Ctrl+C stops the run within a second.)");

    // The seed's parameter is an unsigned 64-bit integer, so pybind11 itself refuses -1 with a
    // TypeError. A seed from 2**63 to 2**64 - 1 still converts, and RiskOfProject then refuses it
    // with InputError.
    module.def("risk", &RiskOfProject, py::arg("project"), py::arg("draws"), py::arg("seed") = kDefaultSeed,
               py::arg("hurdle") = py::none(), py::arg("threads") = py::none(),
               R"(A risk analysis of `draws` draws (100 to 1,000,000) with the risk window's default variations,
as `ventaro-calc --risk DRAWS --seed SEED --hurdle HURDLE`, whose JSON it returns as a dict.

seed: the draws' seed (0 to 2**63 - 1); the same seed gives the same draws on any number of threads.
hurdle: the hurdle rate as a fraction per year (None: the project's discount rate).
The dict holds, for the project's rate of return and the rate after exploration, the
percentiles P10, P50 and P90, the mean, the chance of reaching the hurdle by the rate and by the NPV
at the hurdle rate, the counts and the tornado rows (widest swing first); the same for the NPV
(M USD, at the project's discount rate) and the break-even price (USD per kWh), and where the
project uses the finance view the equity's real rate and the lowest DSCR under "finance". Rates are
fractions per year; None where there is no figure. Ctrl+C stops the run within a second.)");

    // ProFormaOfProject asks for the finance figures without looking at the project's own finance
    // setting, unlike run(), which leaves them out when that setting is off.
    module.def("pro_forma", &ProFormaOfProject, py::arg("project"),
               R"(The finance view's pro forma, as `ventaro-calc --finance`, whether or not the project uses the view.

Returns {"years": the yearly table of --format csv (a DataFrame or a dict of NumPy arrays; one
row a year from 1, the first construction year; money in M USD of each row's own year, nominal),
"finance": the figures of --format json (rates nominal and real as fractions per year, NPVs in
M USD at the nominal discount rate and the project's discounting, the levelised cost and the
break-even price in USD per kWh, the debt's figures and the bridge from the project's rate to the
equity's)}. The figures are the same as run()'s "finance" member. Raises InputError for a refused
finance field or a calculation that fails, with the calculator's message.)");

    // "years" is added to the dict that is read from the schedule's JSON, so the table and the
    // totals come from one and the same run.
    module.def("steam_field", &SteamFieldOfProject, py::arg("project"),
               R"(The steam field's make-up schedule, as `ventaro-calc --steam-field`.

Returns {"years": the yearly table of --format csv (a DataFrame or a dict of NumPy arrays; one
row a commercial year from 1; MW, MWh, M USD, wells), "totals": {"wellsDrilled", "dryWells",
"makeUpCapitalMUSD", "averageCapacityFactor"}, "bestCampaign": {"wellsPerCampaign",
"yearsBetweenCampaigns", "shortYears"}}. Raises InputError naming a refused field. Ctrl+C stops a
long project's schedule within a second.)");
}
