// Pop-up discipline: disabling the main window around pop-ups, the two message
// boxes, the shared pop-up set-up, and the event filter that routes clicks on
// the overview and the closing of pop-ups.
//
// One lifecycle for every pop-up window: its opener disables the main window,
// showPopup shows the window with this main window watching it, and the close
// event of the window is the one place that enables the main window again.
// The message boxes disable the main window while their own loop runs and
// then leave it as the pop-ups want it: disabled while a pop-up is still open
// behind the box, enabled otherwise. The PC file dialogs, which also run a
// loop of their own and open only while no pop-up is, are framed by
// disableUi and enableUi in their slots.
#include "app/t47progs.h"
#include "app/popupwidgets.h"

#include <QApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>

namespace {

void setEnabledIfBuilt(QWidget *widget, bool enabled)
{
    if (widget)
        widget->setEnabled(enabled);
}

// Every pop-up window by its member, and whether its closing gives the
// keyboard focus back to the editing table (the editors do).
struct PopupMember
{
    QWidget *T47progs::*window;
    bool focusEditTable;
};

const PopupMember popupMembers[] = {
    {&T47progs::preDryWindow, true},   {&T47progs::heat1Window, true},
    {&T47progs::heat2Window, true},    {&T47progs::coolingWindow, true},
    {&T47progs::vac1Window, true},     {&T47progs::vac2Window, true},
    {&T47progs::nameWindow, true},     {&T47progs::newProgramWindow, true},
    {&T47progs::saveWindow, false},    {&T47progs::loadWindow, false},
    {&T47progs::deleteWindow, false},  {&T47progs::aboutWindow, false},
    {&T47progs::exportWindow, false},  {&T47progs::importWindow, false},
    {&T47progs::prepareWindow, false}, {&T47progs::kelvaneWindow, false},
};

} // namespace

void T47progs::disableUi()
{
    setEnabledIfBuilt(centralPanel, false);
    setEnabledIfBuilt(fileMenu, false);
    setEnabledIfBuilt(languageMenu, false);
    setEnabledIfBuilt(helpMenu, false);
    setEnabledIfBuilt(fileToolBar, false);
}

void T47progs::enableUi()
{
    setEnabledIfBuilt(centralPanel, true);
    setEnabledIfBuilt(fileMenu, true);
    setEnabledIfBuilt(languageMenu, true);
    setEnabledIfBuilt(helpMenu, true);
    setEnabledIfBuilt(fileToolBar, true);
}

bool T47progs::popupOpen() const
{
    for (const PopupMember &popup : popupMembers) {
        const QWidget *window = this->*popup.window;
        if (window && window->isVisible())
            return true;
    }
    return false;
}

// The two message boxes differ only in their buttons, object name and border.
static int execMessageBox(QWidget *anchor, const QString &text, bool question,
                          const QString &styleSheet)
{
    QPushButton *cancel = question ? dialogButton("cancel") : nullptr;
    QPushButton *ok = dialogButton("ok");
    ok->setObjectName(QLatin1String(OkButtonName));
    if (cancel)
        cancel->setObjectName(QLatin1String(CancelButtonName));
    const QFont font = popupFont();

    QMessageBox box;
    // Messages carry paths and names as they are (a set's folder, a file of
    // the set): the box shows their characters. No message is markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setFont(font);
    box.setIcon(QMessageBox::NoIcon);
    box.addButton(ok, QMessageBox::AcceptRole);
    if (cancel)
        box.addButton(cancel, QMessageBox::AcceptRole);
    else
        box.setEscapeButton(ok);
    box.setWindowFlags(Qt::FramelessWindowHint);
    // Start-up messages come before the central widget exists: they are then
    // placed by the window system.
    if (anchor)
        box.move(anchor->mapToGlobal(QPoint(200, 300)));
    box.setObjectName(question ? QStringLiteral("m2") : QStringLiteral("m1"));
    if (!styleSheet.isEmpty())
        box.setStyleSheet(styleSheet);
    // exec() makes the parentless box application-modal; setting the modality
    // here would turn it back into a framed dialog.
    box.exec();
    return box.clickedButton() == ok ? 0 : 1;
}

// The main window is disabled while a box is open; afterwards it is enabled
// again unless a pop-up is still open behind the box, so that a message shown
// from inside a pop-up leaves the main window disabled under it.
int T47progs::runMessageBox(const QString &text, bool question, const QString &styleSheet)
{
    disableUi();
    const int result = execMessageBox(centralPanel, text, question, styleSheet);
    if (!popupOpen())
        enableUi();
    return result;
}

