// The library of saved program sets: the Load, Save and Delete windows, built
// by one recipe from the table of their differences.
#include "app/t47progs.h"
#include "app/diagnostics.h"
#include "app/popupwidgets.h"
#include "transfer/setfolders.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum SetWindowKind { LoadSetWindow = 0, SaveSetWindow = 1, DeleteSetWindow = 2 };

// What sets the three library windows apart; everything else is shared.
struct SetWindow
{
    const char *title;
    const char *objectName;
    QWidget *T47progs::*window;
    QTableWidget *T47progs::*table;
    QItemSelectionModel *T47progs::*selection;   // nullptr: not kept
    void (QTableWidget::*cellSignal)(int, int);
    void (T47progs::*listSlot)(int, int);
    void (T47progs::*okSlot)();
    void (T47progs::*cancelSlot)();
    enum Middle { PreinstalledBox, NameEdit, ListOnly } middle;
};

const SetWindow SetWindows[] = {
    {QT_TRANSLATE_NOOP("T47progs", "Load programs"), "loadwindow", &T47progs::loadWindow,
     &T47progs::loadSetTable, &T47progs::loadSetSelection, &QTableWidget::cellDoubleClicked,
     &T47progs::loadTableClicked, &T47progs::loadWindowOkClicked, &T47progs::loadWindowCancel,
     SetWindow::PreinstalledBox},
    {QT_TRANSLATE_NOOP("T47progs", "Save programs"), "savewindow", &T47progs::saveWindow,
     &T47progs::saveSetTable, nullptr, &QTableWidget::cellClicked,
     &T47progs::saveTableClicked, &T47progs::saveWindowOk, &T47progs::saveWindowCancel,
     SetWindow::NameEdit},
    {QT_TRANSLATE_NOOP("T47progs", "Delete programs"), "deletewindow", &T47progs::deleteWindow,
     &T47progs::deleteSetTable, &T47progs::deleteSetSelection, &QTableWidget::cellDoubleClicked,
     &T47progs::deleteTableClicked, &T47progs::deleteWindowOK, &T47progs::deleteWindowCancel,
     SetWindow::ListOnly},
};

} // namespace

QString T47progs::setPath(const QString &name) const
{
    return programSetsDir.absolutePath() + QLatin1Char('/') + name;
}

void T47progs::fillSetTable(QTableWidget *table, bool withPreinstalled)
{
    const QStringList names = listSetNames(programSetsDir.absolutePath(), withPreinstalled);
    table->setRowCount(names.size());
    for (int row = 0; row < names.size(); ++row)
        table->setItem(row, 0, new QTableWidgetItem(names.at(row)));
    table->resizeColumnsToContents();
}

void T47progs::buildSetWindow(int kindIndex)
{
    const SetWindow &kind = SetWindows[kindIndex];
    disableUi();

    auto *table = new QTableWidget;
    table->setColumnCount(1);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setHighlightSections(false);
    table->verticalHeader()->hide();
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    table->setHorizontalHeaderLabels(tr("existing programs;").split(QLatin1Char(';')).mid(0, 1));
    connect(table, kind.cellSignal, this, kind.listSlot);
    this->*kind.table = table;
    if (kind.selection)
        this->*kind.selection = table->selectionModel();

    auto *middle = new QVBoxLayout;
    bool withPreinstalled = false;
    if (kind.middle == SetWindow::PreinstalledBox) {
        auto *box = new QCheckBox(tr("Show preinstalled programs"));
        box->setChecked(showPreinstalled != 0);
        connect(box, &QCheckBox::stateChanged, this, &T47progs::loadWindowCheckboxChanged);
        withPreinstalled = box->isChecked();
        middle->addSpacing(10);
        middle->addWidget(box);
        middle->addSpacing(10);
    } else if (kind.middle == SetWindow::NameEdit) {
        setNameEdit = new QLineEdit;
        middle->addSpacing(20);
        middle->addWidget(setNameEdit);
    } else {
        middle->addSpacing(20);
    }
    middle->addWidget(table);
    fillSetTable(table, withPreinstalled);

    auto *column = new QVBoxLayout;
    column->addLayout(titleRow(tr(kind.title)));
    column->addLayout(middle);
    column->addLayout(okCancelRow(this, kind.okSlot, kind.cancelSlot));

    showPopup(this->*kind.window, column, tr(kind.title), QString::fromLatin1(kind.objectName),
              QSize(400, 430), QPoint(200, 100));
}

// ---- Load

void T47progs::loadProgs()
{
    buildSetWindow(LoadSetWindow);
}

void T47progs::loadWindowCheckboxChanged(int state)
{
    showPreinstalled = state != 0 ? 1 : 0;
    if (loadSetTable)
        fillSetTable(loadSetTable, showPreinstalled != 0);
}

void T47progs::loadTableClicked(int row, int)
{
    const QTableWidgetItem *item = loadSetTable ? loadSetTable->item(row, 0) : nullptr;
    if (!item)
        return;
    const QString name = item->text();
    loadedCount = 0;
    readProgramSet(setPath(name));
    presentLoadedList();
    loadWindow->close();
    sourceLabel->setText(name);
}

