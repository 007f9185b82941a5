// The steps that every export and import runs, whether the archive goes to a
// USB stick or to a folder of the PC: the work folders in the per-user data
// folder, packing and unpacking, and putting the archive in place.
#include "app/t47progs.h"
#include "app/diagnostics.h"
#include "programs/programfile.h"
#include "programs/safefile.h"
#include "transfer/archive.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

// Removes the files of a folder (not its sub-folders); false when one stays.
bool emptyFolder(const QDir &folder)
{
    bool ok = true;
    const QFileInfoList files = folder.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        if (!QFile::remove(file.absoluteFilePath())) {
            diagnostic("file could not be deleted\n");
            ok = false;
        }
    }
    return ok;
}

// An existing folder is emptied, a missing one created.
bool prepareWorkFolder(const QDir &folder)
{
    if (folder.exists())
        return emptyFolder(folder);
    return QDir().mkpath(folder.path());
}

} // namespace

bool T47progs::writeProgramArchive()
{
    const QString folder = QDir::currentPath();
    return packFolder(folder, QDir::cleanPath(folder + QStringLiteral("/../programs.qpk")));
}

bool T47progs::extractArchive(const char *fileName)
{
    const ExtractResult result = extractIntoWorkingFolder(fileName);
    return result.opened && result.complete;
}

int T47progs::copyArchiveData(struct archive *reader, struct archive *writer)
{
    return copyMemberData(reader, writer);
}

QString T47progs::workArchivePath() const
{
    return userDataDir.absoluteFilePath(QStringLiteral("programs.qpk"));
}

QString T47progs::buildWorkArchive(bool withProgress)
{
    if (exportDir.exists())
        emptyFolder(exportDir);
    else if (!QDir().mkpath(exportDir.path()))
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
    const QString name = QStringLiteral("programs.qpk");
    if (!copyIntoFolderAtomically(workArchivePath(), folder, name))
        return false;
    if (removeOthers) {
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &file : files) {
            if (file.fileName() != name && !QFile::remove(file.absoluteFilePath()))
                diagnostic("file could not be deleted\n");
        }
    }
    return true;
}

void T47progs::removeExportFiles()
{
    if (exportDir.exists()) {
        emptyFolder(exportDir);
        if (!QDir().rmdir(exportDir.absolutePath()))
            diagnostic("could not delete folder\n");
    }
    if (QFileInfo::exists(workArchivePath()))
        QFile::remove(workArchivePath());
}

bool T47progs::importArchiveFile(const QString &source)
{
    if (!prepareWorkFolder(importDir) && !importDir.exists()) {
        showMessage(QStringLiteral("Import directory could not be created"), ErrorMessage);
        return false;
    }

    const QString local = importDir.absoluteFilePath(QStringLiteral("programs.qpk"));
    // Only a plain file is copied: reading a FIFO or a device would block.
    const bool copied = isRegularFile(source) && QFile::copy(source, local);
    bool imported = false;
    if (!copied) {
        showMessage(tr("Could not copy programs.qpk for selected device"), ErrorMessage);
    } else {
        QDir::setCurrent(importDir.absolutePath());
        const bool complete = extractArchive("./programs.qpk");
        QDir::setCurrent(startDir.absolutePath());
        if (!QFile::remove(local))
            showMessage(tr("Could not delete programs.qpk"), ErrorMessage);

        // The loaded list is replaced only by an archive that was read to its
        // end and holds at least a first program.
        Program first;
        if (complete && readProgramFile(importDir.absoluteFilePath(programFileName(1)), first)) {
            readProgramSet(importDir.absolutePath());
            compactLoadedPrograms();
            fillLoadedTable();
            imported = true;
        }
    }

    emptyFolder(importDir);
    // Members inside folders of the archive leave folders behind.
    if (!QDir().rmdir(importDir.absolutePath()))
        QDir(importDir.absolutePath()).removeRecursively();
    if (importDir.exists())
        showMessage(tr("Could not delete import folder"), ErrorMessage);

    if (copied && !imported)
        showMessage(tr("The archive is damaged or holds no programs. The loaded programs were kept."),
                    ErrorMessage);
    return imported;
}
