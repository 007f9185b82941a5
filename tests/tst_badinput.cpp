// Hostile input: program files, sets and state files that the program did not
// write itself, disks that fill up and folders that cannot be written. Cases
// that could crash or hang run in a child process (this executable started
// again) with a time limit, so that one failure cannot take the suite down.
#include "testsupport.h"

#include "app/limits.h"
#include "editing/mytime.h"
#include "programs/programfile.h"
#include "programs/safefile.h"
#include "transfer/drives.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStorageInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <cstdio>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

const char ChildVariable[] = "T47_BADINPUT_CHILD";
const int ChildTimeLimitMs = 120000;
const char FullDiskSize[] = "size=512k";

QByteArray repeated(const QByteArray &piece, int times)
{
    QByteArray out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

QByteArray validProgram(const std::string &name)
{
    return programFileBytes(namedProgram(name));
}

// A set folder holding the given file contents as 001, 002, ...
void writeSet(const QString &folder, const QList<QByteArray> &files)
{
    QDir().mkpath(folder);
    for (int i = 0; i < files.size(); ++i)
        writeTestFile(folder + QLatin1Char('/') + programFileName(i + 1), files[i]);
}

// The template with one attribute's text replaced.
QByteArray programWith(const char *key, const std::string &value)
{
    Program p = namedProgram("hostile");
    putValue(p, key, value);
    return programFileBytes(p);
}

// The text of a program file with one attribute's value replaced by raw
// bytes, bypassing the writer (which would escape or drop them).
QByteArray rawValue(const QByteArray &attribute, const QByteArray &raw)
{
    QByteArray text = validProgram("raw");
    const int at = text.indexOf(" " + attribute + "=\"");
    if (at < 0)
        qFatal("no attribute %s", attribute.constData());
    const int start = at + attribute.size() + 3;
    const int end = text.indexOf('"', start);
    text.replace(start, end - start, raw);
    return text;
}

QString standardSetName()
{
    const QStringList sets = QDir(builtDataDir() + QStringLiteral("/programs"))
                                 .entryList({QStringLiteral("__QUMA_Standard*")}, QDir::Dirs,
                                            QDir::Name | QDir::IgnoreCase);
    return sets.isEmpty() ? QString() : sets.last();
}

int countFiles(const QString &folder)
{
    int count = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

bool makeFifo(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Fills the file system of `folder` until at most `leave` bytes are free.
void fillDisk(const QString &folder, qint64 leave)
{
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'f');
    for (;;) {
        QStorageInfo info(folder);
        info.refresh();
        if (info.bytesAvailable() <= leave)
            break;
        if (filler.write(block) != block.size())
            break;
    }
}

// ---- The child side: every case that could crash or hang

void say(const QString &key, const QString &value)
{
    std::printf("%s=%s\n", qPrintable(key), qPrintable(value));
    std::fflush(stdout);
}

void say(const QString &key, qint64 value)
{
    say(key, QString::number(value));
}

QPushButton *okButtonOf(QWidget *window)
{
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    return buttons.isEmpty() ? nullptr : buttons.last();
}

QWidget *openPopup(T47progs &w)
{
    QWidget *const popups[] = {w.preDryWindow, w.heat1Window, w.heat2Window, w.vac1Window,
                               w.vac2Window, w.coolingWindow, w.nameWindow};
    for (QWidget *popup : popups) {
        if (popup && popup->isVisible())
            return popup;
    }
    return nullptr;
}

// Reads a file; a copy of what was read is made, written and destroyed too,
// as the lists do with every program.
int childParse(const QString &path)
{
    Program p;
    const bool read = readProgramFile(path, p);
    if (read) {
        Program copy = p;
        Program other;
        other = copy;
        say("bytes", programFileBytes(other).size());
    }
    say("read", read ? 1 : 0);
    return 0;
}

// Every prefix of a valid file: refused unless it holds the whole program.
int childTruncations(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray text = file.readAll();
    const int complete = text.indexOf("</CProgram>") + int(qstrlen("</CProgram>"));
    int accepted = 0;
    int wronglyAccepted = 0;
    for (int length = 0; length <= text.size(); ++length) {
        Program p;
        if (parseProgramText(text.left(length), p) && p.get_child_optional("CProgram")) {
            ++accepted;
            if (length < complete)
                ++wronglyAccepted;
            programFileBytes(p);
        }
    }
    say("accepted", accepted);
    say("expected", text.size() - complete + 1);
    say("wrong", wronglyAccepted);
    return 0;
}

// Start-up in the working folder and HOME given by the parent, then close.
int childStart()
{
    MessageAnswerer answerer;
    auto w = openMainWindow();
    say("loaded", w->loadedCount);
    say("language", w->currentLanguage());
    say("show", w->showPreinstalled);
    for (const QString &text : answerer.texts)
        say("message", QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    w->close();
    say("closed", 1);
    w.reset();
    return 0;
}

// A set read into the loaded list and shown in the tables and the overview;
// every program then opened in every phase window and the name window, saved
// with OK, written and read back.
int childWindows(const QString &folder)
{
    TestFolders folders;
    MessageAnswerer answerer;
    auto w = openMainWindow();
    w->readProgramSet(folder);
    w->fillLoadedTable();
    say("loaded", w->loadedCount);
    say("messages", answerer.texts.size());
    const int count = qMin(w->loadedCount, 12);
    for (int row = 0; row < count; ++row) {
        clickCell(w->loadedTable, row);
        w->showProgram(1, row);
    }
    int opened = 0;
    for (int i = 0; i < count; ++i) {
        setEditList(*w, {w->loadedPrograms[i]}, 0);
        QWidget *const panels[] = {w->preDryPanel, w->heat1Panel, w->heat2Panel, w->coolingPanel,
                                   w->vac1Panel, w->vac2Panel, w->headerPanel};
        for (QWidget *panel : panels) {
            QTest::mouseClick(panel, Qt::LeftButton);
            QWidget *popup = openPopup(*w);
            if (!popup)
                continue;
            ++opened;
            // Switch every phase on, so that its inputs and rules take part.
            for (QCheckBox *box : popup->findChildren<QCheckBox *>()) {
                if (!box->isChecked())
                    box->click();
            }
            if (QPushButton *ok = okButtonOf(popup))
                ok->click();
            QApplication::processEvents();
        }
        w->showProgram(2, 0);
    }
    say("opened", opened);

    // What was read, edited and saved writes back readable.
    QTemporaryDir target;
    for (int i = 0; i < count; ++i)
        w->editPrograms[i] = w->loadedPrograms[i];
    w->editCount = count;
    say("written", w->writeProgramSet(false, target.path()) ? 1 : 0);
    w->readProgramSet(target.path());
    say("readback", w->loadedCount);
    say("done", 1);
    return 0;
}

// A set of 10 rewritten with longer programs on a full disk: the write fails,
// every old file stays; with room again the rewrite succeeds.
int childFullDiskRewrite(const QString &mount)
{
    TestFolders folders;
    MessageAnswerer answerer;
    auto w = std::make_unique<T47progs>();
    const QString set = mount + QStringLiteral("/set");
    QDir().mkpath(set);
    for (int k = 0; k < 10; ++k)
        w->editPrograms[k] = namedProgram("old " + std::to_string(k + 1));
    w->editCount = 10;
    say("first", w->writeProgramSet(false, set) ? 1 : 0);

    fillDisk(mount, 0);
    for (int k = 0; k < 10; ++k)
        w->editPrograms[k] = namedProgram(std::string(2000, 'n') + std::to_string(k + 1));
    say("rewrite", w->writeProgramSet(false, set) ? 1 : 0);
    w->readProgramSet(set);
    say("loaded", w->loadedCount);
    int old = 0;
    for (int k = 0; k < w->loadedCount; ++k)
        old += valueAt(w->loadedPrograms[k], progkey::DefaultName) == "old " + std::to_string(k + 1);
    say("old", old);
    say("entries", QDir(set).entryList(QDir::Files | QDir::Hidden | QDir::System).size());

    QFile::remove(mount + QStringLiteral("/filler"));
    say("again", w->writeProgramSet(false, set) ? 1 : 0);
    w->readProgramSet(set);
    int renewed = 0;
    for (int k = 0; k < w->loadedCount; ++k)
        renewed += valueAt(w->loadedPrograms[k], progkey::DefaultName).size() > 2000;
    say("renewed", renewed);
    return 0;
}

// Files of the preinstalled sets in the per-user programs folder.
int preinstalledFiles(const QString &sets)
{
    int count = 0;
    for (const QString &set : QDir(sets).entryList({QStringLiteral("_*")}, QDir::Dirs))
        count += countFiles(sets + QLatin1Char('/') + set);
    return count;
}

// First run on a disk with at most `leave` bytes free: the copy of the
// preinstalled sets is cut short and the version is not recorded, so the next
// start (with room again) copies all. With `saveBetween`, room comes back
// while the first run goes on, and a set is saved in it.
int childFullDiskFirstRun(const QString &mount, qint64 leave, const QString &between)
{
    TestFolders folders;
    const QString home = mount + QStringLiteral("/home");
    QDir().mkpath(home + QStringLiteral("/AppData/Local"));
    qputenv("HOME", QFile::encodeName(home));
    const QString userData = home + QStringLiteral("/AppData/Local/t47tool_data");
    const QString sets = userData + QStringLiteral("/programs");
    const QString versionFile = userData + QStringLiteral("/version.txt");
    const int shipped = countFiles(folders.start() + QStringLiteral("/data/programs"));
    say("shipped", shipped);

    fillDisk(mount, leave);
    {
        MessageAnswerer answerer;
        auto w = openMainWindow();
        say("copied", preinstalledFiles(sets));
        say("version", QString::fromLatin1(TestFolders::readFile(versionFile).trimmed()));
        say("messages", answerer.texts.size());
        say("copyMessages", answerer.texts.count(QStringLiteral("Programme konnten nicht kopiert werden!"))
                                + answerer.texts.count(QStringLiteral("Could not copy programs!")));
        if (!between.isEmpty()) {
            QFile::remove(mount + QStringLiteral("/filler"));
            setEditList(*w, {namedProgram("Mine")}, 0);
        }
        if (between == QLatin1String("save")) {
            w->saveAction->trigger();
            QTest::keyClicks(w->setNameEdit, QStringLiteral("Mine"));
            QTest::mouseClick(findOkButton(w->saveWindow), Qt::LeftButton);
            say("saved", countFiles(sets + QStringLiteral("/Mine")));
        } else if (between == QLatin1String("import")) {
            // An import from a stick, which uses the work folders of the
            // per-user folder.
            VolumeInfo stick;
            stick.rootPath = folders.start() + QStringLiteral("/stick");
            writeTestFile(stick.rootPath + QStringLiteral("/programs/programs.qpk"),
                          tarOf({{"pro_001.xml", programFileBytes(namedProgram("Mine"))}}));
            stick.valid = stick.ready = stick.removable = true;
            stick.readOnly = false;
            setVolumeLister([stick] { return QList<VolumeInfo>{stick}; });
            w->importAction->trigger();
            doubleClickCell(w->importDriveTable, 0);
            setVolumeLister(VolumeLister());
            say("saved", loadedNames(*w) == QStringList{"Mine"} ? 1 : 0);
        }
    }
    QFile::remove(mount + QStringLiteral("/filler"));
    {
        MessageAnswerer answerer;
        auto w = openMainWindow();
        say("copied2", preinstalledFiles(sets));
        say("version2", QString::fromLatin1(TestFolders::readFile(versionFile).trimmed()));
        say("messages2", answerer.texts.size());
    }
    return 0;
}

// Closing with a full disk keeps the state files as they were.
int childFullDiskClose(const QString &mount)
{
    TestFolders folders(TestFolders::WithData);
    const QString home = mount + QStringLiteral("/home");
    const QString userData = home + QStringLiteral("/AppData/Local/t47tool_data");
    // A per-user folder of an earlier run (no preinstalled sets, to save room).
    writeTestFile(userData + QStringLiteral("/version.txt"), "v1.0.8\r\n");
    writeTestFile(userData + QStringLiteral("/lang.dat"), "fr");
    writeTestFile(userData + QStringLiteral("/settings.dat"), "0");
    QDir().mkpath(userData + QStringLiteral("/programs"));
    qputenv("HOME", QFile::encodeName(home));

    MessageAnswerer answerer;
    auto w = openMainWindow();
    say("language", w->currentLanguage());
    fillDisk(mount, 0);
    w->languageActions[0]->trigger();   // German
    w->showPreinstalled = 1;
    w->close();
    w.reset();
    say("lang", QString::fromLatin1(TestFolders::readFile(userData + QStringLiteral("/lang.dat"))));
    say("settings", QString::fromLatin1(TestFolders::readFile(userData + QStringLiteral("/settings.dat"))));
    say("entries", QDir(userData).entryList(QDir::Files | QDir::Hidden | QDir::System).size());
    return 0;
}

// Run as an unprivileged user: a set folder and a per-user folder that cannot
// be written. The write reports failure, the close goes on, nothing changes.
int childReadOnly(const QString &set, const QString &home)
{
    TestFolders folders;
    qputenv("HOME", QFile::encodeName(home));
    MessageAnswerer answerer;
    auto w = openMainWindow();
    say("language", w->currentLanguage());
    for (int k = 0; k < 3; ++k)
        w->editPrograms[k] = namedProgram("new " + std::to_string(k + 1));
    w->editCount = 3;
    say("written", w->writeProgramSet(false, set) ? 1 : 0);
    w->editCount = 0;
    w->languageActions[0]->trigger();
    w->close();
    say("closed", 1);
    return 0;
}

int childMain(const QStringList &args)
{
    const QString mode = args.value(0);
    if (mode == QLatin1String("parse"))
        return childParse(args.value(1));
    if (mode == QLatin1String("truncations"))
        return childTruncations(args.value(1));
    if (mode == QLatin1String("start"))
        return childStart();
    if (mode == QLatin1String("windows"))
        return childWindows(args.value(1));
    if (mode == QLatin1String("fulldisk-rewrite"))
        return childFullDiskRewrite(args.value(1));
    if (mode == QLatin1String("fulldisk-firstrun"))
        return childFullDiskFirstRun(args.value(1), args.value(2).toLongLong(), args.value(3));
    if (mode == QLatin1String("fulldisk-close"))
        return childFullDiskClose(args.value(1));
    if (mode == QLatin1String("readonly"))
        return childReadOnly(args.value(1), args.value(2));
    std::fprintf(stderr, "unknown child mode %s\n", qPrintable(mode));
    return 2;
}

// ---- The parent side

struct ChildResult
{
    bool finished = false;
    bool crashed = false;
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
    QMap<QString, QStringList> values;

    QString value(const QString &key) const { return values.value(key).value(0); }
    int number(const QString &key) const { return value(key).toInt(); }
    bool ran() const { return finished && !crashed && exitCode == 0; }
    QByteArray report() const
    {
        return QByteArray(finished ? (crashed ? "crashed" : "exited ") : "timed out")
               + (finished && !crashed ? QByteArray::number(exitCode) : QByteArray()) + "\n"
               + output + "\n" + errors.right(4000);
    }
};

// Runs this executable (or a copy of it) as a child in `mode`, optionally
// behind a command (setpriv, unshare ...), in `workDir` with `home` as HOME.
ChildResult runChild(const QStringList &args, const QString &workDir = QString(),
                     const QString &home = QString(), const QStringList &wrapper = QStringList(),
                     const QString &executable = QCoreApplication::applicationFilePath())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!home.isEmpty())
        env.insert(QStringLiteral("HOME"), home);
    process.setProcessEnvironment(env);
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    QStringList arguments = args;
    QString program = executable;
    if (!wrapper.isEmpty()) {
        arguments = wrapper.mid(1) + QStringList{program} + args;
        program = wrapper.first();
    }
    process.start(program, arguments);
    ChildResult result;
    if (!process.waitForStarted(10000))
        return result;
    result.finished = process.waitForFinished(ChildTimeLimitMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = process.exitCode();
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    for (const QByteArray &line : result.output.split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            result.values[QString::fromUtf8(line.left(eq))].append(QString::fromUtf8(line.mid(eq + 1)));
    }
    return result;
}

// A small file system for the full-disk cases: a tmpfs mounted here when the
// test runs as root, else in a mount namespace of the child's own. The
// wrapper is empty when the folder itself is the mount.
class SmallDisk
{
public:
    SmallDisk()
    {
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                              | QFileDevice::ExeOther);
        point = dir.path() + QStringLiteral("/disk");
        QDir().mkpath(point);
        if (::geteuid() == 0
            && QProcess::execute(QStringLiteral("mount"),
                                 {"-t", "tmpfs", "-o", FullDiskSize, "tmpfs", point}) == 0) {
            mounted = true;
            usable = true;
            return;
        }
        // A private mount namespace: the child mounts and the mount ends with it.
        const QStringList attempts[] = {{"unshare", "-m"}, {"unshare", "-r", "-m"}};
        for (const QStringList &attempt : attempts) {
            const QStringList probe = attempt.mid(1)
                                      + QStringList{"sh", "-c", QStringLiteral("mount -t tmpfs -o %1 tmpfs '%2'")
                                                                    .arg(FullDiskSize, point)};
            if (QProcess::execute(attempt.first(), probe) == 0) {
                wrapper = attempt
                          + QStringList{"sh", "-c",
                                        QStringLiteral("mount -t tmpfs -o %1 tmpfs '%2' && exec \"$@\"")
                                            .arg(FullDiskSize, point),
                                        "sh"};
                usable = true;
                return;
            }
        }
    }
    ~SmallDisk()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {point});
    }
    QTemporaryDir dir;
    QString point;
    QStringList wrapper;
    bool mounted = false;
    bool usable = false;
};