void T47progs::loadWindowOkClicked()
{
    if (oneRowChosen(loadSetSelection, tr("No program selected!")))
        loadTableClicked(loadSetTable->currentRow(), 0);
}

void T47progs::loadWindowCancel()
{
    if (loadWindow)
        loadWindow->close();
}

// ---- Save

void T47progs::saveProgs()
{
    buildSetWindow(SaveSetWindow);
    if (editCount == 0) {
        saveWindow->close();
        if (quitAfterSave == 1)
            QCoreApplication::quit();
        showMessage(tr("No programs in right table!"), ErrorMessage);
    }
}

void T47progs::saveTableClicked(int row, int)
{
    const QTableWidgetItem *item = saveSetTable ? saveSetTable->item(row, 0) : nullptr;
    if (item && setNameEdit)
        setNameEdit->setText(item->text());
}

// The new set is written into a fresh folder beside the sets and takes the
// place of an old set of the same name only when every file is written, so a
// failed save keeps the old set as it was and leaves the window open.
void T47progs::saveWindowOk()
{
    const QString name = setNameEdit->text();
    const auto fail = [this](const QString &text) { showMessage(text, ErrorMessage); };
    switch (checkSetName(name)) {
    case SetNameCheck::LeadingUnderscore:
        fail(tr("_ not allowed as first character of name"));
        return;
    case SetNameCheck::ForbiddenCharacter:
        fail(forbiddenSetNameCharacters() + tr("not allowed in filename!"));
        return;
    case SetNameCheck::Empty:
        fail(tr("No valid name entered!"));
        return;
    case SetNameCheck::Ok:
        break;
    }

    const QString target = setPath(name);
    if (QFileInfo(target).isDir()) {
        if (askOkCancel(tr("Overwrite existing program?")) != 0)
            return;
    }

    // A per-user folder that no start could set up (a full disk) is set up
    // now as a first start does, before it is made as the parent of this
    // set; what is still missing then, the next start completes.
    if (!userDataDir.exists())
        createUserDataFolder();
    // What an earlier save stopped part-way left is finished or undone first.
    clearInterruptedSaves(programSetsDir.absolutePath());
    const SetStaging staging = createSetStagingFolder(programSetsDir.absolutePath(), name);
    if (staging.path.isEmpty() && !staging.notWritten) {
        fail(tr("Could not access path!"));
        return;
    }
    if (staging.notWritten || !writeProgramSet(false, staging.path)) {
        discardSetStaging(staging);
        fail(tr("Programs could not be saved!"));
        return;
    }
    // Of the old set only its program files go; each that stays is
    // reported, and so is an old folder that could not go as a set's
    // removal takes it (a sub-folder, an old program file that stays).
    // Files of the user's kept beside the new set are no failure.
    bool folderKept = false;
    const SetReplace replaced = replaceSetFolder(
        staging, target, [&fail](const QString &) { fail(tr("file could not be deleted!")); }, &folderKept);
    if (replaced == SetReplace::Failed || replaced == SetReplace::TargetBlocked) {
        fail(tr("Could not access path!"));
        return;
    }
    if (folderKept)
        fail(tr("could not delete folder!"));
    if (replaced == SetReplace::Incomplete) {
        fail(tr("Programs could not be saved!"));
        return;
    }

    saveWindow->close();
    if (quitAfterSave == 1)
        QCoreApplication::quit();
}

void T47progs::saveWindowCancel()
{
    if (saveWindow)
        saveWindow->close();
    if (quitAfterSave == 1)
        QCoreApplication::quit();
}

// ---- Delete

void T47progs::deleteProgs()
{
    buildSetWindow(DeleteSetWindow);
}

void T47progs::deleteTableClicked(int row, int)
{
    const QTableWidgetItem *item = deleteSetTable ? deleteSetTable->item(row, 0) : nullptr;
    if (!item)
        return;
    const QString name = item->text();
    const QString path = setPath(name);
    diagnostic("delete folder: %s \n", path.toUtf8().constData());
    if (name.startsWith(QLatin1Char('_'))) {
        showMessage(tr("Can not delete %1 programs").arg(QStringLiteral("QUMA")), ErrorMessage);
        deleteSetTable->clearSelection();
        return;
    }
    const bool removed = removeSetFolder(path, [](const QString &) {
        diagnostic("file could not be deleted\n");
    });
    if (removed)
        QDir().rmdir(programSetsDir.absolutePath());   // only when no set is left
    else
        diagnostic("could not delete folder\n");
    fillSetTable(deleteSetTable, false);
    deleteSetTable->clearSelection();
}

void T47progs::deleteWindowOK()
{
    if (oneRowChosen(deleteSetSelection, tr("No program selected!")))
        deleteTableClicked(deleteSetTable->currentRow(), 0);
}

void T47progs::deleteWindowCancel()
{
    if (deleteWindow)
        deleteWindow->close();
}