void T47progs::showMessage(const QString &text, int kind)
{
    QString style;
    if (kind == ErrorMessage)
        style = QStringLiteral("QWidget#m1{border: 2px solid rgb(255,0,0)}");
    else if (kind == InfoMessage)
        style = QStringLiteral("QWidget#m1{border: 2px solid rgb(0,0,255)}");
    runMessageBox(text, false, style);
}

int T47progs::askOkCancel(const QString &text)
{
    return runMessageBox(text, true, QStringLiteral("QWidget#m2{border: 2px solid rgb(0,0,255)}"));
}

QWidget *T47progs::showPopup(QWidget *&member, QLayout *layout, const QString &title,
                             const QString &objectName, const QSize &size, const QPoint &offset)
{
    QWidget *window = replacePopup(member);
    if (!title.isEmpty())
        window->setWindowTitle(title);
    window->setLayout(layout);
    window->installEventFilter(this);
    window->setFixedSize(size);
    window->setWindowModality(Qt::ApplicationModal);
    window->move(centralPanel->mapToGlobal(offset));
    window->setWindowFlags(Qt::FramelessWindowHint);
    window->setObjectName(objectName);
    window->setStyleSheet(QStringLiteral("QWidget#") + objectName
                          + QStringLiteral("{border: 2px solid rgb(128,128,128)}"));
    window->show();
    return window;
}

QWidget *T47progs::replacePopup(QWidget *&member)
{
    if (member)
        member->deleteLater();
    member = new QWidget;
    return member;
}

bool T47progs::oneRowChosen(QItemSelectionModel *selection, const QString &message)
{
    if (selection && selection->selectedRows().size() == 1)
        return true;
    showMessage(message, ErrorMessage);
    return false;
}

bool T47progs::hasCurrentProgram() const
{
    if (!editTable)
        return false;
    const int row = editTable->currentRow();
    return row >= 0 && row < editCount;
}

Program &T47progs::currentProgram()
{
    return editPrograms[editTable->currentRow()];
}

bool T47progs::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();

    // Presses in the tables: the right button is swallowed; any other press
    // starts a fresh selection.
    QTableWidget *table = nullptr;
    if (loadedTable && watched == loadedTable->viewport())
        table = loadedTable;
    else if (editTable && watched == editTable->viewport())
        table = editTable;
    if (table) {
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
                return true;
            table->clearSelection();
        }
        return QMainWindow::eventFilter(watched, event);
    }

    // The closing of a pop-up: the one place that enables the main window
    // again after a pop-up.
    if (type == QEvent::Close && watched) {
        for (const PopupMember &popup : popupMembers) {
            if (watched == this->*popup.window) {
                enableUi();
                if (popup.focusEditTable)
                    editTable->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
    }

    if (type == QEvent::MouseButtonRelease && loadedTable && loadedTable->isEnabled()) {
        QObject *const panels[] = {headerPanel, preDryPanel, heat1Panel, heat2Panel,
                                   coolingPanel, preDryDetailPanel, vac1Panel, vac2Panel};
        bool isPanel = false;
        for (QObject *p : panels)
            isPanel = isPanel || (p && watched == p);
        if (isPanel) {
            if (activeTable == 1) {
                showMessage(tr("Only programs in the right table can be edited!"), InfoMessage);
                return true;
            }
            if (activeTable == 2 && editCount != 0) {
                // An editor needs a program at the current row; without one
                // nothing opens.
                if (!hasCurrentProgram())
                    return true;
                const Program &program = currentProgram();
                if (watched == preDryPanel || watched == preDryDetailPanel) {
                    disableUi();
                    buildPreDryWindow();
                } else if (watched == heat1Panel) {
                    disableUi();
                    buildHeat1Window();
                } else if (watched == heat2Panel) {
                    disableUi();
                    buildHeat2Window();
                } else if (watched == coolingPanel) {
                    disableUi();
                    buildCoolingWindow();
                } else if (watched == vac1Panel) {
                    if (switchAt(program, progkey::Heat1Enabled)) {
                        disableUi();
                        buildVac1Window();
                    }
                } else if (watched == vac2Panel) {
                    if (switchAt(program, progkey::Heat2Enabled)) {
                        disableUi();
                        buildVac2Window();
                    }
                } else if (watched == headerPanel) {
                    disableUi();
                    buildNameWindow();
                }
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