const char NoSmallDisk[] =
    "full-disk cases need a small tmpfs: run as root where mount works, or where "
    "'unshare -m' / 'unshare -r -m' may mount one";

} // namespace

class BadInputTest : public QObject
{
    Q_OBJECT

private slots:
    void hostileProgramFileIsRefusedWithoutCrash_data();
    void hostileProgramFileIsRefusedWithoutCrash();
    void everyTruncationIsRefused();
    void startUpSurvivesSpecialFiles_data();
    void startUpSurvivesSpecialFiles();
    void setsEndAtTheFirstUnreadableFile_data();
    void setsEndAtTheFirstUnreadableFile();
    void hostileValuesPassTablesOverviewAndWindows();
    void writerNeverWritesWhatXmlCannotHold_data();
    void writerNeverWritesWhatXmlCannotHold();
    void localizedNamesAreTheLocalizedNameChildren_data();
    void localizedNamesAreTheLocalizedNameChildren();
    void longStoredTimesAreHeldAtTheEnd_data();
    void longStoredTimesAreHeldAtTheEnd();
    void storedLiftBeyondRangeKeepsTheOrder();
    void atomicWriterKeepsOldFileOnFailure();
    void workFilesReplaceWhateverStandsInTheWay();
    void fullDiskRewriteKeepsTheOldSet();
    void fullDiskFirstRunCopiesAgainLater_data();
    void fullDiskFirstRunCopiesAgainLater();
    void fullDiskCloseKeepsStateFiles();
    void readOnlyFoldersAreReportedNotLost();
};

