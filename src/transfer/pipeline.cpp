// The steps that every export and import runs, whether the archive goes to a
// USB stick or to a folder of the PC: the work folders in the per-user data
// folder, packing and unpacking, and putting the archive in place.
#include "app/t47progs.h"
#include "app/diagnostics.h"
#include "programs/programfile.h"
#include "programs/safefile.h"
#include "transfer/archive.h"
#include "transfer/archivelib.h"
#include "transfer/transferfolders.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

// An existing work folder is emptied, a missing one created. A link standing
// in its place is removed first, the link itself: the files of whatever it
// points to are not the program's to empty. With `withSubfolders` its
// sub-folders go too (a link among them loses only the link), so that none
// stands where a file is to be unpacked.
bool prepareWorkFolder(const QDir &folder, bool withSubfolders)
{
    const QString path = folder.absolutePath();
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        return false;
    if (!QFileInfo(path).isDir())
        return QDir().mkpath(path);
    bool emptied = emptyFolder(path);
    if (withSubfolders) {
        const QFileInfoList subfolders =
            QDir(path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QFileInfo &sub : subfolders) {
            const bool removed = sub.isSymLink() ? QFile::remove(sub.absoluteFilePath())
                                                 : QDir(sub.absoluteFilePath()).removeRecursively();
            if (!removed) {
                diagnostic("could not delete folder\n");
                emptied = false;
            }
        }
    }
    return emptied;
}

// Removes a work folder with its files, and with `withSubfolders` whatever
// else it holds; a link in its place loses only the link. False when the
// folder is still there.
bool removeWorkFolder(const QDir &folder, bool withSubfolders)
{
    const QString path = folder.absolutePath();
    if (QFileInfo(path).isSymLink())
        return QFile::remove(path);
    if (!QFileInfo(path).isDir())
        return true;
    emptyFolder(path);
    if (QDir().rmdir(path))
        return true;
    return withSubfolders && QDir(path).removeRecursively();
}

} // namespace

bool T47progs::writeProgramArchive()
{
    const QString folder = QDir::currentPath();
    return packFolder(folder, QDir::cleanPath(folder + QStringLiteral("/../") + QLatin1String(ArchiveFileName)));
}

ExtractResult T47progs::extractArchive(const char *fileName)
{
    return extractIntoWorkingFolder(fileName);
}

int T47progs::copyArchiveData(struct archive *reader, struct archive *writer)
{
    return copyMemberData(reader, writer);
}

QString T47progs::workArchivePath() const
{
    return userDataDir.absoluteFilePath(QLatin1String(ArchiveFileName));
}

QString T47progs::buildWorkArchive(bool withProgress)
{
    if (!prepareWorkFolder(exportDir, false) && !exportDir.exists())
        diagnostic("could not create programs directory\n");

    fillEmptyLocalizedNames();
    if (!writeProgramSet(true, exportDir.path()))
        return tr("Export failed: the program files could not be written.");
    if (withProgress)
        setTransferProgress(60, 1);

    QDir::setCurrent(exportDir.absolutePath());
    const bool packed = writeProgramArchive();
    QDir::setCurrent(startDir.absolutePath());
    if (!packed)
        return tr("Export failed: the archive could not be created.");
    return QString();
}

bool T47progs::placeWorkArchive(const QString &folder, bool removeOthers)
{
    const QString name = QLatin1String(ArchiveFileName);
    if (!copyIntoFolderAtomically(workArchivePath(), folder, name))
        return false;
    if (removeOthers) {
        const QDir target(folder);
        for (const QString &other : filesToRemoveBeside(folder, target.filePath(name))) {
            if (!QFile::remove(target.filePath(other)))
                diagnostic("file could not be deleted\n");
        }
    }
    return true;
}

void T47progs::removeExportFiles()
{
    if (!removeWorkFolder(exportDir, false))
        diagnostic("could not delete folder\n");
    QFile::remove(workArchivePath());   // a link loses only itself
}

