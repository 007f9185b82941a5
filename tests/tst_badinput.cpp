// Hostile input: program files, sets and state files that the program did not
// write itself, disks that fill up and folders that cannot be written. Cases
// that could crash or hang run in a child process (the helper program
// badinput_child) with a time limit, so that one failure cannot take the
// suite down.
#include "badinput.h"

#include "app/limits.h"
#include "editing/mytime.h"
#include "programs/programfile.h"
#include "programs/safefile.h"
#include "transfer/drives.h"
#include "transfer/kelvaneconvert.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#ifndef T47_BADINPUT_CHILD
#error "T47_BADINPUT_CHILD must name the built child program"
#endif

namespace {

// Path of the child program, fixed when the suite is built. runChild starts it unless a caller
// passes another executable, as the read-only case does with the unprivileged copy.
const char ChildProgram[] = T47_BADINPUT_CHILD;
// Default time limit of two minutes per child run. A child that hangs is killed and shows up as
// finished=false in its ChildResult. Cases that expect a quick refusal pass shorter limits: 20000
// ms for the wide Kelvane files and 30000 ms for the odd lock files.
const int ChildTimeLimitMs = 120000;
// Mount option for tmpfs that caps the small disk at 512 KiB. Both the root mount and the
// namespace mount in SmallDisk use it.
const char FullDiskSize[] = "size=512k";

// Appends `piece` to itself `times` times. The reserve makes a single allocation even for large
// counts: "<b>" taken 37000 times gives 111000 bytes. A count of zero or less gives an empty
// array.
QByteArray repeated(const QByteArray &piece, int times)
{
    QByteArray out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Bytes of a well-formed program file named `name`, made by the program's own writer, so the text
// is exactly what a save would produce.
QByteArray validProgram(const std::string &name)
{
    return programFileBytes(namedProgram(name));
}

// A set folder holding the given file contents as 001, 002, ...
void writeSet(const QString &folder, const QList<QByteArray> &files)
{
    // The folder is made first so that writeTestFile can place the files. files[i] goes to
    // programFileName(i + 1), so the first entry becomes program number 1.
    QDir().mkpath(folder);
    for (int i = 0; i < files.size(); ++i)
        writeTestFile(folder + QLatin1Char('/') + programFileName(i + 1), files[i]);
}

// The template with one attribute's text replaced.
QByteArray programWith(const char *key, const std::string &value)
{
    // Goes through putValue and the program's writer, so the value ends up escaped as any saved
    // value would be. rawValue is for bytes that the writer would change.
    Program p = namedProgram("hostile");
    putValue(p, key, value);
    return programFileBytes(p);
}

// The text of a program file with one attribute's value replaced by raw
// bytes, bypassing the writer (which would escape or drop them).
QByteArray rawValue(const QByteArray &attribute, const QByteArray &raw)
{
    // Starts from a writer-made file and edits its text in place, so only the chosen value is odd
    // and everything else still parses.
    QByteArray text = validProgram("raw");
    // The leading space and the trailing `="` match a whole attribute name only. Searching for "
    // Name=\"" never lands inside " DefaultName=\"", because there the name is preceded by 't',
    // not a space. If the template lacks the attribute, qFatal ends the whole test program.
    const int at = text.indexOf(" " + attribute + "=\"");
    if (at < 0)
        qFatal("no attribute %s", attribute.constData());
    // Skips the space, the name, '=' and the opening quote. For "Name" found at offset 40, start
    // is 40 + 4 + 3 = 47, the first byte of the value. The replacement then covers everything up
    // to the next '"'.
    const int start = at + attribute.size() + 3;
    const int end = text.indexOf('"', start);
    text.replace(start, end - start, raw);
    return text;
}

QString standardSetName()
{
    // Lists the set folders of the built data whose names begin with __QUMA_Standard, sorted by
    // name without regard to case, and returns the last one. It returns an empty string when there
    // are none.
    const QStringList sets = QDir(builtDataDir() + QStringLiteral("/programs"))
                                 .entryList({QStringLiteral("__QUMA_Standard*")}, QDir::Dirs,
                                            QDir::Name | QDir::IgnoreCase);
    return sets.isEmpty() ? QString() : sets.last();
}

// Makes the parent folders, removes whatever file stands at `path`, and creates a FIFO that only
// the owner may read and write. QFile::remove cannot remove a folder, so a folder at `path` makes
// mkfifo fail and the function return false.
bool makeFifo(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// What runChild gathers from one child run: exit state, raw output, and every "key=value" line of
// standard output.
struct ChildResult
{
    bool finished = false;
    bool crashed = false;
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
    // Each key maps to all of its values in the order they were printed, so a key printed several
    // times, such as "message", keeps every occurrence.
    QMap<QString, QStringList> values;

    // value returns only the first value printed for the key, or an empty string. number converts
    // that with toInt, so a key the child never printed reads as 0.
    QString value(const QString &key) const { return values.value(key).value(0); }
    int number(const QString &key) const { return value(key).toInt(); }
    // True only when the child ended on its own within the time limit, without a crash, and with
    // exit code 0.
    bool ran() const { return finished && !crashed && exitCode == 0; }
    QByteArray report() const
    {
        // Builds the text shown when a check fails. It holds a status ("timed out", "crashed", or
        // "exited " followed by the code), then all of standard output, then the last 4000 bytes
        // of standard error.
        return QByteArray(finished ? (crashed ? "crashed" : "exited ") : "timed out")
               + (finished && !crashed ? QByteArray::number(exitCode) : QByteArray()) + "\n"
               + output + "\n" + errors.right(4000);
    }
};

// Runs the child program (or a copy of it) in `mode`, optionally behind a
// command (setpriv, unshare ...), in `workDir` with `home` as HOME; it is
// killed after `timeLimitMs`.
ChildResult runChild(const QStringList &args, const QString &workDir = QString(),
                     const QString &home = QString(), const QStringList &wrapper = QStringList(),
                     const QString &executable = QString::fromLocal8Bit(ChildProgram),
                     int timeLimitMs = ChildTimeLimitMs)
{
    // Each call starts one fresh process and waits for it synchronously. The output is parsed only
    // after the process has ended.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the child build widgets and windows without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // HOME is replaced only when the caller gives one, so the child's per-user folder ends up
    // under the test's temporary folder rather than the real home.
    if (!home.isEmpty())
        env.insert(QStringLiteral("HOME"), home);
    process.setProcessEnvironment(env);
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    QStringList arguments = args;
    QString program = executable;
    // With a wrapper, its first word becomes the program, followed by its other words, then the
    // child's path and the child's arguments. The wrapper {"unshare","-m","sh","-c",script,"sh"}
    // with args {"parse",p} runs: unshare -m sh -c script sh child parse p.
    if (!wrapper.isEmpty()) {
        arguments = wrapper.mid(1) + QStringList{program} + args;
        program = wrapper.first();
    }
    process.start(program, arguments);
    ChildResult result;
    // If the process cannot start within 10 seconds, the default result comes back with
    // finished=false. ran() then fails and report() says "timed out".
    if (!process.waitForStarted(10000))
        return result;
    // When the limit passes, the child is killed and given 5 more seconds to end, so that its exit
    // status and buffered output can still be read.
    result.finished = process.waitForFinished(timeLimitMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    // A killed child ends with CrashExit. A timed-out run therefore reads finished=false and
    // crashed=true, and report() still puts "timed out" first.
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = process.exitCode();
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    // Only lines with '=' after their first byte count. The text before the first '=' is the key
    // and the rest, further '=' included, is the value: "message=a=b" gives key "message" and
    // value "a=b".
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
    // The temporary folder gets full rights for its owner and read and search rights for others,
    // replacing whatever rights it was created with. point is the mount place inside it.
    SmallDisk()
    {
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                              | QFileDevice::ExeOther);
        point = dir.path() + QStringLiteral("/disk");
        QDir().mkpath(point);
        // When running as root, tmpfs is mounted on point directly. mounted makes the destructor
        // unmount it, and the wrapper stays empty because the child can write there as is.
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
                // The wrapper repeats the same mount inside the child's own namespace and then
                // execs the child with "$@". The trailing "sh" fills $0, so the words runChild
                // appends (child path, then arguments) become $1 onward.
                wrapper = attempt
                          + QStringList{"sh", "-c",
                                        QStringLiteral("mount -t tmpfs -o %1 tmpfs '%2' && exec \"$@\"")
                                            .arg(FullDiskSize, point),
                                        "sh"};
                // usable stays false when neither the root mount nor any unshare attempt worked.
                // Every full-disk case then skips with NoSmallDisk.
                usable = true;
                return;
            }
        }
    }
    // The destructor body runs before the members are destroyed, so the tmpfs is unmounted before
    // the QTemporaryDir removes its folder. Namespace mounts need no unmount here.
    ~SmallDisk()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {point});
    }
    // Declared first and initialized before the constructor body, which builds point from its
    // path.
    QTemporaryDir dir;
    QString point;
    // Stays empty when point itself was mounted as root. Otherwise it holds the unshare command
    // that mounts the disk for the child.
    QStringList wrapper;
    bool mounted = false;
    bool usable = false;
};