void BadInputTest::hostileProgramFileIsRefusedWithoutCrash_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readable");
    const QByteArray b = repeated("<b>", 37000);
    const QByteArray closes = repeated("</b>", 37000);
    QTest::newRow("quote hides nesting") << "<CProgram><a\">" + b << false;
    QTest::newRow("quote hides nesting, closed") << "<CProgram><a\">" + b + closes + "</a></CProgram>" << false;
    QTest::newRow("bracket declaration hides nesting") << "<!x [><CProgram>" + b << false;
    QTest::newRow("bracket declaration hides nesting, closed")
        << "<!x [><CProgram>" + b + closes + "</CProgram>" << false;
    QTest::newRow("comment hides nothing") << "<CProgram><!-- " + repeated("</a>", 9000) + " -->" + b << false;
    QTest::newRow("attribute with '/>'") << "<CProgram>" + repeated("<a x=\"/>\">", 30000) << false;
    QTest::newRow("single quote hides nesting") << "<CProgram><a '>" + b << false;
    QTest::newRow("processing instruction") << "<?x <CProgram>" + b << false;
    QTest::newRow("16000 levels, closed") << "<CProgram>" + repeated("<b>", 16000) + repeated("</b>", 16000) + "</CProgram>" << false;
    QTest::newRow("16000 levels, open") << "<CProgram>" + repeated("<b>", 16000) << false;
    QTest::newRow("33 levels") << "<CProgram>" + repeated("<b>", 32) + repeated("</b>", 32) + "</CProgram>" << false;
    QTest::newRow("32 levels") << "<CProgram>" + repeated("<b>", 31) + repeated("</b>", 31) + "</CProgram>" << true;
    // Shallow texts with few and with many tags are parsed in different places.
    QTest::newRow("33 levels, 70 tags")
        << "<CProgram>" + repeated("<c/>", 37) + repeated("<b>", 32) + repeated("</b>", 32) + "</CProgram>" << false;
    QTest::newRow("many siblings") << "<CProgram>" + repeated("<b/>", 500) + "</CProgram>" << true;
    QTest::newRow("valid program") << validProgram("fine") << true;
    QTest::newRow("10 kB name") << programWith(progkey::DefaultName, std::string(10240, 'x')) << true;
    QTest::newRow("invalid UTF-8") << rawValue("DefaultName", "\xff\xfe\xc3(\xe2\x28\xa1") << true;
    QTest::newRow("NUL reference") << rawValue("DefaultName", "a&#0;b") << true;
    QTest::newRow("binary garbage") << QByteArray(4000, '\x01') << false;
    QTest::newRow("only brackets") << repeated("<", 200000) << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void BadInputTest::hostileProgramFileIsRefusedWithoutCrash()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readable);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pro_001.xml"));
    writeTestFile(path, content);
    const ChildResult child = runChild({"parse", path});
    QVERIFY2(child.ran(), child.report().constData());
    QCOMPARE(child.number("read"), readable ? 1 : 0);
}

