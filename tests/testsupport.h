// Shared pieces of the tests: a private HOME and start folder for each test,
// the main window opened as main() opens it, an automatic answerer for message
// boxes, and clicks on table cells.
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

// The built data folder (template, sets, translations, manuals).
QString builtDataDir();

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

#endif // TESTSUPPORT_H
