// Export to and import from a folder of the PC through file dialogs; the
// archive work is the same as for a USB stick.
#include "app/t47progs.h"
#include "app/diagnostics.h"
#include "transfer/transferfolders.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>

namespace {

// The user's desktop, or the home folder where there is no desktop folder
// (a dialog given a missing folder would open in the working folder).
QString desktopFolder()
{
    const QStringList desktops = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation);
    if (desktops.isEmpty() || !QFileInfo(desktops.last()).isDir())
        return QDir::homePath();
    return desktops.last();
}

// The dialog's field labels and its Cancel in the program's language: the
// toolkit's own texts follow the system's language, or are missing for it.
// A label set here stays whatever the file mode, so the folder dialog's
// field gets its own.
void setDialogLabels(QFileDialog &dialog)
{
    dialog.setLabelText(QFileDialog::LookIn, T47progs::tr("Look in:"));
    dialog.setLabelText(QFileDialog::FileName, dialog.fileMode() == QFileDialog::Directory
                                                   ? T47progs::tr("&Folder:")
                                                   : T47progs::tr("File &name:"));
    dialog.setLabelText(QFileDialog::FileType, T47progs::tr("Files of type:"));
    dialog.setLabelText(QFileDialog::Reject, T47progs::tr("Cancel"));
}

} // namespace

void T47progs::importProgsPC()
{
    disableUi();
    QFileDialog dialog(this, QString(), QString(), QString());
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::ExistingFile);
    setDialogLabels(dialog);
    dialog.setLabelText(QFileDialog::Accept, tr("Select file"));
    dialog.setDirectory(desktopFolder());
    dialog.setNameFilter(QStringLiteral("*.qpk"));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    enableUi();
    const QStringList chosen = dialog.selectedFiles();
    if (!accepted || chosen.isEmpty())
        return;
    // The import empties its work folder first, and the chosen file with it.
    if (liesInTransferWorkFolder(chosen.last(), userDataDir.path())) {
        showMessage(tr("This folder is used by the program itself. Please select another folder!"), ErrorMessage);
        return;
    }
    if (importArchiveFile(chosen.last()))
        sourceLabel->setText(tr("PC"));
}

void T47progs::exportProgsPC()
{
    disableUi();
    QFileDialog dialog(this, QString(), QString(), QString());
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    setDialogLabels(dialog);
    dialog.setLabelText(QFileDialog::Accept, tr("Select folder"));
    dialog.setDirectory(desktopFolder());

    bool accepted = false;
    if (editCount == 0)
        showMessage(tr("No programs in right table!"), ErrorMessage);
    else
        accepted = dialog.exec() == QDialog::Accepted;
    enableUi();

    const QStringList chosen = accepted ? dialog.selectedFiles() : QStringList();
    if (chosen.isEmpty())
        return;
    const QString folder = chosen.last();
    if (!archiveLibraryAvailable(ArchiveUse::Export))
        return;
    // The clean-up of this or the next transfer would remove the archive.
    if (isTransferWorkFolder(folder, userDataDir.path())) {
        showMessage(tr("This folder is used by the program itself. Please select another folder!"), ErrorMessage);
        return;
    }
    // The old archive stays until the new one replaces it in one step.
    if (QFileInfo::exists(QDir(folder).filePath(QLatin1String(ArchiveFileName)))
        && askOkCancel(tr("Overwrite existing file?")) != 0)
        return;
    const auto lock = lockTransfers();
    if (!lock)
        return;

    QString error = buildWorkArchive(false);
    if (error.isEmpty() && !placeWorkArchive(folder, false)) {
        diagnostic("could not copy %s to PC location!\n", ArchiveFileName);
        error = tr("Export failed: programs.qpk could not be written to the selected folder.");
    }
    removeExportFiles();

    if (error.isEmpty())
        showMessage(tr("Programs were exported to PC successful!"), InfoMessage);
    else
        showMessage(error, ErrorMessage);
}