void BadInputTest::everyTruncationIsRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pro_001.xml"));
    writeTestFile(path, validProgram("truncated"));
    const ChildResult child = runChild({"truncations", path});
    QVERIFY2(child.ran(), child.report().constData());
    QCOMPARE(child.number("wrong"), 0);
    QCOMPARE(child.number("accepted"), child.number("expected"));
}

void BadInputTest::startUpSurvivesSpecialFiles_data()
{
    QTest::addColumn<QString>("special");   // what is made a FIFO
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("show");
    QTest::newRow("pro_002.xml") << "set:pro_002.xml" << 1 << 0 << 1;
    QTest::newRow("link to a FIFO") << "link:pro_002.xml" << 1 << 0 << 1;
    QTest::newRow("lang.dat") << "user:lang.dat" << -1 << 1 << 1;
    QTest::newRow("settings.dat") << "user:settings.dat" << -1 << 0 << 0;
    QTest::newRow("version.txt") << "user:version.txt" << -1 << 0 << 1;
}

void BadInputTest::startUpSurvivesSpecialFiles()
{
    QFETCH(QString, special);
    QFETCH(int, loaded);
    QFETCH(int, language);
    QFETCH(int, show);
    QTemporaryDir dir;
    const QString start = dir.filePath(QStringLiteral("start"));
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString userData = home + QStringLiteral("/AppData/Local/t47tool_data");
    copyTree(builtDataDir(), start + QStringLiteral("/data"));
    // An earlier run: German chosen, preinstalled sets shown.
    writeTestFile(userData + QStringLiteral("/version.txt"), "v1.0.8\r\n");
    writeTestFile(userData + QStringLiteral("/lang.dat"), "de");
    writeTestFile(userData + QStringLiteral("/settings.dat"), "1");
    QDir().mkpath(userData + QStringLiteral("/programs"));

    const QString name = special.section(QLatin1Char(':'), 1);
    const QString set = start + QStringLiteral("/data/programs/") + standardSetName();
    if (special.startsWith(QLatin1String("set:"))) {
        QVERIFY(makeFifo(set + QLatin1Char('/') + name));
    } else if (special.startsWith(QLatin1String("link:"))) {
        QVERIFY(makeFifo(dir.filePath(QStringLiteral("fifo"))));
        QFile::remove(set + QLatin1Char('/') + name);
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("fifo")), set + QLatin1Char('/') + name));
    } else {
        QVERIFY(makeFifo(userData + QLatin1Char('/') + name));
    }

    const ChildResult child = runChild({"start"}, start, home);
    QVERIFY2(child.ran(), child.report().constData());
    QCOMPARE(child.number("closed"), 1);
    if (loaded >= 0) {
        QCOMPARE(child.number("loaded"), loaded);
        // The user is told which file ended the set.
        QCOMPARE(child.values.value("message").size(), 1);
        QVERIFY2(child.value("message").contains(name), child.report().constData());
    } else {
        QVERIFY(child.number("loaded") > 1);
        // The special file counted as unreadable and was replaced by a
        // regular one: the next start cannot block on it either.
        QVERIFY(isRegularFile(userData + QLatin1Char('/') + name));
    }
    QCOMPARE(child.number("language"), language);
    QCOMPARE(child.number("show"), show);
    QVERIFY(isRegularFile(userData + QStringLiteral("/lang.dat")));
    QVERIFY(isRegularFile(userData + QStringLiteral("/settings.dat")));
}

