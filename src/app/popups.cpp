// Pop-up discipline: disabling the main window around pop-ups, the two message
// boxes, the shared pop-up set-up, and the event filter that routes clicks on
// the overview and the closing of pop-ups.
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

// The two message boxes differ only in their buttons, object name and border.
static int runMessageBox(QWidget *anchor, const QString &text, bool question,
                         const QString &styleSheet)
{
    QPushButton *cancel = question ? dialogButton("cancel") : nullptr;
    QPushButton *ok = dialogButton("ok");
    ok->setObjectName(QLatin1String(OkButtonName));
    if (cancel)
        cancel->setObjectName(QLatin1String(CancelButtonName));
    const QFont font = popupFont();

    QMessageBox box;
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

void T47progs::showMessage(const QString &text, int kind)
{
    disableUi();
    QString style;
    if (kind == ErrorMessage)
        style = QStringLiteral("QWidget#m1{border: 2px solid rgb(255,0,0)}");
    else if (kind == InfoMessage)
        style = QStringLiteral("QWidget#m1{border: 2px solid rgb(0,0,255)}");
    runMessageBox(centralPanel, text, false, style);
    enableUi();
}

int T47progs::askOkCancel(const QString &text)
{
    disableUi();
    const int result = runMessageBox(centralPanel, text, true,
                                     QStringLiteral("QWidget#m2{border: 2px solid rgb(0,0,255)}"));
    enableUi();
    return result;
}

void T47progs::setupPopup(QWidget *window, const QString &objectName, int width, int height,
                          const QPoint &offset, bool watched)
{
    if (watched)
        window->installEventFilter(this);
    window->setFixedSize(width, height);
    window->setWindowModality(Qt::ApplicationModal);
    window->move(centralPanel->mapToGlobal(offset));
    window->setWindowFlags(Qt::FramelessWindowHint);
    window->setObjectName(objectName);
    window->setStyleSheet(QStringLiteral("QWidget#") + objectName
                          + QStringLiteral("{border: 2px solid rgb(128,128,128)}"));
}

QWidget *T47progs::showPopup(QWidget *&member, QLayout *layout, const QString &title,
                             const QString &objectName, const QSize &size, const QPoint &offset)
{
    QWidget *window = replacePopup(member);
    window->setWindowTitle(title);
    window->setLayout(layout);
    setupPopup(window, objectName, size.width(), size.height(), offset, true);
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
    disableUi();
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

    if (type == QEvent::Close && watched) {
        QObject *const editorWindows[] = {preDryWindow, heat1Window, heat2Window, coolingWindow,
                                          vac1Window, vac2Window, nameWindow, newProgramWindow};
        for (QObject *w : editorWindows) {
            if (w && watched == w) {
                enableUi();
                editTable->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
        QObject *const setWindows[] = {saveWindow, loadWindow, deleteWindow, aboutWindow};
        for (QObject *w : setWindows) {
            if (w && watched == w) {
                enableUi();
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
