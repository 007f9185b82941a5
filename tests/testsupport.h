// The window part of the tests' shared pieces (with all of testbase.h): the
// main window opened as main() opens it, automatic answerers for message
// boxes and file dialogs, the fixtures that hold them (WindowFixture for one
// test function, MainWindowTest as the base of a test class), clicks on
// table cells, the OK/Cancel finder and typing into edits.
#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QFileDialog>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <vector>

#include "app/t47progs.h"
#include "testbase.h"

class QAbstractSpinBox;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Opens the main window as main() does and waits until it is shown.
std::unique_ptr<T47progs> openMainWindow();

// Answers every application-modal message box while it lives: records its
// text and the format the box shows it in, and presses the button at the
// next queued position (0 = OK, 1 = Cancel; OK when the queue is empty).
class MessageAnswerer : public QObject
{
    Q_OBJECT
public:
    MessageAnswerer();
    void queue(int button) { answers.append(button); }
    QStringList texts;
    QStringList objectNames;
    QStringList styleSheets;
    QList<Qt::TextFormat> textFormats;

private:
    void poll();
    QTimer timer;
    QList<int> answers;
};

// Answers the file dialogs shown while it lives: accepts the next with the
// queued path, typed as a user types it, or rejects it when the path is
// empty (or none is queued). Records how each dialog was set up.
class FileDialogAnswerer : public QObject
{
    Q_OBJECT
public:
    FileDialogAnswerer();
    void queue(const QString &path) { answers.append(path); }

    struct Seen
    {
        QFileDialog::FileMode mode;
        bool native;
        bool dirsOnly;
        QString acceptLabel;
        QString rejectLabel;
        QString directory;
        QStringList filters;
        QStringList fieldLabels;   // "Look in", "File name", "Files of type" as shown
    };
    QList<Seen> seen;

private:
    void poll();
    static QStringList fieldLabels(const QFileDialog *dialog);
    QTimer timer;
    QStringList answers;
};

// Mouse actions on a table cell, at the centre of the cell.
void clickCell(QTableWidget *table, int row, int column = 0,
               Qt::MouseButton button = Qt::LeftButton);
void doubleClickCell(QTableWidget *table, int row, int column = 0,
                     Qt::MouseButton button = Qt::LeftButton);

// Puts the programs into the editing list, fills the table and clicks the
// given row (which makes the editing table active and the row current).
void setEditList(T47progs &w, const std::vector<Program> &programs, int clickRow);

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

// Default names of the loaded list, in order.
QStringList loadedNames(const T47progs &w);

// Imports a Kelvane file as a user does: opens the Kelvane window, lists the
// first drive's files and double-clicks the one listed as `listed` (its name
// without ".kxf"). Fails the test when it is not listed or the window stays.
void importKelvaneFile(T47progs &w, const QString &listed);

// One test function's main window in its own HOME and start folder, with a
// message answerer unless told otherwise; the window closes before the
// answerer and the folders go.
struct WindowFixture {
    explicit WindowFixture(TestFolders::Content content = TestFolders::WithData, bool answerMessages = true);
    ~WindowFixture();
    TestFolders folders;
    std::unique_ptr<MessageAnswerer> answerer;
    std::unique_ptr<T47progs> w;
};

// The base of every test class that drives the main window. A class opens
// the window in init() (one per test function) or initTestCase() (one for
// all) and closes it in the matching cleanup. A test that puts files into the
// folders before the program starts opens the window in two steps:
// makeFolders(), then startWindow().
class MainWindowTest : public QObject
{
    Q_OBJECT
protected:
    // Fresh folders (see TestFolders), a message answerer unless told
    // otherwise, and the main window.
    void openWindow(TestFolders::Content content = TestFolders::WithData, bool answerMessages = true);
    // Fresh folders and a message answerer unless told otherwise, without a
    // window; whatever this test had before is closed first.
    void makeFolders(TestFolders::Content content = TestFolders::WithData, bool answerMessages = true);
    // Opens the main window in the folders made; an open one is closed
    // first, so a second call starts the program again.
    void startWindow();
    // Closes the window, then drops the answerer and the folders.
    void closeWindow();

    std::unique_ptr<TestFolders> folders;
    std::unique_ptr<MessageAnswerer> answerer;
    std::unique_ptr<T47progs> w;
};

#endif // TESTSUPPORT_H