void BadInputTest::setsEndAtTheFirstUnreadableFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("messages");
    QTest::newRow("400 files") << "400" << ListSlots << 0;
    QTest::newRow("folder in place of 003") << "folder" << 2 << 1;
    QTest::newRow("FIFO in place of 003") << "fifo" << 2 << 1;
    QTest::newRow("truncated 003") << "truncated" << 2 << 1;
    QTest::newRow("too deep 003") << "deep" << 2 << 1;
    QTest::newRow("dangling link as 003") << "dangling" << 2 << 0;
}

void BadInputTest::setsEndAtTheFirstUnreadableFile()
{
    QFETCH(QString, kind);
    QFETCH(int, loaded);
    QFETCH(int, messages);
    QTemporaryDir dir;
    const QString set = dir.filePath(QStringLiteral("set"));
    QList<QByteArray> files;
    const int count = kind == QLatin1String("400") ? 400 : 5;
    for (int k = 1; k <= count; ++k)
        files << validProgram("P" + std::to_string(k));
    writeSet(set, files);
    const QString third = set + QLatin1Char('/') + programFileName(3);
    if (kind != QLatin1String("400"))
        QFile::remove(third);
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(third));
    else if (kind == QLatin1String("fifo"))
        QVERIFY(makeFifo(third));
    else if (kind == QLatin1String("truncated"))
        writeTestFile(third, validProgram("P3").left(200));
    else if (kind == QLatin1String("deep"))
        writeTestFile(third, "<CProgram><a\">" + repeated("<b>", 37000));
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("missing")), third));

    const ChildResult child = runChild({"windows", set});
    QVERIFY2(child.ran(), child.report().constData());
    QCOMPARE(child.number("loaded"), loaded);
    QCOMPARE(child.number("messages"), messages);
    QCOMPARE(child.number("written"), 1);
    QCOMPARE(child.number("readback"), qMin(loaded, 12));
}

void BadInputTest::hostileValuesPassTablesOverviewAndWindows()
{
    QTemporaryDir dir;
    const QString set = dir.filePath(QStringLiteral("set"));
    const QByteArray tenKb(10240, '7');
    QList<QByteArray> files;
    files << programWith(progkey::PreDryTemp, "99999999999999999999")
          << programWith(progkey::Heat1BurnTemp, "-2147483648")
          << programWith(progkey::Heat2HeatingTime, "2147483647")
          << programWith(progkey::CoolingTime, "abc")
          << programWith(progkey::Vac1Time, tenKb.toStdString())
          << programWith(progkey::PreDryLift3, "-99999")
          << rawValue("DefaultName", "\xff\xfe\xc3(")
          << rawValue("Name", "a&#0;b&#1;c")
          << rawValue("MatName", QByteArray(10240, '\xe9'))
          << programWith(progkey::Vac2StartTemp, "+-5")
          << programWith(progkey::Heat1HeatingTime, "-86400")
          << programWith(progkey::PreDryTotalTime, " 999999");
    writeSet(set, files);
    const ChildResult child = runChild({"windows", set});
    QVERIFY2(child.ran(), child.report().constData());
    QCOMPARE(child.number("loaded"), files.size());
    QCOMPARE(child.number("messages"), 0);
    QVERIFY2(child.number("opened") >= files.size() * 6, child.report().constData());
    QCOMPARE(child.number("written"), 1);
    QCOMPARE(child.number("readback"), files.size());
}