// What the program files of a set folder hold: "old" or "new" when they are
// the 300 programs of one of the two sets, else what was found.
QString wholeSetIn(const QString &folder)
{
    // files counts every pro_*.xml regular file, while the loop reads only programs 1 to 300. The
    // verdict is "old" or "new" only when exactly 300 files exist and every program k is named
    // "old k" or "new k" respectively. Files that cannot be read are skipped and just lower the
    // counts. A missing folder gives "0 files, 0 old, 0 new".
    const QStringList files = QDir(folder).entryList({QStringLiteral("pro_*.xml")}, QDir::Files, QDir::Name);
    int old = 0;
    int renewed = 0;
    for (int k = 1; k <= 300; ++k) {
        Program p;
        if (!readProgramFile(folder + QLatin1Char('/') + programFileName(k), p))
            continue;
        const std::string name = valueAt(p, progkey::DefaultName);
        // Each comparison adds 1 when the name matches and 0 otherwise, so a file named neither
        // way adds to neither count.
        old += name == "old " + std::to_string(k);
        renewed += name == "new " + std::to_string(k);
    }
    if (files.size() == 300 && old == 300)
        return QStringLiteral("old");
    if (files.size() == 300 && renewed == 300)
        return QStringLiteral("new");
    return QStringLiteral("%1 files, %2 old, %3 new").arg(files.size()).arg(old).arg(renewed);
}

// A start folder with the built data, and a HOME whose per-user folder was
// set up by this version, for a child run of the program.
struct ChildFolders
{
    // Member order matters: dir must exist before start, home and userData take their paths from
    // it.
    QTemporaryDir dir;
    const QString start = dir.filePath(QStringLiteral("start"));
    const QString home = dir.filePath(QStringLiteral("home"));
    // The per-user data folder that the child finds under HOME. The constructor puts version.txt
    // there with "v1.0.8" and CR LF.
    const QString userData = home + QStringLiteral("/AppData/Local/t47tool_data");
    ChildFolders()
    {
        // The child runs with start as its working folder, so the built data must sit at
        // start/data.
        copyTree(builtDataDir(), start + QStringLiteral("/data"));
        writeTestFile(userData + QStringLiteral("/version.txt"), "v1.0.8\r\n");
    }
};

// Skip message for every full-disk case when SmallDisk found no way to mount tmpfs.
const char NoSmallDisk[] =
    "full-disk cases need a small tmpfs: run as root where mount works, or where "
    "'unshare -m' / 'unshare -r -m' may mount one";

} // namespace

// Each slot named with _data supplies the rows for the slot of the same name. Most checks run the
// child program and compare the keys it prints.
class BadInputTest : public QObject
{
    Q_OBJECT

private slots:
    void hostileProgramFileIsRefusedWithoutCrash_data();
    void hostileProgramFileIsRefusedWithoutCrash();
    void everyTruncationIsRefused();
    void wideKelvaneFileIsRefusedAtOnce_data();
    void wideKelvaneFileIsRefusedAtOnce();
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
    void fullDiskSaveOverASetKeepsItWhole();
    void saveStoppedPartWayLeavesOneWholeSet_data();
    void saveStoppedPartWayLeavesOneWholeSet();
    void loadDuringASaveReadsOneSet_data();
    void loadDuringASaveReadsOneSet();
    void fullDiskFirstRunCopiesAgainLater_data();
    void fullDiskFirstRunCopiesAgainLater();
    void fullDiskCloseKeepsStateFiles();
    void readOnlyFoldersAreReportedNotLost();
    void oddLockFileNeverBlocksATransfer_data();
    void oddLockFileNeverBlocksATransfer();
    void staleLockIsTakenByOneOfTwo();
};

