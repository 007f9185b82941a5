// The four windows that ask for a USB stick (export, import, preparation and
// the Kelvane import in its drive mode): one builder, one table of what
// differs between them.
#include "app/t47progs.h"
#include "app/popupwidgets.h"
#include "transfer/drives.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Member pointers into T47progs let one builder store each window's widgets in that window's own
// fields and connect that window's own slots.
struct DriveWindowKind
{
    const char *title;
    const char *objectName;
    // The member that holds this window once showPopup() has made it.
    QWidget *T47progs::*window;
    QTableWidget *T47progs::*table;
    QItemSelectionModel *T47progs::*selection;
    // Connected to cellDoubleClicked, which passes row and column, so the slot takes two ints.
    void (T47progs::*chosen)(int, int);
    void (T47progs::*cancel)();
    void (T47progs::*ok)();
};

// Indices into driveWindowKinds: their order must match the rows of that table.
enum { ExportKind, ImportKind, PrepareKind, KelvaneKind };

// Titles are only marked here with QT_TRANSLATE_NOOP in the context "T47progs"; openDriveWindow()
// translates them with tr() when the window is built, so the marked context and the lookup context
// must stay the same.
const DriveWindowKind driveWindowKinds[] = {
    {QT_TRANSLATE_NOOP("T47progs", "Export programs"), "expwind", &T47progs::exportWindow, &T47progs::exportDriveTable,
     &T47progs::exportDriveSelection, &T47progs::exportWindowFileSelected, &T47progs::exportWindowFinished,
     &T47progs::exportWindowOkClicked},
    {QT_TRANSLATE_NOOP("T47progs", "Import programs"), "impwind", &T47progs::importWindow, &T47progs::importDriveTable,
     &T47progs::importDriveSelection, &T47progs::importWindowFileSelected, &T47progs::importWindowFinished,
     &T47progs::importWindowOkClicked},
    {QT_TRANSLATE_NOOP("T47progs", "Prepare USB drive"), "prepwind", &T47progs::prepareWindow, &T47progs::prepareDriveTable,
     &T47progs::prepareDriveSelection, &T47progs::prepareWindowFileSelected, &T47progs::prepareWindowFinished,
     &T47progs::prepareWindowOkClicked},
    {QT_TRANSLATE_NOOP("T47progs", "Import Kelvane programs"), "impkelwind", &T47progs::kelvaneWindow, &T47progs::kelvaneTable,
     &T47progs::kelvaneSelection, &T47progs::importKelvaneWindowDriveSelected,
     &T47progs::importKelvaneWindowCancel, &T47progs::importKelvaneWindowOk},
};

} // namespace

// Copies the scan into driveRoots and driveLabels, at most MaxDrives entries, and sets driveCount;
// fillDriveTable() reads the same arrays, so a scan must come before a table is filled.
int T47progs::scanDrives()
{
    const QList<RemovableDrive> drives = scanRemovableDrives();
    int count = 0;
    for (const RemovableDrive &drive : drives) {
        if (count >= MaxDrives)
            break;
        driveRoots[count] = drive.root;
        driveLabels[count] = drive.label;
        ++count;
    }
    driveCount = count;
    return count;
}

// A window lists its drives with the drive column 100 pixels wide, wider
// where a mount point needs it; the Kelvane window's way back from a drive's
// files fits both columns to their contents.
void T47progs::fillDriveTable(QTableWidget *table, int count, DriveColumns columns)
{
    // Clamps to the arrays' range, so a negative count gives an empty table and a count above
    // MaxDrives never reads past driveRoots.
    count = qBound(0, count, MaxDrives);
    table->clear();
    table->setColumnCount(2);
    table->setRowCount(count);
    // One translatable string holds both headers; "Drive;Label;" splits into "Drive", "Label" and
    // an empty piece, and mid(0, 2) drops the empty one.
    table->setHorizontalHeaderLabels(tr("Drive;Label;").split(QLatin1Char(';')).mid(0, 2));
    for (int i = 0; i < count; ++i) {
        // The drive column shows the short name (a drive letter on Windows), while driveRoots
        // keeps the full root for later use.
        table->setItem(i, 0, new QTableWidgetItem(driveShortName(driveRoots[i])));
        table->setItem(i, 1, new QTableWidgetItem(driveLabels[i]));
    }
    table->resizeColumnsToContents();
    if (columns == DriveColumns::AtLeastDefault && table->columnWidth(0) < DriveColumnWidth)
        table->setColumnWidth(0, DriveColumnWidth);
    // No row starts selected, so the user must pick a drive before one counts as chosen.
    table->clearSelection();
}

// Disables the main window first, scans the drives, then builds the table and stores it and its
// selection model through the row's member pointers before the popup is shown.
void T47progs::openDriveWindow(int kindIndex)
{
    const DriveWindowKind &kind = driveWindowKinds[kindIndex];
    disableUi();
    // Only the Kelvane window sets this mode; the other three leave kelvaneDriveMode as it is.
    if (kindIndex == KelvaneKind)
        kelvaneDriveMode = true;
    const int count = scanDrives();

    auto *table = new QTableWidget;
    table->verticalHeader()->hide();
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    fillDriveTable(table, count);
    connect(table, &QTableWidget::cellDoubleClicked, this, kind.chosen);
    this->*kind.table = table;
    // The selection model is kept in the row's selection member so later code can ask which drive
    // is selected.
    this->*kind.selection = table->selectionModel();

    QVBoxLayout *column = popupColumn(tr(kind.title));
    column->addWidget(new QLabel(tr("Select USB drive:")));
    column->addWidget(table);

    // The OK and Cancel buttons call the row's ok and cancel slots.
    column->addLayout(okCancelRow(this, kind.ok, kind.cancel));

    QWidget *window = showPopup(this->*kind.window, column, QString(), QString::fromLatin1(kind.objectName),
                                QSize(400, 430), QPoint(200, 100));

    // Closing the window enables the main window again, so the message
    // leaves it enabled.
    if (kindIndex == ExportKind && editCount == 0) {
        window->close();
        showMessage(tr("No programs in right table!"), ErrorMessage);
    }
}

// The four entry slots differ only in the row of driveWindowKinds they open.
void T47progs::onClick()
{
    openDriveWindow(ExportKind);
}

void T47progs::importProgs()
{
    openDriveWindow(ImportKind);
}

void T47progs::prepareStick()
{
    openDriveWindow(PrepareKind);
}

void T47progs::importKelvaneProgs()
{
    openDriveWindow(KelvaneKind);
}

// The cancel slot named in the export row: it only closes the window.
void T47progs::exportWindowFinished()
{
    exportWindow->close();
}

void T47progs::importWindowFinished()
{
    importWindow->close();
}

void T47progs::prepareWindowFinished()
{
    prepareWindow->close();
}

void T47progs::importKelvaneWindowCancel()
{
    kelvaneWindow->close();
}