void BadInputTest::writerNeverWritesWhatXmlCannotHold_data()
{
    QTest::addColumn<QByteArray>("raw");          // as it stands in the file read
    QTest::addColumn<QByteArray>("writtenBack");  // the value after a write and a read
    QTest::newRow("NUL reference") << QByteArray("a&#0;b") << QByteArray("ab");
    QTest::newRow("control references") << QByteArray("x&#1;&#8;&#11;&#31;y") << QByteArray("xy");
    QTest::newRow("tab, LF, CR kept") << QByteArray("a&#9;b&#10;c&#13;d") << QByteArray("a\tb\nc\rd");
    QTest::newRow("non-characters") << QByteArray("p&#xFFFE;q&#xFFFF;r") << QByteArray("pqr");
    QTest::newRow("references kept") << QByteArray("A&amp;B &lt;&quot;") << QByteArray("A&B <\"");
    QTest::newRow("UTF-8 kept") << QByteArray("Z\xc3\xa4hne \xe7\x89\x99") << QByteArray("Z\xc3\xa4hne \xe7\x89\x99");
}

void BadInputTest::writerNeverWritesWhatXmlCannotHold()
{
    QFETCH(QByteArray, raw);
    QFETCH(QByteArray, writtenBack);
    TestFolders folders;
    T47progs w;
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.xml"));
    writeTestFile(in, rawValue("DefaultName", raw));
    Program p;
    QVERIFY(readProgramFile(in, p));
    w.editPrograms[0] = p;
    w.editPrograms[1] = namedProgram("after");
    w.editCount = 2;
    QVERIFY(w.writeProgramSet(false, dir.path()));
    const QByteArray bytes = TestFolders::readFile(dir.filePath(programFileName(1)));
    for (int i = 0; i < bytes.size(); ++i) {
        const uchar c = uchar(bytes[i]);
        QVERIFY2(c >= 0x20 || c == '\t' || c == '\n' || c == '\r', qPrintable(QString::number(i)));
    }
    QVERIFY(!bytes.contains("\xef\xbf\xbe") && !bytes.contains("\xef\xbf\xbf"));
    // The set reads back whole: no program is lost after this one.
    MessageAnswerer answerer;
    w.readProgramSet(dir.path());
    QCOMPARE(w.loadedCount, 2);
    QVERIFY(answerer.texts.isEmpty());
    QCOMPARE(QByteArray::fromStdString(valueAt(w.loadedPrograms[0], progkey::DefaultName)), writtenBack);
}

void BadInputTest::localizedNamesAreTheLocalizedNameChildren_data()
{
    QTest::addColumn<QByteArray>("identification");
    const QByteArray names =
        "    <LocalizedName Language=\"de\" Name=\"Zahn\" />\n"
        "    <LocalizedName Language=\"en\" Name=\"Tooth\" />\n"
        "    <LocalizedName Language=\"fr\" Name=\"Dent\" />\n";
    QTest::newRow("no attributes") << "  <Identification>\n" + names + "  </Identification>\n";
    QTest::newRow("comment first")
        << "  <Identification DefaultName=\"D\">\n    <!-- names -->\n" + names + "  </Identification>\n";
    QTest::newRow("comment among names")
        << "  <Identification DefaultName=\"D\">\n" + names.left(names.indexOf("    <Localized", 10))
               + "    <!-- en -->\n" + names.mid(names.indexOf("    <Localized", 10))
               + "  </Identification>\n";
}

void BadInputTest::localizedNamesAreTheLocalizedNameChildren()
{
    QFETCH(QByteArray, identification);
    QByteArray text = validProgram("x");
    const int from = text.indexOf("  <Identification");
    const int to = text.indexOf("</Identification>\r\n") + int(qstrlen("</Identification>\r\n"));
    text.replace(from, to - from, identification);
    Program p;
    QVERIFY(parseProgramText(text, p));
    QCOMPARE(displayName(p, 0), std::string("Zahn"));
    QCOMPARE(displayName(p, 1), std::string("Tooth"));
    QCOMPARE(displayName(p, 2), std::string("Dent"));
    QCOMPARE(localizedEntries(p).size(), std::size_t(3));
    const QByteArray written = programFileBytes(p);
    QCOMPARE(written.count("<LocalizedName"), 3);
    QVERIFY(!written.contains("Language=\"\" Name=\"\""));
    Program back;
    QVERIFY(parseProgramText(written, back));
    QCOMPARE(displayName(back, 1), std::string("Tooth"));
}

void BadInputTest::longStoredTimesAreHeldAtTheEnd_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("saved");
    QTest::newRow("cooling 3600") << "cooling" << progkey::CoolingTime << 3600 << 2400;
    QTest::newRow("cooling a day") << "cooling" << progkey::CoolingTime << 90000 << 2400;
    QTest::newRow("cooling negative") << "cooling" << progkey::CoolingTime << -30 << 0;
    QTest::newRow("hold 1 3600") << "heat1" << progkey::Heat1BurnTime << 3600 << 2400;
    QTest::newRow("hold 2 5000") << "heat2" << progkey::Heat2BurnTime << 5000 << 2400;
    QTest::newRow("pre-drying total 3600") << "predry" << progkey::PreDryTotalTime << 3600 << 2400;
}

