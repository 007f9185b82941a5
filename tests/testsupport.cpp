/*
 * Drives the main window the way a user would for the tests: it opens the window and waits until
 * it is exposed, answers modal message boxes and file dialogs from a 10 ms timer, and sends mouse
 * and key events to table cells, buttons, edits, spin boxes and check boxes. Both answerers work
 * the same way. Each poll looks at the active modal widget and marks it with an "answered"
 * property so a later tick leaves it alone. It then records how the widget looked and acts on the
 * next queued answer. The fixtures own the folders, the answerer and the window together, and they
 * release the window first.
 */
#include "testsupport.h"

#include "app/mainwindow.h"
#include "app/popupwidgets.h"
#include "programs/programfile.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

std::unique_ptr<T47progs> openMainWindow()
{
    std::unique_ptr<T47progs> window = showMainWindow();
    // qWaitForWindowExposed waits only a bounded time, and a window that is not exposed only
    // prints a warning, so the test is not stopped here.
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("main window not exposed");
    return window;
}

MessageAnswerer::MessageAnswerer()
{
    connect(&timer, &QTimer::timeout, this, &MessageAnswerer::poll);
    // A modal box runs its own event loop inside the call that shows it, and the timer still fires
    // in that loop, so the answerer can press a button while the code under test is waiting.
    timer.start(10);
}

void MessageAnswerer::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // Until the click closes it, a box stays the active modal widget for a few more ticks; the
    // property keeps it from being recorded and answered twice.
    if (!box || !box->isVisible() || box->property("answered").toBool())
        return;
    box->setProperty("answered", true);
    texts.append(box->text());
    objectNames.append(box->objectName());
    styleSheets.append(box->styleSheet());
    textFormats.append(box->textFormat());
    // Answers are used first in, first out, and an empty queue gives 0, the first button in
    // buttons() order; for example, after queue(1) the first box gets button 1 and the next box
    // button 0.
    const int answer = answers.isEmpty() ? 0 : answers.takeFirst();
    const QList<QAbstractButton *> buttons = box->buttons();
    // An index past the last button clicks nothing, and the box, already marked, is skipped by
    // later ticks.
    if (answer < buttons.size())
        buttons.at(answer)->click();
}

FileDialogAnswerer::FileDialogAnswerer()
{
    connect(&timer, &QTimer::timeout, this, &FileDialogAnswerer::poll);
    timer.start(10);
}

// Looks up the labels of the widget-based dialog by object name. A missing label gives "(no
// <name>)", so the list always has three entries in the same order, e.g. "(no fileTypeLabel)" as
// the third.
QStringList FileDialogAnswerer::fieldLabels(const QFileDialog *dialog)
{
    QStringList texts;
    for (const char *name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
        const auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
        texts << (label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name)));
    }
    return texts;
}

void FileDialogAnswerer::poll()
{
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || dialog->property("answered").toBool())
        return;
    dialog->setProperty("answered", true);
    // The second field is true when DontUseNativeDialog is not set, that is, when the dialog was
    // allowed to be native.
    seen.append({dialog->fileMode(), !dialog->testOption(QFileDialog::DontUseNativeDialog),
                 dialog->testOption(QFileDialog::ShowDirsOnly), dialog->labelText(QFileDialog::Accept),
                 dialog->labelText(QFileDialog::Reject), dialog->directory().absolutePath(),
                 dialog->nameFilters(), fieldLabels(dialog)});
    const QString path = answers.isEmpty() ? QString() : answers.takeFirst();
    // An empty queued path and an empty queue both reject, so a test can queue QString() to cancel
    // one dialog and still answer the next one.
    if (path.isEmpty()) {
        dialog->reject();
        return;
    }
    // Typing into the name edit and then calling accept() lets the dialog handle the text as it
    // would a user's typing; this relies on the widget-based dialog, whose edit has this object
    // name.
    dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
    QMetaObject::invokeMethod(dialog, "accept");   // the accept button's slot
}

static QPoint cellCentre(QTableWidget *table, int row, int column)
{
    // The item's visual rectangle is in viewport coordinates, which is where QTest must send the
    // click, so the cell has to be scrolled into view for the point to hit it.
    return table->visualItemRect(table->item(row, column)).center();
}

void clickCell(QTableWidget *table, int row, int column, Qt::MouseButton button)
{
    QTest::mouseClick(table->viewport(), button, Qt::NoModifier, cellCentre(table, row, column));
}

void doubleClickCell(QTableWidget *table, int row, int column, Qt::MouseButton button)
{
    const QPoint at = cellCentre(table, row, column);
    // A click comes first and the double click follows at the same point, so the view gets the
    // sequence a user's double click gives and the cell becomes current.
    QTest::mouseClick(table->viewport(), button, Qt::NoModifier, at);
    QTest::mouseDClick(table->viewport(), button, Qt::NoModifier, at);
}