void BadInputTest::hostileProgramFileIsRefusedWithoutCrash_data()
{
    // readable is whether the child should accept the file, that is, print read=1.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readable");
    // 37000 nested open tags, far deeper than the program accepts. The rows hide them behind a
    // quote, a declaration, an instruction or a comment, so a depth check fooled by that text
    // would let them through.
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
    // The depth limit sits at CProgram plus 31 nested tags. The row with 32 <b> levels, 33 with
    // the root, is refused; the row with 31, 32 with the root, is read.
    QTest::newRow("33 levels") << "<CProgram>" + repeated("<b>", 32) + repeated("</b>", 32) + "</CProgram>" << false;
    QTest::newRow("32 levels") << "<CProgram>" + repeated("<b>", 31) + repeated("</b>", 31) + "</CProgram>" << true;
    // Shallow texts with few and with many tags are parsed in different places.
    QTest::newRow("33 levels, 70 tags")
        << "<CProgram>" + repeated("<c/>", 37) + repeated("<b>", 32) + repeated("</b>", 32) + "</CProgram>" << false;
    // 500 siblings at depth two stay inside the depth limit and must be read, so the limit counts
    // nesting, not tags.
    QTest::newRow("many siblings") << "<CProgram>" + repeated("<b/>", 500) + "</CProgram>" << true;
    QTest::newRow("valid program") << validProgram("fine") << true;
    QTest::newRow("10 kB name") << programWith(progkey::DefaultName, std::string(10240, 'x')) << true;
    QTest::newRow("name of 1000 '=' and '<'")
        << programWith(progkey::DefaultName, std::string(1000, '=') + std::string(1000, '<')) << true;
    // Invalid bytes inside a value do not make the file unreadable; only its structure decides.
    QTest::newRow("invalid UTF-8") << rawValue("DefaultName", "\xff\xfe\xc3(\xe2\x28\xa1") << true;
    QTest::newRow("NUL reference") << rawValue("DefaultName", "a&#0;b") << true;
    // Neither a file of control bytes nor 200000 '<' characters parses as a program.
    QTest::newRow("binary garbage") << QByteArray(4000, '\x01') << false;
    QTest::newRow("only brackets") << repeated("<", 200000) << false;
    // An empty file is refused.
    QTest::newRow("empty") << QByteArray() << false;
}

// Each row runs in its own "parse" child, so a stack overflow or a hang fails that row through
// ran() without ending the suite.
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

// Kelvane files of several MiB, within their size, that are far wider than a
// real collection: refused at once. The child has a few seconds, where a
// check before parsing that is not linear in the file would take minutes.
void BadInputTest::wideKelvaneFileIsRefusedAtOnce_data()
{
    QTest::addColumn<QByteArray>("content");
    // 52 letters give 52^4 = 7,311,616 four-letter names, more than the 480000 needed, so no
    // attribute name repeats.
    const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QByteArray wide = "<root";
    wide.reserve(4000000);
    for (int i = 0; i < 480000; ++i) {
        // Each attribute is 8 bytes, for example ` abaa=""`. The loop writes i in base 52, lowest
        // digit first: i = 53 gives 'b','b','a','a'. 480000 attributes make 3,840,000 bytes plus
        // the frame.
        char name[] = " ....=\"\"";
        for (int k = 0, v = i; k < 4; ++k, v /= 52)
            name[1 + k] = letters[v % 52];
        wide += name;
    }
    wide += "><data_class><data_list/></data_class></root>";
    QTest::newRow("one element of 480000 attributes") << wide;
    // 1,000,000 copies of "<a/>" make 4,000,000 bytes plus the frame, again more than 3 MiB.
    QTest::newRow("a million empty elements") << "<root><data_class><data_list/></data_class>" + repeated("<a/>", 1000000) + "</root>";
}

void BadInputTest::wideKelvaneFileIsRefusedAtOnce()
{
    QFETCH(QByteArray, content);
    // Precondition on both rows: more than 3 MiB (3,145,728 bytes) and no more than
    // MaxKelvaneFileSize. A refusal can then come from the width only, not from the size limit.
    QVERIFY(content.size() > 3 * 1024 * 1024 && content.size() <= MaxKelvaneFileSize);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.kxf"));
    writeTestFile(path, content);
    // A 20-second limit instead of the default two minutes.
    const ChildResult child =
        runChild({"kelvane", path}, QString(), QString(), QStringList(), QString::fromLocal8Bit(ChildProgram), 20000);
    QVERIFY2(child.ran(), child.report().constData());
    QCOMPARE(child.number("read"), 0);
}

// The "truncations" child reports three counts for the valid file at path. The case passes only
// when no cut was judged wrongly and the accepted count equals the expected one.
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
    // special names what becomes a FIFO: "set:" a program file in the standard set, "link:" that
    // program file replaced by a link to a FIFO, "user:" a state file in the per-user folder.
    // loaded of -1 asks for more than one program instead of an exact count.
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

    // The text after the first colon: "user:lang.dat" gives "lang.dat".
    const QString name = special.section(QLatin1Char(':'), 1);
    // The set is looked up in the built data, whose folder names the copy in start/data keeps.
    const QString set = start + QStringLiteral("/data/programs/") + standardSetName();
    if (special.startsWith(QLatin1String("set:"))) {
        QVERIFY(makeFifo(set + QLatin1Char('/') + name));
    } else if (special.startsWith(QLatin1String("link:"))) {
        // In the link case the FIFO lives outside the set, and the program file is replaced by a
        // symbolic link to it.
        QVERIFY(makeFifo(dir.filePath(QStringLiteral("fifo"))));
        QFile::remove(set + QLatin1Char('/') + name);
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("fifo")), set + QLatin1Char('/') + name));
    } else {
        QVERIFY(makeFifo(userData + QLatin1Char('/') + name));
    }

    // A "start" child with start as its working folder and home as HOME, so it finds both the
    // copied data and the prepared per-user folder.
    const ChildResult child = runChild({"start"}, start, home);
    QVERIFY2(child.ran(), child.report().constData());
    // closed=1 shows the child got through start-up to a normal close; an open blocking on the
    // FIFO would instead run into the time limit.
    QCOMPARE(child.number("closed"), 1);
    // For the set rows the load stops before pro_002.xml, so exactly 1 program is loaded and
    // exactly one message is printed, naming that file.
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
    // Whichever file was the FIFO, both state files are regular files after the run.
    QVERIFY(isRegularFile(userData + QStringLiteral("/lang.dat")));
    QVERIFY(isRegularFile(userData + QStringLiteral("/settings.dat")));
}

void BadInputTest::setsEndAtTheFirstUnreadableFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("messages");
    // With 400 valid files, ListSlots programs load and no message appears. Replacing program 3
    // leaves 2 loaded; a dangling link ends the set without a message.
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
    // The first row writes 400 programs, the others 5. Program 3 is removed before its replacement
    // goes in, so programs 4 and 5 remain in the folder but must not load.
    const int count = kind == QLatin1String("400") ? 400 : 5;
    for (int k = 1; k <= count; ++k)
        files << validProgram("P" + std::to_string(k));
    writeSet(set, files);
    const QString third = set + QLatin1Char('/') + programFileName(3);
    if (kind != QLatin1String("400"))
        QFile::remove(third);
    // The replacement for program 3 by kind: a folder, a FIFO, the first 200 bytes of a valid
    // file, the 37000-level text, or a link to a path that does not exist.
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

    // The "windows" child loads the set, then reports loaded, messages, written and readback.
    const ChildResult child = runChild({"windows", set});
    QVERIFY2(child.ran(), child.report().constData());
    QCOMPARE(child.number("loaded"), loaded);
    QCOMPARE(child.number("messages"), messages);
    QCOMPARE(child.number("written"), 1);
    // readback is capped at 12: qMin(2, 12) = 2 for the broken rows, and qMin(ListSlots, 12) for
    // the 400-file row.
    QCOMPARE(child.number("readback"), qMin(loaded, 12));
}