void BadInputTest::longStoredTimesAreHeldAtTheEnd()
{
    QFETCH(QString, window);
    QFETCH(QString, key);
    QFETCH(int, stored);
    QFETCH(int, saved);
    TestFolders folders;
    MessageAnswerer answerer;
    auto w = openMainWindow();
    Program p = namedProgram("long");
    const QByteArray keyBytes = key.toLatin1();
    putNumber(p, keyBytes.constData(), stored);
    // Short sub-times, so that the pre-drying total may stand alone.
    putNumber(p, progkey::PreDryTime1, 0);
    putNumber(p, progkey::PreDryTime2, 0);
    putSwitch(p, progkey::PreDryEnabled, true);
    putSwitch(p, progkey::Heat1Enabled, true);
    putSwitch(p, progkey::Heat2Enabled, true);
    putSwitch(p, progkey::CoolingEnabled, true);
    setEditList(*w, {p}, 0);
    QWidget *panel = window == "cooling" ? w->coolingPanel
                     : window == "heat1" ? w->heat1Panel
                     : window == "heat2" ? w->heat2Panel
                                         : w->preDryPanel;
    QTest::mouseClick(panel, Qt::LeftButton);
    QWidget *popup = openPopup(*w);
    QVERIFY(popup);
    QTimeEdit *edit = window == "cooling" ? w->coolingTimeEdit
                      : window == "heat1" ? w->heat1HoldEdit
                      : window == "heat2" ? w->heat2HoldEdit
                                          : w->preDryTotalTimeEdit;
    QCOMPARE(durationSeconds(edit), saved);
    okButtonOf(popup)->click();
    QCOMPARE(numberAt(w->editPrograms[0], keyBytes.constData()), saved);
}

void BadInputTest::storedLiftBeyondRangeKeepsTheOrder()
{
    struct Case { int lift1, lift2, lift3; };
    const Case cases[] = {{50, 90, 120}, {80, 60, 40}, {-5, 200, 150}};
    for (const Case &c : cases) {
        TestFolders folders;
        MessageAnswerer answerer;
        auto w = openMainWindow();
        Program p = namedProgram("lifts");
        putSwitch(p, progkey::PreDryEnabled, true);
        putNumber(p, progkey::PreDryLift1, c.lift1);
        putNumber(p, progkey::PreDryLift2, c.lift2);
        putNumber(p, progkey::PreDryLift3, c.lift3);
        setEditList(*w, {p}, 0);
        QTest::mouseClick(w->preDryPanel, Qt::LeftButton);
        QVERIFY(w->preDryWindow && w->preDryWindow->isVisible());
        // The user raises the middle lift as far as the box lets it go.
        w->preDryLift2Box->setFocus();
        w->preDryLift2Box->selectAll();
        QTest::keyClicks(w->preDryLift2Box, QStringLiteral("115"));
        QTest::keyClick(w->preDryLift2Box, Qt::Key_Enter);
        okButtonOf(w->preDryWindow)->click();
        const Program &saved = w->editPrograms[0];
        const int l1 = numberAt(saved, progkey::PreDryLift1);
        const int l2 = numberAt(saved, progkey::PreDryLift2);
        const int l3 = numberAt(saved, progkey::PreDryLift3);
        QVERIFY2(0 <= l1 && l1 <= l2 && l2 <= l3 && l3 <= 100,
                 qPrintable(QStringLiteral("%1 %2 %3 from %4 %5 %6")
                                .arg(l1).arg(l2).arg(l3).arg(c.lift1).arg(c.lift2).arg(c.lift3)));
    }
}

void BadInputTest::atomicWriterKeepsOldFileOnFailure()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.dat"));
    QVERIFY(writeFileAtomically(path, "old"));
    QCOMPARE(TestFolders::readFile(path), QByteArray("old"));
    QVERIFY(writeFileAtomically(path, "new content"));
    QCOMPARE(TestFolders::readFile(path), QByteArray("new content"));
    // A FIFO in its place is replaced, not opened (that would block).
    QVERIFY(makeFifo(path));
    QVERIFY(writeFileAtomically(path, "after fifo"));
    QVERIFY(isRegularFile(path));
    // A folder in its place stays, and the write reports failure.
    const QString folder = dir.filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/inside")));
    QVERIFY(!writeFileAtomically(folder, "x"));
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(!writeFileAtomically(dir.filePath(QStringLiteral("missing/x")), "x"));
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"state.dat"});
    // Copies never overwrite.
    QVERIFY(!copyRegularFile(path, path));
    QVERIFY(copyRegularFile(path, dir.filePath(QStringLiteral("copy"))));
    QCOMPARE(TestFolders::readFile(dir.filePath(QStringLiteral("copy"))), QByteArray("after fifo"));
    QVERIFY(makeFifo(dir.filePath(QStringLiteral("fifo"))));
    QVERIFY(!copyRegularFile(dir.filePath(QStringLiteral("fifo")), dir.filePath(QStringLiteral("c2"))));
    QVERIFY(!isRegularFile(dir.filePath(QStringLiteral("fifo"))));
}

// The export's work files are written straight: what stands in the way is
// removed, never written through or opened for reading.
void BadInputTest::workFilesReplaceWhateverStandsInTheWay()
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("target"));
    writeTestFile(target, "outside");
    const QString oldFile = dir.filePath(QStringLiteral("pro_001.xml"));
    const QString link = dir.filePath(QStringLiteral("pro_002.xml"));
    const QString fifo = dir.filePath(QStringLiteral("pro_003.xml"));
    const QString folder = dir.filePath(QStringLiteral("pro_004.xml"));
    const QString missing = dir.filePath(QStringLiteral("missing/pro_005.xml"));
    writeTestFile(oldFile, "a much longer old content");
    QVERIFY(QFile::link(target, link));
    QVERIFY(makeFifo(fifo));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/inside")));

    const std::vector<bool> written = writeWorkFiles(
        {{oldFile, "one"}, {link, "two"}, {fifo, "three"}, {folder, "four"}, {missing, "five"}});
    QCOMPARE(written, (std::vector<bool>{true, true, true, false, false}));
    QCOMPARE(TestFolders::readFile(oldFile), QByteArray("one"));
    QVERIFY(isRegularFile(link) && !QFileInfo(link).isSymLink());
    QCOMPARE(TestFolders::readFile(link), QByteArray("two"));
    QCOMPARE(TestFolders::readFile(target), QByteArray("outside"));
    QVERIFY(isRegularFile(fifo));
    QCOMPARE(TestFolders::readFile(fifo), QByteArray("three"));
    QVERIFY(QFileInfo(folder + QStringLiteral("/inside")).isDir());
    QVERIFY(!QFileInfo::exists(missing));
}

