// The operations on the editing list behind the icon buttons around the two
// tables (copy all, copy selection, new, move up and down, delete), the
// new-program window, and the two list passes that the transfers use.
#include "app/t47progs.h"
#include "app/diagnostics.h"
#include "app/imagecache.h"
#include "app/popupwidgets.h"
#include "tables/programlist.h"

#include <QFont>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QPushButton *tableButton(const char *icon, int iconWidth, int iconHeight)
{
    auto *button = new QPushButton;
    button->setIcon(embeddedIcon(icon));
    button->setIconSize(QSize(iconWidth, iconHeight));
    button->setFixedWidth(40);
    return button;
}

// Selected rows of a table in the selection model's order: the ranges in the
// order they were made, each from its top row down.
QList<int> selectedRowList(QItemSelectionModel *selection)
{
    QList<int> rows;
    if (!selection)
        return rows;
    for (const QModelIndex &index : selection->selectedRows(0))
        rows.append(index.row());
    return rows;
}

// The number shown in a row's "Nr." column; a row whose cells were not
// written (a program without a default name) still stands for row + 1.
int shownNumber(QTableWidget *table, int row)
{
    const QTableWidgetItem *item = table->item(row, 0);
    return item ? item->text().toInt() : row + 1;
}

// The index within the selection list, written before each re-selection of a
// move. A move up writes each index twice, on purpose: moveRowsUp() writes it
// before each exchange as well.
void diagnosticIndex(int index)
{
    diagnostic("%d\n", index);
}

} // namespace

void T47progs::createTableButtons()
{
    copyAllButton = tableButton("copyall", 32, 41);
    copyAllButton->setContentsMargins(0, 0, 0, 0);
    copySelectionButton = tableButton("copysel", 32, 41);
    copySelectionButton->setContentsMargins(0, 0, 0, 0);
    newButton = tableButton("new", 32, 32);
    moveUpButton = tableButton("moveup", 32, 25);
    moveUpButton->setAutoRepeat(true);
    moveDownButton = tableButton("movedown", 32, 25);
    moveDownButton->setAutoRepeat(true);
    deleteAllButton = tableButton("delall", 32, 32);
    deleteSelectionButton = tableButton("delsel", 32, 32);

    connect(copyAllButton, &QPushButton::clicked, this, &T47progs::button3Click);
    connect(copySelectionButton, &QPushButton::clicked, this, &T47progs::copySelected);
    connect(newButton, &QPushButton::clicked, this, &T47progs::tab2NewProg);
    connect(moveUpButton, &QPushButton::clicked, this, &T47progs::tab2MoveUp);
    connect(moveDownButton, &QPushButton::clicked, this, &T47progs::tab2MoveDown);
    connect(deleteAllButton, &QPushButton::clicked, this, &T47progs::button4Click);
    connect(deleteSelectionButton, &QPushButton::clicked, this, &T47progs::deleteSelection);

    loadedButtons = new QVBoxLayout;
    loadedButtons->setContentsMargins(0, 0, 0, 0);
    loadedButtons->addWidget(copySelectionButton);
    loadedButtons->addWidget(copyAllButton);

    editButtons = new QVBoxLayout;
    editButtons->setContentsMargins(0, 0, 0, 0);
    editButtons->addWidget(newButton);
    editButtons->addWidget(moveUpButton);
    editButtons->addWidget(moveDownButton);
    editButtons->addWidget(deleteSelectionButton);
    editButtons->addWidget(deleteAllButton);
}

// Copies loaded programs (by index, in the order given) into the editing list
// at the insertion point, as many as fit below the limit; selects the last one
// copied and reports the limit once.
void T47progs::insertLoadedPrograms(const QList<int> &sources)
{
    const int at = editInsertionPoint();
    bool full = false;
    const int last = insertPrograms(editPrograms, editCount, MaxEditPrograms, at, loadedPrograms,
                                    sources, &full);
    fillEditTable();
    editTable->clearSelection();
    if (at + last < editCount)
        editTable->selectRow(at + last);
    if (full)
        showMessage(tr("All 300 program slots occupied!"), InfoMessage);
    loadedTable->setFocus();
}

// Copy all: every loaded program in its order.
void T47progs::button3Click()
{
    setActiveTable(1);
    QList<int> sources;
    for (int i = 0; i < loadedCount; ++i)
        sources.append(i);
    insertLoadedPrograms(sources);
}

// Copy selection: the selected loaded programs in the order of the selection.
void T47progs::copySelected()
{
    setActiveTable(1);
    QList<int> sources;
    for (int row : selectedRowList(loadedSelection))
        sources.append(shownNumber(loadedTable, row) - 1);
    insertLoadedPrograms(sources);
}