std::unique_ptr<TransferLock> T47progs::lockTransfers()
{
    // The lock file and the work folders live in the per-user folder. One
    // that no start could set up (a full disk) is set up as a first start
    // does, before it is made as their parent; what is still missing then,
    // the next start completes.
    if (!userDataDir.exists())
        createUserDataFolder();
    auto lock = std::make_unique<TransferLock>(userDataDir.path());
    if (lock->blocked())
        showMessage(tr("The transfer could not start: transfer.lock in the program's data folder is not a lock "
                       "file and could not be removed. Please remove it and try again."),
                    ErrorMessage);
    else if (lock->folderReadOnly())
        showMessage(tr("The transfer could not start: the program's data folder %1 cannot be written. "
                       "Please check its access rights and try again.")
                        .arg(QDir::toNativeSeparators(userDataDir.absolutePath())),
                    ErrorMessage);
    else if (lock->heldByAnotherComputer())
        showMessage(tr("The transfer could not start: another computer holds the transfer lock %1. "
                       "If no transfer is running there, please remove this file and try again.")
                        .arg(QDir::toNativeSeparators(QFileInfo(lock->fileName()).absoluteFilePath())),
                    ErrorMessage);
    else if (lock->busy())
        showMessage(tr("Another transfer is running. Please try again when it has finished."), ErrorMessage);
    else
        return lock;
    return nullptr;
}

bool T47progs::archiveLibraryAvailable(ArchiveUse use)
{
    if (archiveLib())
        return true;
    if (use == ArchiveUse::Export)
        showMessage(tr("The archive could not be written on this computer: the archive library is missing. "
                       "Nothing was exported."),
                    ErrorMessage);
    else
        showMessage(tr("The archive could not be read on this computer: the archive library is missing. "
                       "The loaded programs were kept."),
                    ErrorMessage);
    return false;
}

bool T47progs::importArchiveFile(const QString &source)
{
    if (!archiveLibraryAvailable(ArchiveUse::Import))
        return false;
    const auto lock = lockTransfers();
    if (!lock)
        return false;
    const QString tooLarge = tr("The archive is too large or holds too many files to be a program set. "
                                "The loaded programs were kept.");
    if (QFileInfo(source).size() > MaxArchiveSize) {
        showMessage(tooLarge, ErrorMessage);
        return false;
    }

    if (!prepareWorkFolder(importDir, true) && !importDir.exists()) {
        showMessage(QStringLiteral("Import directory could not be created"), ErrorMessage);
        return false;
    }

    const QString local = importDir.absoluteFilePath(QLatin1String(ArchiveFileName));
    // Only a plain file is copied (reading a FIFO or a device would block),
    // and every write is checked: a disk that fills up fails the copy.
    const bool copied = copyWorkFile(source, local, MaxArchiveSize);
    bool imported = false;
    ExtractResult result;
    if (!copied) {
        showMessage(tr("Could not copy programs.qpk for selected device"), ErrorMessage);
    } else {
        QDir::setCurrent(importDir.absolutePath());
        result = extractArchive(QByteArray("./").append(ArchiveFileName).constData());
        QDir::setCurrent(startDir.absolutePath());
        if (!QFile::remove(local))
            showMessage(tr("Could not delete programs.qpk"), ErrorMessage);

        // The loaded list is replaced only by an archive that was unpacked
        // in full and holds at least a first program.
        Program first;
        if (result.succeeded() && readProgramFile(importDir.absoluteFilePath(programFileName(1)), first)) {
            readProgramSet(importDir.absolutePath());
            compactLoadedPrograms();
            fillLoadedTable();
            imported = true;
        }
    }

    // Folders left by an import of an older version go too.
    if (!removeWorkFolder(importDir, true))
        showMessage(tr("Could not delete import folder"), ErrorMessage);

    if (copied && !imported) {
        if (result.writeFailed)
            showMessage(tr("The programs could not be unpacked completely (is the disk full?). "
                           "The loaded programs were kept."),
                        ErrorMessage);
        else if (result.tooManyMembers)
            showMessage(tooLarge, ErrorMessage);
        else if (result.truncated)
            showMessage(tr("The archive is damaged (it ends too early). The loaded programs were kept."),
                        ErrorMessage);
        else
            showMessage(tr("The archive is damaged or holds no programs. The loaded programs were kept."),
                        ErrorMessage);
    }
    if (result.oversized > 0)
        showMessage(tr("Files of the archive that are too large to be programs were skipped."), ErrorMessage);
    return imported;
}