void BadInputTest::fullDiskRewriteKeepsTheOldSet()
{
    SmallDisk disk;
    if (!disk.usable)
        QSKIP(NoSmallDisk);
    const ChildResult child = runChild({"fulldisk-rewrite", disk.point}, QString(), QString(), disk.wrapper);
    QVERIFY2(child.ran(), child.report().constData());
    QCOMPARE(child.number("first"), 1);
    QCOMPARE(child.number("rewrite"), 0);   // the failure is reported
    QCOMPARE(child.number("loaded"), 10);
    QCOMPARE(child.number("old"), 10);      // and nothing is lost
    QCOMPARE(child.number("entries"), 10);  // no temporary file left
    QCOMPARE(child.number("again"), 1);
    QCOMPARE(child.number("renewed"), 10);
}

void BadInputTest::fullDiskFirstRunCopiesAgainLater_data()
{
    QTest::addColumn<int>("leave");   // bytes left free on the disk
    QTest::addColumn<QString>("between");   // what the user does before the next start
    QTest::newRow("room for the version file") << 48 * 1024 << QString();
    QTest::newRow("not even the version file") << 0 << QString();
    QTest::newRow("not even the version file, a set saved before the next start") << 0 << "save";
    QTest::newRow("not even the version file, an import before the next start") << 0 << "import";
}

// One message for the whole failed copy, and the copy is made again at the
// next start, however little room the first one had.
void BadInputTest::fullDiskFirstRunCopiesAgainLater()
{
    QFETCH(int, leave);
    QFETCH(QString, between);
    SmallDisk disk;
    if (!disk.usable)
        QSKIP(NoSmallDisk);
    const ChildResult child = runChild({"fulldisk-firstrun", disk.point, QString::number(leave), between},
                                       QString(), QString(), disk.wrapper);
    QVERIFY2(child.ran(), child.report().constData());
    const int shipped = child.number("shipped");
    QVERIFY(shipped > 10);
    QVERIFY2(child.number("copied") < shipped, child.report().constData());
    QVERIFY2(child.number("copyMessages") == 1 && child.number("messages") == 1, child.report().constData());
    QVERIFY(child.value("version") != QLatin1String("v1.0.8"));
    if (!between.isEmpty())
        QCOMPARE(child.number("saved"), 1);
    QVERIFY2(child.number("copied2") == shipped, child.report().constData());
    QCOMPARE(child.value("version2"), QStringLiteral("v1.0.8"));
    QCOMPARE(child.number("messages2"), 0);
}

void BadInputTest::fullDiskCloseKeepsStateFiles()
{
    SmallDisk disk;
    if (!disk.usable)
        QSKIP(NoSmallDisk);
    const ChildResult child = runChild({"fulldisk-close", disk.point}, QString(), QString(), disk.wrapper);
    QVERIFY2(child.ran(), child.report().constData());
    QCOMPARE(child.number("language"), 2);
    QCOMPARE(child.value("lang"), QStringLiteral("fr"));
    QCOMPARE(child.value("settings"), QStringLiteral("0"));
    QCOMPARE(child.number("entries"), 3);
}

void BadInputTest::readOnlyFoldersAreReportedNotLost()
{
    const UnprivilegedChild nobody;
    if (!nobody.unusable().isEmpty())
        QSKIP(qPrintable(QStringLiteral("read-only cases run as an unprivileged user: ")
                         + nobody.unusable()));
    QTemporaryDir dir;
    const QString set = dir.filePath(QStringLiteral("set"));
    writeSet(set, {validProgram("old 1"), validProgram("old 2"), validProgram("old 3")});
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString userData = home + QStringLiteral("/AppData/Local/t47tool_data");
    writeTestFile(userData + QStringLiteral("/version.txt"), "v1.0.8\r\n");
    writeTestFile(userData + QStringLiteral("/lang.dat"), "it");
    writeTestFile(userData + QStringLiteral("/settings.dat"), "0");
    QDir().mkpath(userData + QStringLiteral("/programs"));
    openToAllUsers(dir.path());

    const ChildResult child
        = runChild({"readonly", set, home}, QString(), QString(), nobody.wrapper(), nobody.executable());
    QVERIFY2(child.ran(), child.report().constData());
    QCOMPARE(child.number("language"), 3);
    QCOMPARE(child.number("written"), 0);
    QCOMPARE(child.number("closed"), 1);
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(TestFolders::readFile(set + QLatin1Char('/') + programFileName(k)),
                 validProgram("old " + std::to_string(k)));
    QCOMPARE(TestFolders::readFile(userData + QStringLiteral("/lang.dat")), QByteArray("it"));
    QCOMPARE(TestFolders::readFile(userData + QStringLiteral("/settings.dat")), QByteArray("0"));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(ChildVariable))
        return childMain(QCoreApplication::arguments().mid(1));
    // A hanging child costs its time limit; the watchdog of a test function
    // must not abort the whole executable (and the cases after it) first.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "3600000");
    BadInputTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_badinput.moc"