void BadInputTest::hostileValuesPassTablesOverviewAndWindows()
{
    QTemporaryDir dir;
    const QString set = dir.filePath(QStringLiteral("set"));
    const QByteArray tenKb(10240, '7');
    QList<QByteArray> files;
    // Twelve programs, each with one value that is out of range, not a number, 10 KiB long, or
    // carrying raw bytes or references the writer would never produce.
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
    // At least 6 windows opened per program: 12 × 6 = 72 for this set.
    QVERIFY2(child.number("opened") >= files.size() * 6, child.report().constData());
    QCOMPARE(child.number("written"), 1);
    // All 12 programs read back after the write, so no value broke the written set.
    QCOMPARE(child.number("readback"), files.size());
}

void BadInputTest::writerNeverWritesWhatXmlCannotHold_data()
{
    QTest::addColumn<QByteArray>("raw");          // as it stands in the file read
    QTest::addColumn<QByteArray>("writtenBack");  // the value after a write and a read
    // raw is placed in DefaultName as it stands; writtenBack is the value expected after a write
    // and a second read.
    QTest::newRow("NUL reference") << QByteArray("a&#0;b") << QByteArray("ab");
    QTest::newRow("control references") << QByteArray("x&#1;&#8;&#11;&#31;y") << QByteArray("xy");
    // Tab, LF and CR are the only characters below 0x20 that survive the round trip.
    QTest::newRow("tab, LF, CR kept") << QByteArray("a&#9;b&#10;c&#13;d") << QByteArray("a\tb\nc\rd");
    QTest::newRow("non-characters") << QByteArray("p&#xFFFE;q&#xFFFF;r") << QByteArray("pqr");
    // Entity references are read as the characters they stand for, and the writer stores them so
    // that they read back the same.
    QTest::newRow("references kept") << QByteArray("A&amp;B &lt;&quot;") << QByteArray("A&B <\"");
    QTest::newRow("UTF-8 kept") << QByteArray("Z\xc3\xa4hne \xe7\x89\x99") << QByteArray("Z\xc3\xa4hne \xe7\x89\x99");
}

void BadInputTest::writerNeverWritesWhatXmlCannotHold()
{
    QFETCH(QByteArray, raw);
    QFETCH(QByteArray, writtenBack);
    TestFolders folders;
    // The window object is used without a display: editPrograms and editCount are filled directly,
    // then the set is written to dir.
    T47progs w;
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.xml"));
    writeTestFile(in, rawValue("DefaultName", raw));
    Program p;
    QVERIFY(readProgramFile(in, p));
    w.editPrograms[0] = p;
    // A second, normal program after the odd one, so the read-back also shows that nothing after
    // it was lost.
    w.editPrograms[1] = namedProgram("after");
    w.editCount = 2;
    QVERIFY(w.writeProgramSet(false, dir.path()));
    const QByteArray bytes = TestFolders::readFile(dir.filePath(programFileName(1)));
    // Every byte of the written first program is at least 0x20, or is tab, LF or CR. A failure
    // message gives the offset of the offending byte.
    for (int i = 0; i < bytes.size(); ++i) {
        const uchar c = uchar(bytes[i]);
        QVERIFY2(c >= 0x20 || c == '\t' || c == '\n' || c == '\r', qPrintable(QString::number(i)));
    }
    // EF BF BE and EF BF BF are the UTF-8 forms of U+FFFE and U+FFFF, which must not appear
    // either.
    QVERIFY(!bytes.contains("\xef\xbf\xbe") && !bytes.contains("\xef\xbf\xbf"));
    // The set reads back whole: no program is lost after this one.
    MessageAnswerer answerer;
    // Reads back the folder just written; the answerer collects message texts, and there must be
    // none.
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
    // Three Identification blocks that differ in their attributes and in comments before or
    // between the LocalizedName children.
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
    // The search expects the block to end with the closing tag and CR LF, as in the writer's text.
    // The whole block, indentation included, is replaced.
    const int from = text.indexOf("  <Identification");
    const int to = text.indexOf("</Identification>\r\n") + int(qstrlen("</Identification>\r\n"));
    text.replace(from, to - from, identification);
    Program p;
    QVERIFY(parseProgramText(text, p));
    // Indices 0, 1 and 2 match the de, en and fr entries in the order they appear.
    QCOMPARE(displayName(p, 0), std::string("Zahn"));
    QCOMPARE(displayName(p, 1), std::string("Tooth"));
    QCOMPARE(displayName(p, 2), std::string("Dent"));
    // Exactly three entries: comments add none.
    QCOMPARE(localizedEntries(p).size(), std::size_t(3));
    const QByteArray written = programFileBytes(p);
    QCOMPARE(written.count("<LocalizedName"), 3);
    // Written back, the file holds three LocalizedName elements and no empty one made from a
    // comment.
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
    // Stored times above the edit's end are shown and saved as 2400, and negative ones as 0: 90000
    // and 3600 both give 2400, and -30 gives 0.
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
    WindowFixture f;
    T47progs *w = f.w.get();
    Program p = namedProgram("long");
    const QByteArray keyBytes = key.toLatin1();
    // The key is turned into Latin-1 bytes because putNumber and numberAt take a C string.
    putNumber(p, keyBytes.constData(), stored);
    // Short sub-times, so that the pre-drying total may stand alone.
    putNumber(p, progkey::PreDryTime1, 0);
    putNumber(p, progkey::PreDryTime2, 0);
    // All four stages are switched on so that each panel opens its window.
    putSwitch(p, progkey::PreDryEnabled, true);
    putSwitch(p, progkey::Heat1Enabled, true);
    putSwitch(p, progkey::Heat2Enabled, true);
    putSwitch(p, progkey::CoolingEnabled, true);
    setEditList(*w, {p}, 0);
    // The panel and its time edit are picked by window name; any name other than cooling, heat1 or
    // heat2 means pre-drying.
    QWidget *panel = window == "cooling" ? w->coolingPanel
                     : window == "heat1" ? w->heat1Panel
                     : window == "heat2" ? w->heat2Panel
                                         : w->preDryPanel;
    // A click on the panel opens its popup, which openPopup returns.
    QTest::mouseClick(panel, Qt::LeftButton);
    QWidget *popup = openPopup(*w);
    QVERIFY(popup);
    QTimeEdit *edit = window == "cooling" ? w->coolingTimeEdit
                      : window == "heat1" ? w->heat1HoldEdit
                      : window == "heat2" ? w->heat2HoldEdit
                                          : w->preDryTotalTimeEdit;
    // The edit shows the clamped value before the user changes anything, and OK stores exactly
    // that value in the program.
    QCOMPARE(durationSeconds(edit), saved);
    okButtonOf(popup)->click();
    QCOMPARE(numberAt(w->editPrograms[0], keyBytes.constData()), saved);
}

