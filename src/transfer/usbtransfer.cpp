// Export to, import from and preparation of a USB stick. The furnace reads
// the archive "programs.qpk" from the folder "programs" at the stick's root.
#include "app/t47progs.h"
#include "app/diagnostics.h"
#include "transfer/drives.h"
#include "transfer/transferfolders.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProgressBar>
#include <cstdio>

namespace {

// The one selected row of a drive list, -1 unless exactly one is selected.
int singleSelectedRow(QItemSelectionModel *selection)
{
    if (!selection)
        return -1;
    const QModelIndexList rows = selection->selectedRows(0);
    return rows.size() == 1 ? rows.first().row() : -1;
}

} // namespace

void T47progs::setTransferProgress(int value, int visible)
{
    transferProgress->setValue(value);
    transferProgress->setVisible(visible == 1);
    QApplication::processEvents();
}

void T47progs::exportWindowOkClicked()
{
    if (oneRowChosen(exportDriveSelection, tr("No drive selected!")))
        exportWindowFileSelected(singleSelectedRow(exportDriveSelection), 0);
}

void T47progs::importWindowOkClicked()
{
    if (oneRowChosen(importDriveSelection, tr("No drive selected!")))
        importWindowFileSelected(singleSelectedRow(importDriveSelection), 0);
}

void T47progs::prepareWindowOkClicked()
{
    if (oneRowChosen(prepareDriveSelection, tr("No drive selected!")))
        prepareWindowFileSelected(singleSelectedRow(prepareDriveSelection), 0);
}

void T47progs::exportWindowFileSelected(int row, int)
{
    exportWindow->close();
    if (row < 0 || row >= driveCount)
        return;
    const QString root = driveRoots[row];
    if (!archiveLibraryAvailable(ArchiveUse::Export))
        return;

    // The stick is touched only once the new archive is complete; the old
    // archive and the other files of its folder go after the new one is in
    // place.
    bool replaceOld = false;
    if (stickHasArchive(root)) {
        if (askOkCancel(tr("Overwrite existing file?")) != 0) {
            diagnostic("Filechooser Abbruch\n");   // kept as it stands: watchers look for it
            return;
        }
        replaceOld = true;
    }
    const auto lock = lockTransfers();
    if (!lock)
        return;
    setTransferProgress(0, 1);

    QString error = buildWorkArchive(true);
    if (error.isEmpty()) {
        if (!isRemovableDriveMounted(root)) {
            // Pulled since it was chosen: its mount folder may stay, on the
            // system disk.
            error = tr("The selected USB stick is no longer available. Nothing was changed on it.");
        } else {
            if (!makeStickFolder(root))
                diagnostic("could not create programs directory\n");
            if (!placeWorkArchive(stickFolder(root), replaceOld)) {
                diagnostic("could not copy %s to usb drive\n", ArchiveFileName);
                error = tr("Export failed: programs.qpk could not be written to the USB stick.");
            } else {
                setTransferProgress(90, 1);
            }
        }
    }
    removeExportFiles();
    setTransferProgress(0, 0);

    if (error.isEmpty())
        showMessage(tr("Export finished! USB stick can be ejected now and removed afterwards."), InfoMessage);
    else
        showMessage(error, ErrorMessage);
}

void T47progs::importWindowFileSelected(int row, int)
{
    importWindow->close();
    if (row < 0 || row >= driveCount)
        return;
    const QString root = driveRoots[row];
    // The list's source changes only when the list does, or when the stick
    // holds no archive at all. An archive that is a link is not followed:
    // what it points to may lie anywhere, off the stick.
    if (!stickHasArchive(root) || QFileInfo(stickArchive(root)).isSymLink()) {
        sourceLabel->setText(tr("USB drive"));
        showMessage(tr("No programs found on selected location"), ErrorMessage);
        return;
    }
    if (importArchiveFile(stickArchive(root)))
        sourceLabel->setText(tr("USB drive"));
}

void T47progs::prepareWindowFileSelected(int row, int)
{
    prepareWindow->close();
    if (row < 0 || row >= driveCount)
        return;
    const QString root = driveRoots[row];
    const QString folder = stickFolder(root);

    const bool hasArchive = stickHasArchive(root);
    if (!hasArchive)
        diagnostic("datei existiert nicht\n");
    else if (askOkCancel(tr("Delete existing file?")) != 0)
        return;
    if (!isRemovableDriveMounted(root)) {
        showMessage(tr("The selected USB stick is no longer available. Nothing was changed on it."), ErrorMessage);
        return;
    }
    if (hasArchive) {
        emptyFolder(folder);
        if (!QDir().rmdir(folder))
            diagnostic("could not delete folder\n");
    }
    const bool made = makeStickFolder(root);
    if (!made)
        diagnostic("could not create programs directory\n");

    // The furnace would still find an archive that could not be removed.
    if (made && !stickHasArchive(root))
        showMessage(tr("Preparing finished. USB Stick can be ejected now and removed afterwards."), InfoMessage);
    else
        showMessage(tr("Preparing failed: the USB stick could not be prepared."), ErrorMessage);
}
