// Shared pieces of the tests: a private HOME and start folder for each test,
// the main window opened as main() opens it, an automatic answerer for message
// boxes, the fixtures that hold them (WindowFixture for one test function,
// MainWindowTest as the base of a test class), clicks on table cells, the
// OK/Cancel finder and typing into edits.
#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "app/t47progs.h"

class QAbstractSpinBox;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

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

// Runs this test executable again as the unprivileged user nobody through
// setpriv, for cases that root would pass by ignoring file permissions. The
// child runs from a copy of the executable and of the built data in a fresh
// temporary folder that user can reach, so the checkout may lie in a folder
// that only root can enter (a clone in root's home folder). The executable
// links only the system's shared libraries, which every user can reach.
class UnprivilegedChild
{
public:
    UnprivilegedChild();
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

// Opens the main window as main() does and waits until it is shown.
std::unique_ptr<T47progs> openMainWindow();

// Answers every application-modal message box while it lives: records its
// text and presses the button at the next queued position (0 = OK, 1 = Cancel;
// OK when the queue is empty).
class MessageAnswerer : public QObject
{
    Q_OBJECT
public:
    MessageAnswerer();
    void queue(int button) { answers.append(button); }
    QStringList texts;
    QStringList objectNames;
    QStringList styleSheets;

private:
    void poll();
    QTimer timer;
    QList<int> answers;
};

// Mouse actions on a table cell, at the centre of the cell.
void clickCell(QTableWidget *table, int row, int column = 0,
               Qt::MouseButton button = Qt::LeftButton);
void doubleClickCell(QTableWidget *table, int row, int column = 0,
                     Qt::MouseButton button = Qt::LeftButton);

// A program parsed from the built template, for tests that fill lists.
Program templateCopy();
// The template with the given default name (also in all localized names) and material.
Program namedProgram(const std::string &name, const std::string &material = "M");

// Puts the programs into the editing list, fills the table and clicks the
// given row (which makes the editing table active and the row current).
void setEditList(T47progs &w, const std::vector<Program> &programs, int clickRow);

// Everything the code run inside writes to standard output.
QByteArray captureStdout(const std::function<void()> &run);

// Selected rows of a table in the selection model's order.
QList<int> selectedRows(QTableWidget *table);

// The OK and Cancel buttons of a pop-up window, found by their object names;
// null when the window has no such button (or more than one).
QPushButton *findOkButton(QWidget *window);
QPushButton *findCancelButton(QWidget *window);

// Typing as a user does: replaces the text of a line edit; types into a spin
// or time box and presses Enter; or gives the box the focus, types into it
// and leaves it with Tab.
void retypeText(QLineEdit *edit, const QString &text);
void typeAndEnter(QAbstractSpinBox *box, const QString &text);
void typeAndLeave(QAbstractSpinBox *box, const QString &text);
// A click on a check box's indicator.
void clickCheckBox(QCheckBox *box);

// Writes a file, creating its folders; stops the test program when it cannot.
void writeTestFile(const QString &path, const QByteArray &bytes);
// Copies a folder tree.
void copyTree(const QString &from, const QString &to);

// A program with every phase switched off.
Program allPhasesOff(const std::string &name = "Rules");

// Default names of the loaded list, in order.
QStringList loadedNames(const T47progs &w);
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

// One test function's main window in its own HOME and start folder; the
// window closes before the folders go.
struct WindowFixture {
    explicit WindowFixture(TestFolders::Content content = TestFolders::WithData);
    ~WindowFixture();
    TestFolders folders;
    std::unique_ptr<T47progs> w;
};

// The base of every test class that drives the main window. A class opens
// the window in init() (one per test function) or initTestCase() (one for
// all) and closes it in the matching cleanup.
class MainWindowTest : public QObject
{
    Q_OBJECT
protected:
    // Fresh folders (see TestFolders), a message answerer unless told
    // otherwise, and the main window.
    void openWindow(TestFolders::Content content = TestFolders::WithData, bool answerMessages = true);
    // Closes the window, then drops the answerer and the folders.
    void closeWindow();

    std::unique_ptr<TestFolders> folders;
    std::unique_ptr<MessageAnswerer> answerer;
    std::unique_ptr<T47progs> w;
};

#endif // TESTSUPPORT_H