void BadInputTest::storedLiftBeyondRangeKeepsTheOrder()
{
    struct Case { int lift1, lift2, lift3; };
    // Lifts in order, in reverse order, and outside 0 to 100.
    const Case cases[] = {{50, 90, 120}, {80, 60, 40}, {-5, 200, 150}};
    for (const Case &c : cases) {
        WindowFixture f;
        T47progs *w = f.w.get();
        Program p = namedProgram("lifts");
        putSwitch(p, progkey::PreDryEnabled, true);
        putNumber(p, progkey::PreDryLift1, c.lift1);
        putNumber(p, progkey::PreDryLift2, c.lift2);
        putNumber(p, progkey::PreDryLift3, c.lift3);
        setEditList(*w, {p}, 0);
        QTest::mouseClick(w->preDryPanel, Qt::LeftButton);
        // The click must open and show the pre-drying window before the lift boxes are used.
        QVERIFY(w->preDryWindow && w->preDryWindow->isVisible());
        // The user raises the middle lift as far as the box lets it go.
        w->preDryLift2Box->setFocus();
        w->preDryLift2Box->selectAll();
        // Typing 115 replaces the selected text; the spin box accepts only what its range allows.
        QTest::keyClicks(w->preDryLift2Box, QStringLiteral("115"));
        QTest::keyClick(w->preDryLift2Box, Qt::Key_Enter);
        okButtonOf(w->preDryWindow)->click();
        const Program &saved = w->editPrograms[0];
        const int l1 = numberAt(saved, progkey::PreDryLift1);
        const int l2 = numberAt(saved, progkey::PreDryLift2);
        const int l3 = numberAt(saved, progkey::PreDryLift3);
        // Whatever the stored start, the saved lifts are non-decreasing and lie between 0 and 100.
        // The message shows the saved and the original triples, for example from 80 60 40.
        QVERIFY2(0 <= l1 && l1 <= l2 && l2 <= l3 && l3 <= 100,
                 qPrintable(QStringLiteral("%1 %2 %3 from %4 %5 %6")
                                .arg(l1).arg(l2).arg(l3).arg(c.lift1).arg(c.lift2).arg(c.lift3)));
    }
}

void BadInputTest::atomicWriterKeepsOldFileOnFailure()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.dat"));
    // Two plain writes come first: the second replaces the first content entirely, longer as it
    // is.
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
    // A folder with content at the target is left in place, and the write reports failure.
    QVERIFY(!writeFileAtomically(folder, "x"));
    QVERIFY(QFileInfo(folder).isDir());
    // A target whose parent folder does not exist also fails.
    QVERIFY(!writeFileAtomically(dir.filePath(QStringLiteral("missing/x")), "x"));
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"state.dat"});
    // Copies never overwrite.
    QVERIFY(!copyRegularFile(path, path));
    // A copy to a new name succeeds and carries the content written after the FIFO.
    QVERIFY(copyRegularFile(path, dir.filePath(QStringLiteral("copy"))));
    QCOMPARE(TestFolders::readFile(dir.filePath(QStringLiteral("copy"))), QByteArray("after fifo"));
    QVERIFY(makeFifo(dir.filePath(QStringLiteral("fifo"))));
    // A FIFO as source is refused, and the FIFO is left as it was.
    QVERIFY(!copyRegularFile(dir.filePath(QStringLiteral("fifo")), dir.filePath(QStringLiteral("c2"))));
    QVERIFY(!isRegularFile(dir.filePath(QStringLiteral("fifo"))));
}

// The export's work files are written straight: what stands in the way is
// removed, never written through or opened for reading.
void BadInputTest::workFilesReplaceWhateverStandsInTheWay()
{
    QTemporaryDir dir;
    // A second folder, so that the link's target lies outside the folder the work files go to.
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("target"));
    writeTestFile(target, "outside");
    const QString oldFile = dir.filePath(QStringLiteral("pro_001.xml"));
    const QString link = dir.filePath(QStringLiteral("pro_002.xml"));
    const QString fifo = dir.filePath(QStringLiteral("pro_003.xml"));
    const QString folder = dir.filePath(QStringLiteral("pro_004.xml"));
    const QString missing = dir.filePath(QStringLiteral("missing/pro_005.xml"));
    // The old content is longer than "one", so reading exactly "one" afterwards shows the file was
    // replaced, not overwritten in part.
    writeTestFile(oldFile, "a much longer old content");
    QVERIFY(QFile::link(target, link));
    QVERIFY(makeFifo(fifo));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/inside")));

    // All five cases go in one call, which returns one success flag per entry, in order.
    const std::vector<bool> written = writeWorkFiles(
        {{oldFile, "one"}, {link, "two"}, {fifo, "three"}, {folder, "four"}, {missing, "five"}});
    // An old file, a link and a FIFO are replaced; a folder with content and a path with a missing
    // parent folder fail.
    QCOMPARE(written, (std::vector<bool>{true, true, true, false, false}));
    QCOMPARE(TestFolders::readFile(oldFile), QByteArray("one"));
    // The link itself became a regular file holding "two", while the file it pointed to still
    // holds "outside".
    QVERIFY(isRegularFile(link) && !QFileInfo(link).isSymLink());
    QCOMPARE(TestFolders::readFile(link), QByteArray("two"));
    QCOMPARE(TestFolders::readFile(target), QByteArray("outside"));
    QVERIFY(isRegularFile(fifo));
    QCOMPARE(TestFolders::readFile(fifo), QByteArray("three"));
    // The folder and its content survive the failed write, and the missing parent folder is not
    // created.
    QVERIFY(QFileInfo(folder + QStringLiteral("/inside")).isDir());
    QVERIFY(!QFileInfo::exists(missing));
}

void BadInputTest::fullDiskRewriteKeepsTheOldSet()
{
    SmallDisk disk;
    // Without a small tmpfs the case skips with NoSmallDisk instead of failing.
    if (!disk.usable)
        QSKIP(NoSmallDisk);
    const ChildResult child = runChild({"fulldisk-rewrite", disk.point}, QString(), QString(), disk.wrapper);
    QVERIFY2(child.ran(), child.report().constData());
    // The first write succeeds and the rewrite on the full disk fails. All 10 programs loaded
    // afterwards are still the old ones.
    QCOMPARE(child.number("first"), 1);
    QCOMPARE(child.number("rewrite"), 0);   // the failure is reported
    QCOMPARE(child.number("loaded"), 10);
    QCOMPARE(child.number("old"), 10);      // and nothing is lost
    QCOMPARE(child.number("entries"), 10);  // no temporary file left
    // A further write reports success and gives 10 renewed programs.
    QCOMPARE(child.number("again"), 1);
    QCOMPARE(child.number("renewed"), 10);
}