QList<int> selectedRows(QTableWidget *table)
{
    QList<int> rows;
    // selectedRows() lists only rows whose every column is selected, in the selection model's
    // order, not sorted.
    for (const QModelIndex &index : table->selectionModel()->selectedRows())
        rows.append(index.row());
    return rows;
}

void setEditList(T47progs &w, const std::vector<Program> &programs, int clickRow)
{
    // Writes straight into editPrograms and editCount, so programs must fit into editPrograms;
    // fillEditTable() then builds the rows from these two fields, and the click needs those rows.
    for (std::size_t i = 0; i < programs.size(); ++i)
        w.editPrograms[i] = programs[i];
    w.editCount = static_cast<int>(programs.size());
    w.fillEditTable();
    clickCell(w.editTable, clickRow);
}

static QPushButton *namedButton(QWidget *window, const char *name)
{
    if (!window)
        return nullptr;
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>(QLatin1String(name));
    // findChildren searches all descendants, and exactly one match is required, so a window with
    // two buttons of the same name gives null instead of an arbitrary one.
    return buttons.size() == 1 ? buttons.first() : nullptr;
}

QPushButton *findOkButton(QWidget *window)
{
    return namedButton(window, OkButtonName);
}

QPushButton *findCancelButton(QWidget *window)
{
    return namedButton(window, CancelButtonName);
}

void retypeText(QLineEdit *edit, const QString &text)
{
    // Emptying through selectAll and a Delete key event, rather than setText, lets validators and
    // textEdited see the change as they would from a user.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void typeAndEnter(QAbstractSpinBox *box, const QString &text)
{
    // With everything selected, the typed text replaces the whole value, and Enter makes the box
    // interpret it.
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Enter);
}

void typeAndLeave(QAbstractSpinBox *box, const QString &text)
{
    // Focus comes first so that Tab can take it away later and the box commits its value on
    // leaving; Ctrl+A selects the old text so that the typing replaces it.
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

void clickCheckBox(QCheckBox *box)
{
    // Aims 8 pixels in from the left edge at half height, at the indicator rather than the text
    // beside it.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
}

WindowFixture::WindowFixture(TestFolders::Content content, bool answerMessages)
    : folders(content), answerer(answerMessages ? std::make_unique<MessageAnswerer>() : nullptr),
      w(openMainWindow())
{
}

WindowFixture::~WindowFixture()
{
    // Resetting by hand makes the window go first; the remaining members then go in reverse
    // declaration order, the answerer before the folders.
    w.reset();
}

void MainWindowTest::openWindow(TestFolders::Content content, bool answerMessages)
{
    makeFolders(content, answerMessages);
    startWindow();
}

void MainWindowTest::makeFolders(TestFolders::Content content, bool answerMessages)
{
    // The old folders go first: they put back the HOME and working folder
    // that they found.
    closeWindow();
    folders = std::make_unique<TestFolders>(content);
    // Without answerMessages the answerer stays null after closeWindow(), so any modal box is left
    // for the test to handle.
    if (answerMessages)
        answerer = std::make_unique<MessageAnswerer>();
}

void MainWindowTest::startWindow()
{
    // Resetting before opening makes the old window go before the new one is built, so two windows
    // never exist together.
    w.reset();
    w = openMainWindow();
}

void MainWindowTest::closeWindow()
{
    // The window goes while the answerer and the folders it was started in are still there.
    w.reset();
    answerer.reset();
    folders.reset();
}

QStringList loadedNames(const T47progs &w)
{
    QStringList names;
    // Only the first loadedCount entries are read, each through its default-name key.
    for (int i = 0; i < w.loadedCount; ++i)
        names << QString::fromStdString(valueAt(w.loadedPrograms[i], progkey::DefaultName));
    return names;
}

void importKelvaneFile(T47progs &w, const QString &listed)
{
    w.importKelvaneAction->trigger();
    // Row 0 lists the first drive's files, so the search for the file starts at row 1.
    doubleClickCell(w.kelvaneTable, 0);
    int row = 1;
    // Column 0 text must match exactly, and the search stops at the first match.
    while (row < w.kelvaneTable->rowCount() && w.kelvaneTable->item(row, 0)->text() != listed)
        ++row;
    // QVERIFY2 returns only from this helper, so a caller that must stop as well checks
    // QTest::currentTestFailed().
    QVERIFY2(row < w.kelvaneTable->rowCount(), qPrintable(listed + QStringLiteral(" not listed")));
    doubleClickCell(w.kelvaneTable, row);
    QVERIFY(!w.kelvaneWindow->isVisible());
}

