#include "transfer/transferfolders.h"
#include "app/diagnostics.h"
#include "app/limits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString stickFolder(const QString &root)
{
    return QDir(root).filePath(QStringLiteral("programs"));
}

QString stickArchive(const QString &root)
{
    return QDir(stickFolder(root)).filePath(QLatin1String(ArchiveFileName));
}

namespace {

bool isRealFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

} // namespace

bool stickHasArchive(const QString &root)
{
    if (!isRealFolder(stickFolder(root)))
        return false;
    const QFileInfo archive(stickArchive(root));
    return archive.exists() || archive.isSymLink();
}

bool makeStickFolder(const QString &root)
{
    const QString folder = stickFolder(root);
    if (!QFileInfo(root).isDir())
        return false;
    if (QFileInfo(folder).isSymLink() && !QFile::remove(folder))
        return false;
    if (!QFileInfo(folder).exists())
        QDir(root).mkdir(QStringLiteral("programs"));
    return isRealFolder(folder);
}

bool emptyFolder(const QString &folder)
{
    bool ok = true;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        if (!QFile::remove(file.absoluteFilePath())) {
            diagnostic("file could not be deleted\n");
            ok = false;
        }
    }
    return ok;
}

QStringList filesToRemoveBeside(const QStringList &names, const QString &kept)
{
    QStringList others;
    for (const QString &name : names) {
        if (name.compare(kept, Qt::CaseInsensitive) != 0)
            others.append(name);
    }
    return others;
}

bool isTransferWorkFolder(const QString &folder, const QString &userData)
{
    const QString chosen = QFileInfo(folder).canonicalFilePath();
    if (chosen.isEmpty())
        return false;
    const QDir data(userData);
    for (const QString &own : {data.absolutePath(), data.filePath(QStringLiteral("import")),
                               data.filePath(QStringLiteral("export"))}) {
        const QString canonical = QFileInfo(own).canonicalFilePath();
        if (!canonical.isEmpty() && canonical == chosen)
            return true;
    }
    return false;
}

TransferLock::TransferLock(const QString &userData, int waitMs)
    : lock(QDir(userData).filePath(QStringLiteral("transfer.lock")))
{
    // A lock is stale only when its process has gone, however long a
    // transfer takes.
    lock.setStaleLockTime(0);
    anotherTransfer = !lock.tryLock(waitMs) && lock.error() == QLockFile::LockFailedError;
}
