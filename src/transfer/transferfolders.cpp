#include "transfer/transferfolders.h"
#include "app/diagnostics.h"
#include "app/limits.h"

#include "programs/safefile.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <sys/stat.h>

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

namespace {

struct FileIdentity
{
    bool known = false;
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileIdentity &other) const
    {
        return known && other.known && device == other.device && inode == other.inode;
    }
};

// The identity of the directory entry `path` itself (a link is not followed).
FileIdentity identityOf(const QString &path)
{
    FileIdentity identity;
#ifndef Q_OS_WIN
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0) {
        identity.known = true;
        identity.device = static_cast<quint64>(status.st_dev);
        identity.inode = static_cast<quint64>(status.st_ino);
    }
#else
    Q_UNUSED(path);
#endif
    return identity;
}

} // namespace

QStringList filesToRemoveBeside(const QString &folder, const QString &kept)
{
    QStringList others;
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
#ifdef Q_OS_WIN
    // The file systems of Windows ignore case, and no inode is at hand.
    const QString keptName = QFileInfo(kept).fileName();
    for (const QString &name : names) {
        if (name.compare(keptName, Qt::CaseInsensitive) != 0)
            others.append(name);
    }
#else
    const FileIdentity placed = identityOf(kept);
    if (!placed.known)
        return others;
    for (const QString &name : names) {
        const FileIdentity file = identityOf(dir.filePath(name));
        if (file.known && !(file == placed))
            others.append(name);
    }
#endif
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

bool liesInTransferWorkFolder(const QString &file, const QString &userData)
{
    const QDir data(userData);
    const QString dataFolder = QFileInfo(data.absolutePath()).canonicalFilePath();
    QStringList below;
    for (const QString &work : {QStringLiteral("import"), QStringLiteral("export")}) {
        const QString canonical = QFileInfo(data.filePath(work)).canonicalFilePath();
        if (!canonical.isEmpty())
            below << canonical + QLatin1Char('/');
    }
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity nameCase = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity nameCase = Qt::CaseSensitive;
#endif
    const QFileInfo named(file);
    QList<QFileInfo> places{named};
    const QString target = named.canonicalFilePath();
    if (!target.isEmpty())
        places << QFileInfo(target);
    for (const QFileInfo &place : places) {
        const QString folder = QFileInfo(place.absolutePath()).canonicalFilePath();
        if (folder.isEmpty())
            continue;
        if (folder == dataFolder && place.fileName().compare(QLatin1String(ArchiveFileName), nameCase) == 0)
            return true;
        for (const QString &work : below) {
            if ((folder + QLatin1Char('/')).startsWith(work))
                return true;
        }
    }
    return false;
}

namespace {

// A lock file that a transfer is writing this moment is empty for a moment;
// one without a readable owner for longer was left by a power cut or is not
// a lock of this program.
const qint64 FreshLockMs = 1000;
// A lock file of this program holds a process id, a program name and a
// host name: a few dozen bytes.
const qint64 MaxLockFileSize = 4096;

enum class LockPlace { Free, Held, Blocked };

// True when the regular file at `path` names its owner on its first line:
// a process id, as the lock file of a running transfer does.
bool lockOwnerReadable(const QString &path)
{
    QFile file;
    if (!openRegularFile(file, path))
        return false;
    const QByteArray head = file.read(MaxLockFileSize);
    const int end = head.indexOf('\n');
    if (end <= 0)
        return false;
    bool ok = false;
    const qint64 pid = head.left(end).toLongLong(&ok);
    return ok && pid > 0;
}

// Clears what stands at a lock file's place and is no lock of a transfer:
// anything but a regular file (a link as itself, never what it points to;
// a folder only when empty), and a lock file whose owner cannot be read.
// Whether a lock with an owner is held, QLockFile decides (Held). Blocked:
// something that is no lock could not be removed.
LockPlace clearStaleLock(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return LockPlace::Free;
    if (S_ISDIR(st.st_mode))
        return QDir().rmdir(path) ? LockPlace::Free : LockPlace::Blocked;
    if (!S_ISREG(st.st_mode))
        return QFile::remove(path) ? LockPlace::Free : LockPlace::Blocked;
    if (lockOwnerReadable(path))
        return LockPlace::Held;
    const qint64 age = QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime());
    if (qAbs(age) < FreshLockMs)
        return LockPlace::Held;
    return QFile::remove(path) ? LockPlace::Free : LockPlace::Blocked;
}

} // namespace

TransferLock::TransferLock(const QString &userData, int waitMs)
    : lock(QDir(userData).filePath(QStringLiteral("transfer.lock")))
{
    // A lock is stale only when its process has gone, however long a
    // transfer takes, or when it names no owner at all.
    lock.setStaleLockTime(0);
    const QString path = QDir(userData).filePath(QStringLiteral("transfer.lock"));
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // QLockFile reads a lock to judge it, and the file it uses while
        // removing a stale one: neither may be a FIFO or an endless device.
        const LockPlace place = clearStaleLock(path);
        const LockPlace removal = clearStaleLock(path + QStringLiteral(".rmlock"));
        if (place == LockPlace::Blocked || removal == LockPlace::Blocked) {
            noLockFile = true;
            return;
        }
        if (lock.tryLock(0) || lock.error() != QLockFile::LockFailedError)
            return;
        const qint64 left = waitMs - waited.elapsed();
        if (left <= 0) {
            anotherTransfer = true;
            return;
        }
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(left, 100)));
    }
}
