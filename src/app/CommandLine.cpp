#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace ventaro {
namespace {

constexpr const char* kProgram = "ventaro";

// QApplication's own options, which it takes out of the arguments once it exists. Known here
// only so that they are not refused; hidden from --help.
const char* const kQtValueOptions[] = {"platform",        "platformpluginpath", "platformtheme", "plugin",
                                       "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
                                       "style",           "stylesheet",         "display"};
const char* const kQtFlagOptions[] = {"reverse", "widgetcount"};

QCommandLineOption Hidden(QCommandLineOption option)
{
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

void AddQtOptions(QCommandLineParser& parser)
{
    // The value name makes the parser take the next word as the option's value: in `-platform
    // offscreen a.ventaro` only a.ventaro is left as a positional argument.
    for (const char* name : kQtValueOptions) parser.addOption(Hidden({name, {}, "value"}));
    for (const char* name : kQtFlagOptions) parser.addOption(Hidden(QCommandLineOption(name)));
}

}  // namespace

LaunchRequest ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Geothermal project economics: the cash flow, rate of return and exploration funding\n"
        "of a power project, in a window. ventaro-calc computes the same without one.");
    // So that Qt's "-platform offscreen" is one option with a value, not nine letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Not addHelpOption: its --help-all would need the QApplication that --help must not start.
    const QCommandLineOption help({"h", "help"}, "Display this help and exit.");
    parser.addOption(help);
    const QCommandLineOption version({"v", "version"}, "Display the version and exit.");
    parser.addOption(version);
    const QCommandLineOption report("report", "Write the project's report to OUT.pdf and exit without a window.",
                                    "OUT.pdf");
    parser.addOption(report);
    AddQtOptions(parser);
    parser.addPositionalArgument("FILE", "A Ventaro project (.ventaro) to open.", "[FILE]");

    LaunchRequest request;
    if (!parser.parse(arguments)) {
        request.output = QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(kProgram, parser.errorText());
        request.toError = true;
        request.exitCode = 2;
        return request;
    }
    if (parser.isSet(help)) {
        // The parser names the program after a QCoreApplication's arguments, which it may not have.
        const QString text = parser.helpText();
        request.output =
            QStringLiteral("Usage: %1 [options] [FILE]").arg(kProgram) + text.mid(text.indexOf('\n'));
        return request;
    }
    if (parser.isSet(version)) {
        request.output = QStringLiteral("%1 %2\n").arg(kProgram, VENTARO_VERSION);
        return request;
    }
    const QStringList files = parser.positionalArguments();
    const auto refused = [&request](const QString& problem) {
        request.output = QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(kProgram, problem);
        request.toError = true;
        request.exitCode = 2;
        return request;
    };
    if (files.size() > 1) return refused(QStringLiteral("one project file at most, not %1").arg(files.size()));
    // An empty name is a mistake (an unset variable), never "no file": that would be the defaults.
    if (!files.isEmpty() && files.front().isEmpty()) return refused(QStringLiteral("the project file's name is empty"));
    if (!files.isEmpty()) request.file = files.front();
    if (parser.isSet(report)) {
        request.report = parser.value(report);
        if (request.report.isEmpty()) return refused(QStringLiteral("--report needs the name of the PDF to write"));
        return request;
    }
    request.openWindow = true;
    return request;
}

bool HasDisplay(const QProcessEnvironment& environment, const QStringList& arguments)
{
    // A variable set to an empty string counts as not set. Only the settings are looked at; no
    // connection to a display is tried.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!environment.value(variable).isEmpty()) return true;
    }
    const QStringList platformOptions = {"-platform", "--platform"};
    // Entry 0 is the program's path. The value may stand apart or after `=`, as in `-platform
    // offscreen` or `--platform=offscreen`, and is not itself looked at.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (platformOptions.contains(arguments[i]) || arguments[i].startsWith("-platform=") ||
            arguments[i].startsWith("--platform="))
            return true;
    }
    return false;
}

QString NoDisplayMessage(const QString& program)
{
    return QStringLiteral(
               "%1: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); "
               "ventaro-calc computes a project without one.\n")
        .arg(QFileInfo(program).fileName());
}

}  // namespace ventaro
