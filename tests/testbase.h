// The part of the tests' shared pieces that needs no window, for every test
// and alone for the window-free ones (linked with t47base, Qt Core and Qt
// Test only): a private HOME and start folder for each test, the built data
// folder, runs as an unprivileged user, programs made from the template,
// capture of standard output, files and folder trees, and tar archives made
// with libarchive. The window part is testsupport.h.
#ifndef TESTBASE_H
#define TESTBASE_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "programs/programrecord.h"

// A temporary HOME and start folder. The start folder receives a copy of the
// built data folder (template, preinstalled sets, translations) unless told
// otherwise; the process's working folder and HOME point at them while the
// object lives.
class TestFolders
{
public:
    enum Content { WithData, Empty };
    explicit TestFolders(Content content = WithData);
    ~TestFolders();

    QString home() const;
    QString start() const;
    QString userData() const;   // <home>/AppData/Local/t47tool_data
    // Writes a file (creating its folders); path relative to the start folder
    // unless absolute.
    void writeFile(const QString &path, const QByteArray &bytes) const;
    static QByteArray readFile(const QString &path);

private:
    QTemporaryDir dir;
    QByteArray oldHome;
    QString oldCwd;
};

// The built data folder (template, sets, translations, manuals); a child run
// from a copy of it is told where that copy is by DataDirVariable.
QString builtDataDir();
extern const char DataDirVariable[];
// Copies what a start folder's data folder needs (template, preinstalled
// sets, translations) from the built data folder into `dataFolder`.
void copyBuiltData(const QString &dataFolder);

// Makes a tree readable (its folders enterable) by every user, and writable
// by its owner only.
void openToAllUsers(const QString &root);

// Runs a program as the unprivileged user nobody through setpriv, for cases
// that root would pass by ignoring file permissions: this test executable
// again, or a helper program of the test. The child runs from a copy of the
// program and of the built data in a fresh temporary folder that user can
// reach, so the checkout may lie in a folder that only root can enter (a
// clone in root's home folder). The program links only the system's shared
// libraries, which every user can reach.
class UnprivilegedChild
{
public:
    // `program`: the executable to copy; this test executable when empty.
    explicit UnprivilegedChild(const QString &program = QString());
    // Empty when the child can run; otherwise why not, for QSKIP.
    QString unusable() const { return reason; }
    // setpriv and its arguments, then `env` with the child's data folder, a
    // temporary folder it may write and copies of sanitizer suppression
    // files: put the executable and its arguments after it.
    QStringList wrapper() const;
    QString executable() const { return copy; }
    // The whole command, program first.
    QStringList command(const QStringList &arguments) const;

    // Runs the current test function (and data row) of the copy and waits
    // for it; `output` receives what it printed.
    enum Outcome { Passed, Skipped, Failed };
    Outcome runCurrentTest(QByteArray *output) const;

private:
    QTemporaryDir dir;
    QString copy;
    QString reason;
    QStringList environment;   // NAME=value for the child
};

// Inside a test function run as root: runs the same function (and data row)
// as the unprivileged user instead, takes over its outcome and returns.
#define RUN_AS_UNPRIVILEGED_USER()                                                   \
    do {                                                                             \
        const UnprivilegedChild nobody_;                                             \
        if (!nobody_.unusable().isEmpty())                                           \
            QSKIP(qPrintable(nobody_.unusable()));                                   \
        QByteArray output_;                                                          \
        const UnprivilegedChild::Outcome outcome_ = nobody_.runCurrentTest(&output_); \
        if (outcome_ == UnprivilegedChild::Skipped)                                  \
            QSKIP("the unprivileged user cannot run this test here");                \
        QVERIFY2(outcome_ == UnprivilegedChild::Passed, output_.constData());        \
        return;                                                                      \
    } while (false)

// A program parsed from the built template, for tests that fill lists.
Program templateCopy();
// The template with the given default name (also in all localized names) and material.
Program namedProgram(const std::string &name, const std::string &material = "M");
// A program with every phase switched off.
Program allPhasesOff(const std::string &name = "Rules");

// Everything the code run inside writes to standard output.
QByteArray captureStdout(const std::function<void()> &run);

// Writes a file, creating its folders; stops the test program when it cannot.
void writeTestFile(const QString &path, const QByteArray &bytes);
// Copies a folder tree.
void copyTree(const QString &from, const QString &to);

// What a transfer left in the per-user folder of its own work files
// ("export", "import", "programs.qpk"): nothing, when it cleaned up.
QStringList transferLeftovers(const TestFolders &folders);

// One member of a tar archive made by a test.
struct TarMember
{
    QByteArray name;
    int type = 0100000;         // regular file (AE_IFREG)
    QByteArray data;
    QByteArray link;            // symlink or hard-link target
    qint64 declaredSize = -1;   // size in the header, the data's size when -1
};
// A GNU tar archive in memory, written by libarchive, optionally gzip-compressed.
QByteArray makeTar(const QList<TarMember> &members, bool gzip = false);
// The same with regular files given as (name, data).
QByteArray tarOf(const QList<QPair<QByteArray, QByteArray>> &files, bool gzip = false);
// A pax archive of regular files, each member with an extended header before
// its own (its modification time to the nanosecond), as GNU tar writes them.
QByteArray paxTarOf(const QList<QPair<QByteArray, QByteArray>> &files);

// Where the end marker of a tar archive begins: the offset after the last
// member's data and padding, found by walking the 512-byte headers (plain
// members only: no long-name or extension headers).
qint64 tarEndMarkerOffset(const QByteArray &archive);
// Where each header block of a tar archive begins, in the same walk (a
// long-name or extended header counts as one of its own), and last where the
// end marker begins.
QList<qint64> tarHeaderOffsets(const QByteArray &archive);

// A folder offered by the drive scan as the only removable drive (mounted,
// ready, writable) while the object lives: a fresh folder named after its
// label, or `root` when given.
class FakeStick
{
    QTemporaryDir dir;   // made before `root`, which may lie in it

public:
    explicit FakeStick(const QString &label = QStringLiteral("STICK"), const QString &root = QString());
    ~FakeStick();
    // The stick is pulled; its mount folder stays, as with a mount from fstab.
    void pull() { *present = false; }
    QString folder() const;    // <root>/programs
    QString archive() const;   // <root>/programs/programs.qpk
    // Writes a file into the stick's folder "programs".
    void put(const QString &name, const QByteArray &bytes) const;
    // The files of the stick's folder "programs", in name order.
    QStringList files() const;

    QString root;

private:
    std::shared_ptr<bool> present = std::make_shared<bool>(true);
};

#endif // TESTBASE_H