// Save over a set, through the Save window, on a full disk: the new set is
// written in full before any old file goes.
void BadInputTest::fullDiskSaveOverASetKeepsItWhole()
{
    SmallDisk disk;
    if (!disk.usable)
        QSKIP(NoSmallDisk);
    const ChildResult child = runChild({"fulldisk-save", disk.point}, QString(), QString(), disk.wrapper);
    QVERIFY2(child.ran(), child.report().constData());
    // The first 10 programs come first. Then exactly these two messages appear, in this order: the
    // question about overwriting, then the failure.
    QCOMPARE(child.number("first"), 10);
    QCOMPARE(child.values.value("message"),
             (QStringList{"Overwrite existing program?", "Programs could not be saved!"}));
    QCOMPARE(child.number("old"), 10);
    QCOMPARE(child.number("entries"), 10);
    // The child reports the library as "Kept" and open as 1.
    QCOMPARE(child.value("library"), QStringLiteral("Kept"));
    QCOMPARE(child.number("open"), 1);
}

// A save over a set of 300 programs stopped dead (a power cut, a kill) at
// some moment: the set folder holds the whole old set or the whole new one,
// and the next start leaves nothing of the save beside the sets and every
// entry of the user's in the set folder. The save makes 300 renames to write
// the new set, then moves the user's 5 entries into it, exchanges the
// folders, removes the 300 old program files and their folder, and last the
// save's mark. Where the file system cannot exchange two folders (the
// exchange is refused), the old folder is set aside and the new one renamed
// into its place instead: two renames after the refused exchange.
void BadInputTest::saveStoppedPartWayLeavesOneWholeSet_data()
{
    QTest::addColumn<int>("stop");   // the change of a name that does not happen
    QTest::addColumn<bool>("exchange");   // whether the file system can exchange folders
    QTest::addColumn<QString>("set");   // the set there after the stop (and the next start)
    // Each row names which change is skipped. With the exchange: changes 1 to 300 write the new
    // set, 301 to 305 move the user's entries, 306 is the exchange, 307 to 606 remove the old
    // files, 607 the old folder, and 608 the mark. From 307 onward the set is new.
    QTest::newRow("while the new set is written") << 150 << true << "old";
    QTest::newRow("at the first move of the user's entries") << 301 << true << "old";
    QTest::newRow("amid the moves") << 303 << true << "old";
    QTest::newRow("just before the exchange") << 306 << true << "old";
    QTest::newRow("just after the exchange") << 307 << true << "new";
    QTest::newRow("amid the removal of the old set") << 450 << true << "new";
    QTest::newRow("before the old folder goes") << 607 << true << "new";
    QTest::newRow("before the mark goes") << 608 << true << "new";
    QTest::newRow("not stopped") << 100000 << true << "new";
    // Without the exchange: 306 is the refused exchange, 307 sets the old folder aside, and 308
    // renames the new one into place. Removals then run from 309 to 608, the old folder goes at
    // 609 and the mark at 610.
    QTest::newRow("no exchange: while the new set is written") << 150 << false << "old";
    QTest::newRow("no exchange: amid the moves") << 303 << false << "old";
    QTest::newRow("no exchange: before the exchange is refused") << 306 << false << "old";
    QTest::newRow("no exchange: before the old folder is set aside") << 307 << false << "old";
    QTest::newRow("no exchange: set aside, the new one not yet in place") << 308 << false << "old at the next start";
    QTest::newRow("no exchange: just after the new one took its place") << 309 << false << "new";
    QTest::newRow("no exchange: amid the removal of the old set") << 450 << false << "new";
    QTest::newRow("no exchange: before the old folder goes") << 609 << false << "new";
    QTest::newRow("no exchange: before the mark goes") << 610 << false << "new";
    QTest::newRow("no exchange: not stopped") << 100000 << false << "new";
}

void BadInputTest::saveStoppedPartWayLeavesOneWholeSet()
{
    QFETCH(int, stop);
    QFETCH(bool, exchange);
    QFETCH(QString, set);
    const ChildFolders folders;
    // library is the per-user programs folder; Kiln is the set that is saved over.
    const QString library = folders.userData + QStringLiteral("/programs");
    const QString kiln = library + QStringLiteral("/Kiln");
    for (int k = 1; k <= 300; ++k)
        writeTestFile(kiln + QLatin1Char('/') + programFileName(k), validProgram("old " + std::to_string(k)));
    // The user's entries include a hidden file, files in subfolders, and a folder named like a
    // program file. wholeSetIn lists only files, so pro_999.xml, being a folder, is never counted
    // as a program.
    const QMap<QString, QByteArray> users{{".directory", "[Dolphin]\n"},
                                          {"notes.txt", "my notes"},
                                          {"photos/kiln.jpg", "photo"},
                                          {".settings/view", "view"},
                                          {"pro_999.xml/inner.txt", "a folder named like a program"}};
    for (auto it = users.cbegin(); it != users.cend(); ++it)
        writeTestFile(kiln + QLatin1Char('/') + it.key(), it.value());

    // The "stopped-save" child gets the number of the change to skip and whether the file system
    // may exchange folders.
    const ChildResult saving = runChild({"stopped-save", QString::number(stop), exchange ? "exchange" : "no-exchange"},
                                        folders.start, folders.home);
    // For a stopped save the check is only that the child finished within its limit. A successful
    // run is required only in the rows that are not stopped.
    QVERIFY2(saving.finished, saving.report().constData());
    if (stop == 100000) {
        QVERIFY2(saving.ran() && saving.number("saved") == 1, saving.report().constData());
        // Counts every change of a full save: 300 + 5 + 1 + 300 + 1 + 1 = 608 with the exchange;
        // without it, the refused exchange plus two renames give 610.
        QCOMPARE(saving.number("changes"), exchange ? 608 : 610);
    }
    // Set aside, the old set is missing until the next start brings it back.
    if (set.endsWith(QLatin1String(" at the next start"))) {
        QVERIFY(!QFileInfo::exists(kiln));
        set = set.section(QLatin1Char(' '), 0, 0);
    } else {
        QCOMPARE(wholeSetIn(kiln), set);
    }

    // After the next start the library holds only Kiln, nothing of the save is left beside it, and
    // every user entry is back with its content.
    const ChildResult next = runChild({"start"}, folders.start, folders.home);
    QVERIFY2(next.ran(), next.report().constData());
    QCOMPARE(wholeSetIn(kiln), set);
    QCOMPARE(QDir(library).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"Kiln"});
    for (auto it = users.cbegin(); it != users.cend(); ++it)
        QCOMPARE(TestFolders::readFile(kiln + QLatin1Char('/') + it.key()), it.value());
}

