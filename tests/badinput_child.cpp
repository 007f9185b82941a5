// The child side of tst_badinput: each case that could crash or hang runs in
// this program, which the test starts with a time limit (and, for some cases,
// behind unshare or setpriv), so that one failure cannot take the suite down.
// The first argument names the case; what the case finds is printed as
// "key=value" lines on standard output, which the test reads.
#include "badinput.h"

#include "programs/programfile.h"
#include "transfer/drives.h"
#include "transfer/kelvaneconvert.h"
#include "transfer/transferfolders.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStorageInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

// ---- A power cut in the middle of a save
//
// While `stopAt` is set, the child counts the calls that change names in a
// folder (renames, exchanges, removals of files and folders), whoever makes
// them (the program or Qt), and dies without a word before the call of that
// number: the file system is left as a power cut or a kill at that moment
// leaves it.

namespace {

long stopAt = 0;
long changesMade = 0;
// Set, the file system cannot exchange two folders in one step (as a
// network share, ecryptfs or exFAT cannot).
bool refuseExchange = false;

template <typename Function>
Function nextDefinition(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

void countChange()
{
    if (stopAt > 0 && ++changesMade >= stopAt)
        ::raise(SIGKILL);
}

} // namespace

extern "C" {

int rename(const char *from, const char *to) noexcept
{
    countChange();
    static const auto next = nextDefinition<int (*)(const char *, const char *)>("rename");
    return next(from, to);
}

int renameat(int fromDir, const char *from, int toDir, const char *to) noexcept
{
    countChange();
    static const auto next = nextDefinition<int (*)(int, const char *, int, const char *)>("renameat");
    return next(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags) noexcept
{
    countChange();
    if (refuseExchange && (flags & RENAME_EXCHANGE) != 0) {
        errno = EINVAL;
        return -1;
    }
    static const auto next =
        nextDefinition<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    return next(fromDir, from, toDir, to, flags);
}

int unlink(const char *path) noexcept
{
    countChange();
    static const auto next = nextDefinition<int (*)(const char *)>("unlink");
    return next(path);
}

int unlinkat(int dir, const char *path, int flags) noexcept
{
    countChange();
    static const auto next = nextDefinition<int (*)(int, const char *, int)>("unlinkat");
    return next(dir, path, flags);
}

int rmdir(const char *path) noexcept
{
    countChange();
    static const auto next = nextDefinition<int (*)(const char *)>("rmdir");
    return next(path);
}

int remove(const char *path) noexcept
{
    countChange();
    static const auto next = nextDefinition<int (*)(const char *)>("remove");
    return next(path);
}

} // extern "C"

// ---- A slow reader of a set
//
// While `slowFolder` is set, each opening of a program file in that folder
// takes 10 ms longer (as on a slow network share), and the opening number
// `actAt` first runs `act` (another instance's work on the set) to its end.

namespace {

QByteArray slowFolder;
std::atomic<long> slowOpens{0};
long actAt = 0;
std::function<void()> act;

void slowDown(const char *path)
{
    if (slowFolder.isEmpty() || !path)
        return;
    const QByteArray name(path);
    if (!name.startsWith(slowFolder + '/') || !name.endsWith(".xml"))
        return;
    if (++slowOpens == actAt && act)
        act();
    ::usleep(10000);
}

// Whether open() was given a mode: only when it may create a file.
bool takesMode(int flags)
{
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

int openSlowly(int (*next)(const char *, int, ...), const char *path, int flags, mode_t mode)
{
    slowDown(path);
    return next(path, flags, mode);
}

} // namespace

extern "C" {

int open(const char *path, int flags, ...) noexcept
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = takesMode(flags) ? va_arg(args, mode_t) : 0;
    va_end(args);
    static const auto next = nextDefinition<int (*)(const char *, int, ...)>("open");
    return openSlowly(next, path, flags, mode);
}

int open64(const char *path, int flags, ...) noexcept
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = takesMode(flags) ? va_arg(args, mode_t) : 0;
    va_end(args);
    static const auto next = nextDefinition<int (*)(const char *, int, ...)>("open64");
    return openSlowly(next, path, flags, mode);
}

} // extern "C"

namespace {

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

void say(const QString &key, const QString &value)
{
    std::printf("%s=%s\n", qPrintable(key), qPrintable(value));
    std::fflush(stdout);
}

void say(const QString &key, qint64 value)
{
    say(key, QString::number(value));
}

// ---- The cases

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

// Reads a Kelvane file.
int childKelvane(const QString &path)
{
    Program p;
    say("read", readKelvaneFile(path, p) ? 1 : 0);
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
    int renewed = 0;   // the longer names, as the reader keeps them
    for (int k = 0; k < w->loadedCount; ++k)
        renewed += valueAt(w->loadedPrograms[k], progkey::DefaultName)
                   == boundedText(std::string(2000, 'n') + std::to_string(k + 1));
    say("renewed", renewed);
    return 0;
}

// A set saved over through the Save window on a full disk: the new set
// cannot be written, the old one stays whole, and nothing is left beside it.
int childFullDiskSave(const QString &mount)
{
    TestFolders folders;
    const QString home = mount + QStringLiteral("/home");
    const QString userData = home + QStringLiteral("/AppData/Local/t47tool_data");
    const QString set = userData + QStringLiteral("/programs/Kept");
    // A per-user folder of an earlier run (no preinstalled sets, to save room).
    writeTestFile(userData + QStringLiteral("/version.txt"), "v1.0.8\r\n");
    QDir().mkpath(userData + QStringLiteral("/programs"));
    qputenv("HOME", QFile::encodeName(home));

    MessageAnswerer answerer;
    auto w = openMainWindow();
    w->languageActions[1]->trigger();   // English
    const auto save = [&w](const std::string &prefix) {
        std::vector<Program> programs;
        for (int k = 1; k <= 10; ++k)
            programs.push_back(namedProgram(prefix + std::to_string(k)));
        setEditList(*w, programs, 0);
        w->saveAction->trigger();
        QTest::keyClicks(w->setNameEdit, QStringLiteral("Kept"));
        QTest::mouseClick(findOkButton(w->saveWindow), Qt::LeftButton);
    };
    save("old ");
    say("first", countFiles(set));
    fillDisk(mount, 0);
    answerer.texts.clear();
    save(std::string(2000, 'n'));
    for (const QString &text : answerer.texts)
        say("message", text);
    w->readProgramSet(set);
    int old = 0;
    for (int k = 0; k < w->loadedCount; ++k)
        old += valueAt(w->loadedPrograms[k], progkey::DefaultName) == "old " + std::to_string(k + 1);
    say("old", old);
    say("entries", QDir(set).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size());
    say("library", QDir(userData + QStringLiteral("/programs"))
                       .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                       .join(QLatin1Char(',')));
    say("open", w->saveWindow->isVisible() ? 1 : 0);
    return 0;
}

// A set saved over through the Save window (working folder and HOME given by
// the parent, the set "Kiln" there already), stopped dead before the
// `stop`-th change of a name in a folder; a stop beyond the last change lets
// the save finish.
int childStoppedSave(long stop, bool exchange)
{
    refuseExchange = !exchange;
    MessageAnswerer answerer;
    auto w = openMainWindow();
    std::vector<Program> programs;
    for (int k = 1; k <= 300; ++k)
        programs.push_back(namedProgram("new " + std::to_string(k)));
    setEditList(*w, programs, 0);
    w->saveAction->trigger();
    QTest::keyClicks(w->setNameEdit, QStringLiteral("Kiln"));
    stopAt = stop;
    QTest::mouseClick(findOkButton(w->saveWindow), Qt::LeftButton);
    stopAt = 0;
    say("changes", changesMade);
    say("saved", w->saveWindow->isVisible() ? 0 : 1);
    return 0;
}

// Another instance of the program, run to its end with its output dropped.
void runAnotherInstance(const QStringList &args)
{
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    QList<QByteArray> words{program};
    for (const QString &arg : args)
        words << arg.toUtf8();
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}

// The set "Kiln" loaded through the Load window by a slow reader, while
// another instance saves 300 new programs over it (with or without the
// exchange of folders) or the set is deleted, once the reader has opened
// `at` of its files. Says how many programs were loaded, how many of them
// are the old and the new set's, and the messages shown.
int childLoadDuringChange(const QString &change, long at)
{
    MessageAnswerer answerer;
    auto w = openMainWindow();
    const QString kiln = w->setPath(QStringLiteral("Kiln"));
    act = [&] {
        if (change == QLatin1String("delete"))
            QDir(kiln).removeRecursively();
        else
            runAnotherInstance({QStringLiteral("stopped-save"), QStringLiteral("0"), change});
    };
    actAt = at;
    slowFolder = QFile::encodeName(kiln);
    w->loadAction->trigger();
    const int row = w->loadSetTable->findItems(QStringLiteral("Kiln"), Qt::MatchExactly).value(0)->row();
    doubleClickCell(w->loadSetTable, row);
    slowFolder.clear();
    int old = 0;
    int renewed = 0;
    for (int i = 0; i < w->loadedCount; ++i) {
        const std::string name = valueAt(w->loadedPrograms[i], progkey::DefaultName);
        old += name == "old " + std::to_string(i + 1);
        renewed += name == "new " + std::to_string(i + 1);
    }
    say("acted", slowOpens >= at ? 1 : 0);
    say("loaded", w->loadedCount);
    say("old", old);
    say("new", renewed);
    say("source", w->sourceLabel->text());
    say("messages", answerer.texts.size());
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
        // "-full": the user tries it while the disk is still full.
        const QString action = QString(between).remove(QStringLiteral("-full"));
        if (!between.isEmpty()) {
            if (action == between)
                QFile::remove(mount + QStringLiteral("/filler"));
            setEditList(*w, {namedProgram("Mine")}, 0);
        }
        const FakeStick stick;
        if (action == QLatin1String("save")) {
            w->saveAction->trigger();
            QTest::keyClicks(w->setNameEdit, QStringLiteral("Mine"));
            QTest::mouseClick(findOkButton(w->saveWindow), Qt::LeftButton);
            say("saved", countFiles(sets + QStringLiteral("/Mine")));
        } else if (action == QLatin1String("import")) {
            // An import from a stick, which uses the work folders of the
            // per-user folder.
            stick.put(QStringLiteral("programs.qpk"),
                      tarOf({{"pro_001.xml", programFileBytes(namedProgram("Mine"))}}));
            w->importAction->trigger();
            doubleClickCell(w->importDriveTable, 0);
            say("saved", loadedNames(*w) == QStringList{"Mine"} ? 1 : 0);
        } else if (action == QLatin1String("export")) {
            w->exportAction->trigger();
            doubleClickCell(w->exportDriveTable, 0);
            say("saved", QFileInfo::exists(stick.archive()) ? 1 : 0);
        }
        if (w->saveWindow && w->saveWindow->isVisible())
            w->saveWindow->close();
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

// What stands at a path, the entry itself (a link is not followed).
QString entryKind(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("none");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("folder");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("fifo");
    return S_ISREG(st.st_mode) ? QStringLiteral("file") : QStringLiteral("other");
}

// An export while something odd stands at the place of the transfer lock
// file: it runs or is refused with a message, and never blocks.
int childOddLock(const QString &kind)
{
    TestFolders folders;
    QTemporaryDir outside;
    const QString userData = folders.userData();
    writeTestFile(userData + QStringLiteral("/version.txt"), "v1.0.8\r\n");
    QDir().mkpath(userData + QStringLiteral("/programs"));
    const QString lock = userData + QStringLiteral("/transfer.lock");
    const QString target = outside.filePath(QStringLiteral("target"));
    const QByteArray path = QFile::encodeName(lock);
    if (kind == QLatin1String("fifo")) {
        ::mkfifo(path.constData(), 0600);
    } else if (kind == QLatin1String("link to /dev/zero")) {
        QFile::link(QStringLiteral("/dev/zero"), lock);
    } else if (kind == QLatin1String("dangling link")) {
        QFile::link(target, lock);
    } else if (kind == QLatin1String("link to a file elsewhere")) {
        writeTestFile(target, "mine\n");
        QFile::link(target, lock);
    } else if (kind == QLatin1String("empty")) {
        writeTestFile(lock, QByteArray());
    } else if (kind == QLatin1String("garbage")) {
        writeTestFile(lock, QByteArray("\x01\x02 garbage\xff\n\n"));
    } else if (kind == QLatin1String("process gone")) {
        QProcess gone;
        gone.start(QStringLiteral("true"), QStringList());
        gone.waitForStarted(10000);
        const qint64 pid = gone.processId();
        gone.waitForFinished(10000);
        writeTestFile(lock, QByteArray::number(pid) + "\nt47tool\n"
                                + QSysInfo::machineHostName().toUtf8() + "\n");
    } else if (kind == QLatin1String("empty folder")) {
        QDir().mkpath(lock);
    } else if (kind == QLatin1String("folder with a file")) {
        writeTestFile(lock + QStringLiteral("/mine.txt"), "mine");
    }
    say("before", entryKind(lock));

    MessageAnswerer answerer;
    auto w = openMainWindow();
    w->languageActions[1]->trigger();   // English
    setEditList(*w, {namedProgram("Mine")}, 0);
    const FakeStick stick;
    w->exportAction->trigger();
    doubleClickCell(w->exportDriveTable, 0);
    for (const QString &text : answerer.texts)
        say("message", text);
    say("exported", QFileInfo::exists(stick.archive()) ? 1 : 0);
    say("lock", entryKind(lock));
    say("target", QFileInfo::exists(target) ? QString::fromUtf8(TestFolders::readFile(target).trimmed())
                                            : QStringLiteral("none"));
    say("kept", QString::fromUtf8(TestFolders::readFile(lock + QStringLiteral("/mine.txt"))));
    return 0;
}

// One of two instances that take the transfer lock at the same moment: says
// "ready", reads the start time (milliseconds since the epoch) from standard
// input, waits for it without sleeping, tries the lock once and says whether
// it was taken; holds it until standard input closes.
int childRaceLock(const QString &userData)
{
    say("ready", 1);
    char line[64] = {};
    if (!std::fgets(line, sizeof line, stdin))
        return 2;
    const qint64 start = QByteArray(line).trimmed().toLongLong();
    say("early", QDateTime::currentMSecsSinceEpoch() < start ? 1 : 0);
    while (QDateTime::currentMSecsSinceEpoch() < start) {
    }
    const TransferLock lock(userData, 0);
    say("taken", lock.mayStart() ? 1 : 0);
    say("busy", lock.busy() ? 1 : 0);
    while (std::fgets(line, sizeof line, stdin)) {
    }
    return 0;
}

int childMain(const QStringList &args)
{
    const QString mode = args.value(0);
    if (mode == QLatin1String("parse"))
        return childParse(args.value(1));
    if (mode == QLatin1String("kelvane"))
        return childKelvane(args.value(1));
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
    if (mode == QLatin1String("fulldisk-save"))
        return childFullDiskSave(args.value(1));
    if (mode == QLatin1String("fulldisk-close"))
        return childFullDiskClose(args.value(1));
    if (mode == QLatin1String("oddlock"))
        return childOddLock(args.value(1));
    if (mode == QLatin1String("stopped-save"))
        return childStoppedSave(args.value(1).toLong(), args.value(2) != QLatin1String("no-exchange"));
    if (mode == QLatin1String("load-during-change"))
        return childLoadDuringChange(args.value(1), args.value(2).toLong());
    if (mode == QLatin1String("racelock"))
        return childRaceLock(args.value(1));
    if (mode == QLatin1String("readonly"))
        return childReadOnly(args.value(1), args.value(2));
    std::fprintf(stderr, "unknown child mode %s\n", qPrintable(mode));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return childMain(QCoreApplication::arguments().mid(1));
}