void T47progs::tab2NewProg()
{
    if (editCount >= MaxEditPrograms) {
        showMessage(tr("All 300 program slots occupied!"), InfoMessage);
        return;
    }
    disableUi();
    openNewProgramWindow();
}

void T47progs::openNewProgramWindow()
{
    const QFont font = popupFont();

    auto *materialLabel = new QLabel(tr("Material"));
    materialLabel->setFont(font);
    materialLabel->setFixedWidth(80);
    materialEdit = new QLineEdit;
    materialEdit->setMaxLength(9);
    materialEdit->setFixedWidth(120);
    auto *materialColumn = new QVBoxLayout;
    materialColumn->addWidget(materialLabel, 1);
    materialColumn->addWidget(materialEdit, 1);

    auto *nameLabel = new QLabel(tr("Name"));
    nameLabel->setFont(font);
    nameLabel->setFixedWidth(80);
    nameEdit = new QLineEdit;
    nameEdit->setMaxLength(20);
    auto *nameColumn = new QVBoxLayout;
    nameColumn->addWidget(nameLabel, 1);
    nameColumn->addWidget(nameEdit, 1);

    auto *editsRow = new QHBoxLayout;
    editsRow->addLayout(materialColumn);
    editsRow->addSpacing(10);
    editsRow->addLayout(nameColumn);

    QVBoxLayout *column = popupColumn(tr("Program name"));
    column->addStretch();
    column->addLayout(editsRow);
    column->addStretch();
    column->addLayout(okCancelRow(this, &T47progs::savenamelightwindow, &T47progs::closenamelightwindow));
    showPopup(newProgramWindow, column, tr("Program name"), QStringLiteral("name2"), QSize(400, 230),
              QPoint(200, 100));
}

void T47progs::closenamelightwindow()
{
    newProgramWindow->close();
}

void T47progs::savenamelightwindow()
{
    const std::string name = nameEdit->text().toUtf8().toStdString();
    const std::string material = materialEdit->text().toUtf8().toStdString();
    if (name.empty() || material.empty()) {
        showMessage(tr("Please enter program name and material"), InfoMessage);
        return;
    }
    // Without the template a new program would have no phases at all.
    if (!templateLoaded) {
        showMessage(tr("The template program ./data/empty.xml could not be read. "
                       "New programs and exports are not possible."),
                    ErrorMessage);
        newProgramWindow->close();
        return;
    }

    const int at = editInsertionPoint();
    insertProgram(editPrograms, editCount, at, templateProgram);

    Program &program = editPrograms[at];
    putValue(program, progkey::DefaultName, name);
    for (Program *entry : localizedEntries(program))
        setEntryName(*entry, name);
    putValue(program, progkey::MatName, material);

    setActiveTable(2);
    fillEditTable();
    showProgram(2, at);
    editTable->clearSelection();
    editTable->selectRow(at);
    newProgramWindow->close();
}

// Moves the selected programs one row up; a block that has reached the top
// stays where it is.
void T47progs::tab2MoveUp()
{
    const QList<int> rows = selectedRowList(editSelection);
    if (!moveRowsUp(editPrograms, rows, swapProgram))
        return;
    fillEditTable();
    editTable->clearSelection();
    for (int i = 0; i < rows.size(); ++i) {
        diagnosticIndex(i);
        editTable->selectRow(rows.at(i) - 1);
    }
}

// Moves the selected programs one row down; a block that has reached the end
// of the list stays where it is.
void T47progs::tab2MoveDown()
{
    const QList<int> rows = selectedRowList(editSelection);
    if (!moveRowsDown(editPrograms, editCount, rows, swapProgram))
        return;
    fillEditTable();
    editTable->clearSelection();
    for (int i = 0; i < rows.size(); ++i) {
        diagnosticIndex(i);
        editTable->selectRow(rows.at(i) + 1);
    }
}

void T47progs::deleteSelection()
{
    const QList<int> rows = selectedRowList(editSelection);
    deleteRows(editPrograms, editCount, rows);
    fillEditTable();
    if (!rows.isEmpty() && editCount > 0) {
        editTable->clearSelection();
        const int first = rows.first();
        editTable->selectRow(first < editCount ? first : editCount - 1);
    }
    showActiveProgram();
    if (activeTable == 1)
        loadedTable->setFocus();
    else
        editTable->setFocus();
}

void T47progs::button4Click()
{
    editCount = 0;
    fillEditTable();
    showActiveProgram();
}

// Keeps the loaded programs that have a name, in their order.
void T47progs::compactLoadedPrograms()
{
    loadedCount = keepNamedPrograms(loadedPrograms, loadedCount, scratchPrograms);
}

// Gives every empty localized name of the editing list its program's default
// name.
void T47progs::fillEmptyLocalizedNames()
{
    fillEmptyNames(editPrograms, editCount);
}