// A Load of a set of 300 programs, read slowly, while another instance saves
// 300 new programs over it or the set is deleted: the loaded list holds the
// whole old set, the whole new one, or (the set gone) nothing, never a mix.
void BadInputTest::loadDuringASaveReadsOneSet_data()
{
    // change is "exchange", "no-exchange" or "delete"; at is the number of files the reader has
    // opened when the other instance acts.
    QTest::addColumn<QString>("change");   // what the other instance does
    QTest::addColumn<int>("at");   // after how many files opened by the reader
    QTest::addColumn<int>("loaded");   // programs of the new set loaded
    QTest::newRow("a save after the first file") << "exchange" << 1 << 300;
    QTest::newRow("a save amid the files") << "exchange" << 150 << 300;
    QTest::newRow("a save without exchange amid the files") << "no-exchange" << 150 << 300;
    QTest::newRow("the set deleted amid the files") << "delete" << 150 << 0;
}

void BadInputTest::loadDuringASaveReadsOneSet()
{
    QFETCH(QString, change);
    QFETCH(int, at);
    QFETCH(int, loaded);
    const ChildFolders folders;
    for (int k = 1; k <= 300; ++k)
        writeTestFile(folders.userData + QStringLiteral("/programs/Kiln/") + programFileName(k),
                      validProgram("old " + std::to_string(k)));

    // The child loads Kiln while the other change is made after `at` opened files.
    const ChildResult child =
        runChild({"load-during-change", change, QString::number(at)}, folders.start, folders.home);
    QVERIFY2(child.ran() && child.number("acted") == 1, child.report().constData());
    // loaded and new must agree: either every program loaded is from the new set, or nothing is
    // loaded when the set was deleted. The source stays Kiln, and no message is shown.
    QCOMPARE(child.number("loaded"), loaded);
    QCOMPARE(child.number("new"), loaded);
    QCOMPARE(child.value("source"), QStringLiteral("Kiln"));
    QCOMPARE(child.number("messages"), 0);
}

void BadInputTest::fullDiskFirstRunCopiesAgainLater_data()
{
    // leave is the number of bytes left free, 48 KiB or none. between is what happens before the
    // next start; the "-full" actions run while the disk is still full.
    QTest::addColumn<int>("leave");   // bytes left free on the disk
    QTest::addColumn<QString>("between");   // what the user does before the next start
    QTest::newRow("room for the version file") << 48 * 1024 << QString();
    QTest::newRow("not even the version file") << 0 << QString();
    QTest::newRow("not even the version file, a set saved before the next start") << 0 << "save";
    QTest::newRow("not even the version file, an import before the next start") << 0 << "import";
    QTest::newRow("not even the version file, a save on the full disk") << 0 << "save-full";
    QTest::newRow("not even the version file, an import on the full disk") << 0 << "import-full";
    QTest::newRow("not even the version file, an export on the full disk") << 0 << "export-full";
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
    // The child reports how many programs the data ship. More than 10 are needed so that a partial
    // copy can be told from a full one.
    const int shipped = child.number("shipped");
    QVERIFY(shipped > 10);
    // The first copy is incomplete, shows exactly one message in all, and does not write version
    // "v1.0.8", so the next start copies again.
    QVERIFY2(child.number("copied") < shipped, child.report().constData());
    QVERIFY2(child.number("copyMessages") == 1 && child.number("messages") == 1, child.report().constData());
    QVERIFY(child.value("version") != QLatin1String("v1.0.8"));
    // saved is 0 for the "-full" actions and 1 for the others.
    if (!between.isEmpty())
        QCOMPARE(child.number("saved"), between.endsWith("-full") ? 0 : 1);
    // The second start copies every shipped program, writes the version, and shows no message.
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
    // After a close on the full disk, the child reports language 2, lang.dat holding "fr",
    // settings.dat holding "0", and three entries.
    QCOMPARE(child.number("language"), 2);
    QCOMPARE(child.value("lang"), QStringLiteral("fr"));
    QCOMPARE(child.value("settings"), QStringLiteral("0"));
    QCOMPARE(child.number("entries"), 3);
}

void BadInputTest::readOnlyFoldersAreReportedNotLost()
{
    // unusable() is empty only when the child can run as an unprivileged user; otherwise it gives
    // the reason for skipping.
    const UnprivilegedChild nobody(QString::fromLocal8Bit(ChildProgram));
    if (!nobody.unusable().isEmpty())
        QSKIP(qPrintable(QStringLiteral("read-only cases run as an unprivileged user: ")
                         + nobody.unusable()));
    QTemporaryDir dir;
    const QString set = dir.filePath(QStringLiteral("set"));
    // Three old programs in the set, and a per-user folder with "it" in lang.dat and "0" in
    // settings.dat.
    writeSet(set, {validProgram("old 1"), validProgram("old 2"), validProgram("old 3")});
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString userData = home + QStringLiteral("/AppData/Local/t47tool_data");
    writeTestFile(userData + QStringLiteral("/version.txt"), "v1.0.8\r\n");
    writeTestFile(userData + QStringLiteral("/lang.dat"), "it");
    writeTestFile(userData + QStringLiteral("/settings.dat"), "0");
    QDir().mkpath(userData + QStringLiteral("/programs"));
    openToAllUsers(dir.path());

    // The child runs through the unprivileged user's wrapper and executable.
    const ChildResult child
        = runChild({"readonly", set, home}, QString(), QString(), nobody.wrapper(), nobody.executable());
    QVERIFY2(child.ran(), child.report().constData());
    // No write succeeds and the child still closes normally. Afterwards the program files and both
    // state files are exactly as before.
    QCOMPARE(child.number("language"), 3);
    QCOMPARE(child.number("written"), 0);
    QCOMPARE(child.number("closed"), 1);
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(TestFolders::readFile(set + QLatin1Char('/') + programFileName(k)),
                 validProgram("old " + std::to_string(k)));
    QCOMPARE(TestFolders::readFile(userData + QStringLiteral("/lang.dat")), QByteArray("it"));
    QCOMPARE(TestFolders::readFile(userData + QStringLiteral("/settings.dat")), QByteArray("0"));
}

