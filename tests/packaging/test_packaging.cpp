// Desktop integration as a distribution would check it: the metainfo and the desktop entry pass
// their validators (skipped where a validator is not installed), the desktop entry, the metainfo
// and the MIME type name the same project file type, and `cmake --install` into a staging
// directory puts every file where the desktop looks for it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Ends in a slash so file names can be appended directly; kBuild does not, so its users begin with
// one. Both macros must expand to string literals, as they are joined or wrapped at compile time.
const QString kSource = QStringLiteral(VENTARO_SOURCE_DIR "/packaging/");
const QString kBuild = QStringLiteral(VENTARO_BINARY_DIR);

// status is the program's exit code, or -1 when it did not start, did not finish in time or
// crashed.
struct ToolRun {
    int status;
    QString output;
};

ToolRun RunTool(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // False after two minutes, and also when the program could not be started, so both end up as
    // -1.
    if (!process.waitForFinished(120000)) return {-1, "did not finish"};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

// A file that cannot be opened reads as empty text, which then fails the caller's expectation
// about its content.
QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(Metainfo, PassesAppStreamValidation)
{
    const QString tool = QStandardPaths::findExecutable("appstreamcli");
    if (tool.isEmpty()) GTEST_SKIP() << "appstreamcli is not installed";
    // --no-net keeps the validator from looking up links, so the result does not depend on a
    // connection.
    const ToolRun run = RunTool(tool, {"validate", "--no-net", kBuild + "/packaging/" VENTARO_METAINFO});
    EXPECT_EQ(run.status, 0) << run.output.toStdString();
}

TEST(DesktopEntry, PassesValidationWithOneMainCategoryAndTheProjectType)
{
    const QString entry = ReadAll(kSource + "ventaro.desktop");
    // The multiline option lets ^ and $ match at each line of the entry. Without a Categories line
    // the capture is empty, the count stays 0 and the test fails.
    const QRegularExpression categories("^Categories=(.*)$", QRegularExpression::MultilineOption);
    const QStringList names = categories.match(entry).captured(1).split(';', Qt::SkipEmptyParts);
    // The main categories that freedesktop.org's desktop menus sort entries under.
    const QStringList main = {"AudioVideo", "Audio",    "Video",   "Development", "Education",
                              "Game",       "Graphics", "Network", "Office",      "Science",
                              "Settings",   "System",   "Utility"};
    int mainCount = 0;
    // contains() adds 1 or 0: "Office;Finance;" would count 1, "Office;Science;" 2.
    for (const QString& name : names) mainCount += main.contains(name);
    EXPECT_EQ(mainCount, 1) << names.join(';').toStdString();
    EXPECT_TRUE(entry.contains(QRegularExpression("^MimeType=application/x-ventaro-project;$",
                                                  QRegularExpression::MultilineOption)));
    EXPECT_TRUE(entry.contains(QRegularExpression("^Exec=ventaro %f$", QRegularExpression::MultilineOption)));

    // Comes after the text checks, so those still run where the validator is absent.
    const QString tool = QStandardPaths::findExecutable("desktop-file-validate");
    if (tool.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed";
    const ToolRun run = RunTool(tool, {kSource + "ventaro.desktop"});
    EXPECT_EQ(run.status, 0) << run.output.toStdString();
    // The validator can print warnings and still exit with 0. RunTool merges both output channels,
    // so a warning on either fails here.
    EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
}

TEST(MimeType, GlobsProjectFilesUnderTheTypeTheDesktopEntryOpens)
{
    QFile file(kSource + "ventaro-mime.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString type, glob;
    // A parse error also makes atEnd() true and ends the loop, hence the hasError() check after
    // it. With several matching elements the last one's value is kept.
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("mime-type")) type = xml.attributes().value("type").toString();
        if (xml.name() == QLatin1String("glob")) glob = xml.attributes().value("pattern").toString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(type, "application/x-ventaro-project");
    EXPECT_EQ(glob, "*.ventaro");
    EXPECT_TRUE(ReadAll(kBuild + "/packaging/" VENTARO_METAINFO)
                    .contains("<mediatype>application/x-ventaro-project</mediatype>"));
}

TEST(Install, PutsEveryFileWhereTheDesktopLooks)
{
    QTemporaryDir stage;
    ASSERT_TRUE(stage.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // CMake puts DESTDIR in front of the install paths, so /usr/bin/ventaro lands in usr/bin below
    // the temporary directory and the real /usr is left alone.
    environment.insert("DESTDIR", stage.path());
    // Installing copies what has been built and builds nothing itself, so the build must be
    // complete before this test.
    const ToolRun run = RunTool("cmake", {"--install", kBuild, "--prefix", "/usr"}, environment);
    ASSERT_EQ(run.status, 0) << run.output.toStdString();
    // Relative paths, because QTemporaryDir::filePath() does not accept absolute ones. EXPECT lets
    // the loop go on, so one run names each missing file.
    for (const char* path :
         {"usr/bin/ventaro", "usr/bin/ventaro-calc", "usr/share/applications/ventaro.desktop",
          "usr/share/icons/hicolor/scalable/apps/ventaro.svg", "usr/share/metainfo/" VENTARO_METAINFO,
          "usr/share/mime/packages/ventaro.xml", "usr/share/man/man1/ventaro.1",
          "usr/share/man/man1/ventaro-calc.1"})
        EXPECT_TRUE(QFileInfo::exists(stage.filePath(path))) << path;
}

}  // namespace