void BadInputTest::oddLockFileNeverBlocksATransfer_data()
{
    QTest::addColumn<QString>("kind");   // what stands at the lock file's place
    QTest::addColumn<bool>("exported");
    // target is what the child reports about a link's target after the transfer: "mine" only when
    // the link pointed to a file elsewhere, "none" otherwise.
    QTest::addColumn<QString>("target");   // what a link pointed to afterwards
    QTest::newRow("FIFO") << "fifo" << true << "none";
    QTest::newRow("link to /dev/zero") << "link to /dev/zero" << true << "none";
    QTest::newRow("dangling link") << "dangling link" << true << "none";
    QTest::newRow("link to a file elsewhere") << "link to a file elsewhere" << true << "mine";
    QTest::newRow("empty file (a power cut)") << "empty" << true << "none";
    QTest::newRow("garbage") << "garbage" << true << "none";
    QTest::newRow("process gone") << "process gone" << true << "none";
    QTest::newRow("empty folder") << "empty folder" << true << "none";
    // A folder with a file in it is the only case that refuses the transfer.
    QTest::newRow("folder with a file") << "folder with a file" << false << "none";
}

// A lock file without a readable owner is stale and taken over; whatever is
// no regular file is removed (a link as itself), or the transfer is refused
// with a message. A hang would cost the child its time limit.
void BadInputTest::oddLockFileNeverBlocksATransfer()
{
    QFETCH(QString, kind);
    QFETCH(bool, exported);
    QFETCH(QString, target);
    // A 30-second limit; a lock that blocks the transfer would use it up.
    const ChildResult child = runChild({"oddlock", kind}, QString(), QString(), QStringList(),
                                       QString::fromLocal8Bit(ChildProgram), 30000);
    QVERIFY2(child.ran(), child.report().constData());
    // before is what stood at the lock's place before the transfer; it must not be "none".
    QVERIFY2(child.value("before") != QLatin1String("none"), child.report().constData());
    const QString finished = QStringLiteral("Export finished! USB stick can be ejected now and removed afterwards.");
    const QString refused = QStringLiteral("The transfer could not start: transfer.lock in the program's data folder "
                                           "is not a lock file and could not be removed. "
                                           "Please remove it and try again.");
    // Exactly one message: either the finished text or the refusal text.
    QCOMPARE(child.values.value("message"), QStringList{exported ? finished : refused});
    QCOMPARE(child.number("exported"), exported ? 1 : 0);
    QCOMPARE(child.value("target"), target);
    // An export leaves no lock behind. A refusal leaves the folder in place, and kept reports
    // "mine" for its content.
    QCOMPARE(child.value("lock"), exported ? QStringLiteral("none") : QStringLiteral("folder"));
    QCOMPARE(child.value("kept"), exported ? QString() : QStringLiteral("mine"));
}

// Two instances find the same stale lock (an empty file, as a power cut
// leaves it) at the same moment: exactly one of them takes it over, the
// other refuses, in every trial. Each instance is a child program that
// tries the lock at a common start time and holds what it took until told
// to end.
void BadInputTest::staleLockIsTakenByOneOfTwo()
{
    // At most 40 trials, and no new trial once 90 seconds have passed in total.
    const int Trials = 40;
    const qint64 TimeLimitMs = 90000;
    TestFolders folders(TestFolders::Empty);
    const QString userData = folders.userData();
    QDir().mkpath(userData);
    const QString lock = userData + QStringLiteral("/transfer.lock");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QElapsedTimer elapsed;
    elapsed.start();
    int trials = 0;
    int simultaneous = 0;
    for (; trials < Trials && elapsed.elapsed() < TimeLimitMs; ++trials) {
        // Each trial starts with a fresh empty lock file whose modification time is set 5 seconds
        // in the past.
        writeTestFile(lock, QByteArray());
        QFile stale(lock);
        QVERIFY(stale.open(QIODevice::ReadWrite));
        QVERIFY(stale.setFileTime(QDateTime::currentDateTime().addSecs(-5), QFileDevice::FileModificationTime));
        stale.close();

        QProcess one;
        QProcess two;
        QProcess *const children[] = {&one, &two};
        QByteArray said[2];
        // Adds child i's standard output to said[i] until the key appears, or until 30 seconds
        // pass without new data. Returns whether the key was seen.
        const auto readUntil = [&](int i, const QByteArray &key) {
            while (!said[i].contains(key) && children[i]->waitForReadyRead(30000))
                said[i] += children[i]->readAllStandardOutput();
            return said[i].contains(key);
        };
        for (QProcess *child : children) {
            child->setProcessEnvironment(env);
            // Both children run "racelock" on the same per-user folder and so find the same lock
            // file.
            child->start(QString::fromLocal8Bit(ChildProgram), {"racelock", userData});
        }
        // Both must print ready=1 before the start time is sent, so neither begins early.
        for (int i = 0; i < 2; ++i)
            QVERIFY2(readUntil(i, "ready=1\n"), said[i].constData());
        // A common start time 150 ms ahead, in milliseconds since the epoch, sent as one line to
        // each child's standard input.
        const QByteArray start = QByteArray::number(QDateTime::currentMSecsSinceEpoch() + 150) + "\n";
        for (QProcess *child : children) {
            child->write(start);
            child->waitForBytesWritten(10000);
        }
        int taken = 0;
        int busy = 0;
        bool bothEarly = true;
        for (int i = 0; i < 2; ++i) {
            // Waits for each child's busy= line, counts taken=1 and busy=1, and counts the trial
            // as simultaneous only when both printed early=1.
            QVERIFY2(readUntil(i, "busy="), said[i].constData());
            taken += said[i].contains("taken=1\n") ? 1 : 0;
            busy += said[i].contains("busy=1\n") ? 1 : 0;
            bothEarly = bothEarly && said[i].contains("early=1\n");
        }
        simultaneous += bothEarly ? 1 : 0;
        // Closing standard input tells each child to end; both must exit with code 0.
        for (QProcess *child : children) {
            child->closeWriteChannel();
            QVERIFY(child->waitForFinished(30000));
            QCOMPARE(child->exitCode(), 0);
        }
        // In every trial exactly one child took the lock and the other was busy. The message shows
        // the trial number and both outputs.
        QVERIFY2(taken == 1 && busy == 1, qPrintable(QStringLiteral("trial %1: %2 instances took the lock\n%3\n%4")
                                            .arg(trials + 1)
                                            .arg(taken)
                                            .arg(QString::fromUtf8(said[0]), QString::fromUtf8(said[1]))));
        // The holder removed its lock on leaving.
        QVERIFY(!QFileInfo::exists(lock));
    }
    // At least 10 trials must fit in the time limit, and at least half of them must have started
    // at the same moment: 40 trials need 20.
    QVERIFY2(trials >= 10, "too few trials in the time limit");
    QVERIFY2(simultaneous >= trials / 2, "the instances seldom started at the same moment");
}

int main(int argc, char *argv[])
{
    // QApplication because the tests in this process build widgets.
    QApplication app(argc, argv);
    // A hanging child costs its time limit; the watchdog of a test function
    // must not abort the whole executable (and the cases after it) first.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "3600000");
    // The limit set above, one hour per test function, is in place before qExec runs any function.
    BadInputTest test;
    // Records this file's source path for QtTest, as QTEST_MAIN would.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_badinput.moc"
