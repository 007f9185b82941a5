#include "transfer/transferfolders.h"
#include "app/diagnostics.h"
#include "app/limits.h"
#include "programs/safefile.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <utility>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

#ifndef Q_OS_WIN
// The identity of the file that `status` describes.
FileIdentity identityOf(const struct stat &status)
{
    FileIdentity identity;
    identity.known = true;
    identity.device = static_cast<quint64>(status.st_dev);
    identity.inode = static_cast<quint64>(status.st_ino);
    return identity;
}
#endif

// The identity of the directory entry `path` itself (a link is not followed).
FileIdentity identityOf(const QString &path)
{
    FileIdentity identity;
#ifndef Q_OS_WIN
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0)
        identity = identityOf(status);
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
// No transfer takes an hour: a lock of another computer that old was left
// there (a power cut, a home folder carried to a new computer), and so was
// a lock file that this user cannot read.
const qint64 OtherComputerLockMs = 60 * 60 * 1000;
// A lock file of this program holds a process id, a program name, a host
// name, a machine id and a boot id: a few dozen bytes.
const qint64 MaxLockFileSize = 4096;

// What stands at a lock file's place, read in one go: its identity, and for
// a regular file its age and first bytes, all of the one file read. A file
// this user may not open (mode 000, another user's private file) is
// `unreadable`: its identity and age are those of lstat, which found the
// same file before and after the attempt to open it.
struct LockEntry
{
    enum Kind { Missing, Folder, Other, File };
    Kind kind = Missing;
    FileIdentity identity;
    bool unreadable = false;
    qint64 ageMs = 0;
    QByteArray head;
    FileDescriptor file;   // the file read, when asked to keep it open
};

qint64 ageOf(const struct stat &status)
{
    const qint64 modified = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
    return QDateTime::currentMSecsSinceEpoch() - modified;
}

// Reads what stands at `path`; with `keepOpen`, a regular file read stays
// open in the entry.
LockEntry readLockEntry(const QString &path, bool keepOpen = false)
{
    LockEntry entry;
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return entry;
    entry.identity = identityOf(st);
    if (S_ISDIR(st.st_mode)) {
        entry.kind = LockEntry::Folder;
        return entry;
    }
    if (!S_ISREG(st.st_mode)) {
        entry.kind = LockEntry::Other;
        return entry;
    }
    entry.kind = LockEntry::File;
    // The file read is the one judged: opened without following a link and
    // without waiting for a FIFO's writer, and checked on the descriptor.
    FileDescriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0) {
        struct stat again;
        if ((errno == EACCES || errno == EPERM) && ::lstat(name.constData(), &again) == 0
            && identityOf(again) == entry.identity) {
            entry.unreadable = true;
            entry.ageMs = ageOf(again);
        } else {
            entry.identity.known = false;   // changed since: judged again next time
        }
        return entry;
    }
    struct stat opened;
    if (::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || !(identityOf(opened) == entry.identity)) {
        entry.identity.known = false;
        return entry;
    }
    entry.ageMs = ageOf(opened);
    entry.head = readAtMost(file.get(), MaxLockFileSize);
    if (keepOpen)
        entry.file = std::move(file);
    return entry;
}

enum class Verdict {
    Free,            // nothing there
    Held,            // a lock whose owner may run: QLockFile decides
    Stale,           // to be removed: no lock, or one whose owner has gone
    OtherComputer,   // the lock of another computer, younger than any transfer
};

// The same computer as QLockFile tells it: the host name of the lock, or its
// machine id where both it and this computer have one.
bool lockOfThisComputer(const QList<QByteArray> &lines)
{
    const QByteArray hostName = lines.value(2);
    bool same = hostName.isEmpty() || QString::fromUtf8(hostName) == QSysInfo::machineHostName();
    const QByteArray machineId = lines.value(3);
    const QByteArray ownId = QSysInfo::machineUniqueId();
    if (!machineId.isEmpty() && !ownId.isEmpty())
        same = machineId == ownId;
    return same;
}

// Judges what stands at a lock file's place. Anything but a regular file is
// no lock (a link as itself, never what it points to); a file whose owner
// cannot be read for longer than a moment neither. A file that cannot be
// read at all is stale once it is older than any transfer. With `owners`,
// a lock of this computer whose process has gone (or from before its last
// start) is stale, and so is one of another computer older than any
// transfer.
Verdict judgeLock(const LockEntry &entry, bool owners)
{
    if (entry.kind == LockEntry::Missing)
        return Verdict::Free;
    if (!entry.identity.known)
        return Verdict::Held;
    if (entry.kind != LockEntry::File)
        return Verdict::Stale;
    const bool olderThanAnyTransfer = entry.ageMs > OtherComputerLockMs;
    if (entry.unreadable)
        return olderThanAnyTransfer ? Verdict::Stale : Verdict::Held;
    const QList<QByteArray> lines = entry.head.split('\n');
    bool ok = false;
    const qint64 pid = lines.size() > 1 ? lines.first().toLongLong(&ok) : 0;
    if (!ok || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return qAbs(entry.ageMs) < FreshLockMs ? Verdict::Held : Verdict::Stale;
    if (!owners)
        return Verdict::Held;
    if (!lockOfThisComputer(lines))
        return olderThanAnyTransfer ? Verdict::Stale : Verdict::OtherComputer;
    const QByteArray bootId = lines.value(4);
    if (!bootId.isEmpty() && bootId != QSysInfo::bootUniqueId())
        return Verdict::Stale;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return Verdict::Stale;
    return Verdict::Held;
}

// True when a process holds a lock on the open file `fd`. QLockFile's owner
// takes flock and an fcntl write lock on its file before it writes the
// file, so a file still empty or cut short may have a live owner. The
// flock is taken without waiting and stays with `fd`; fcntl is asked too,
// as network file systems may show a lock only that way. A file on which
// neither can be asked counts as not held.
bool fileLockHeld(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return true;
    struct flock query = {};
    query.l_type = F_WRLCK;
    query.l_whence = SEEK_SET;
    query.l_start = 0;
    query.l_len = 0;   // the whole file
    return ::fcntl(fd, F_GETLK, &query) == 0 && query.l_type != F_UNLCK;
}

enum class Removal {
    Done,        // gone, or changed since it was judged: judge again
    Busy,        // another instance is removing it
    Held,        // its owner holds its file lock: it stays
    ReadOnly,    // the folder cannot be written
    Blocked,     // it could not be removed otherwise
    NoLockFile,  // not even the removal lock can be made (a full disk)
};

// Removes the entry `judged` from `path` if it is still there and still
// stale: the same file (device and inode), judged the same way again, and
// no process holds its file lock (the flock taken on it is held while it is
// removed). Whatever stands there now and is another file, a new lock
// perhaps, stays.
Removal removeIfStill(const QString &path, const LockEntry &judged, bool owners)
{
    const LockEntry now = readLockEntry(path, true);
    if (now.kind == LockEntry::Missing || !(now.identity == judged.identity)
        || judgeLock(now, owners) != Verdict::Stale)
        return Removal::Done;
    if (now.file.get() >= 0 && fileLockHeld(now.file.get()))
        return Removal::Held;
    const QByteArray name = QFile::encodeName(path);
    const int result = now.kind == LockEntry::Folder ? ::rmdir(name.constData()) : ::unlink(name.constData());
    if (result == 0 || errno == ENOENT)
        return Removal::Done;
    if (errno == EACCES || errno == EPERM || errno == EROFS)
        return Removal::ReadOnly;
    return Removal::Blocked;
}

// Removes a stale lock under the removal lock "<lock>.rmlock", the lock
// under which QLockFile removes stale locks too: one instance at a time
// judges again and removes, so no instance removes the fresh lock that
// another has just made in place of the stale one.
Removal removeStaleLock(const QString &path, const LockEntry &judged)
{
    QLockFile removal(path + QStringLiteral(".rmlock"));
    if (!removal.tryLock(0)) {
        switch (removal.error()) {
        case QLockFile::LockFailedError:
            return Removal::Busy;
        case QLockFile::PermissionError:
            return Removal::ReadOnly;
        default:
            return Removal::NoLockFile;
        }
    }
    return removeIfStill(path, judged, true);
}

} // namespace

TransferLock::TransferLock(const QString &userData, int waitMs)
    : path(QDir(userData).filePath(QStringLiteral("transfer.lock")))
    , lock(path)
{
    // A lock of this computer is stale only when its process has gone,
    // however long a transfer takes, or when it names no owner at all.
    lock.setStaleLockTime(0);
    const QString removalPath = path + QStringLiteral(".rmlock");
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // QLockFile reads the removal lock to judge it: it may be no FIFO
        // or endless device. What is no lock there (anything but a regular
        // file, a file without an owner for longer than a moment whose
        // file lock is free, or one this user cannot read that is older
        // than any transfer) is cleared first, judged again and by
        // identity, though no lock guards that place; a removal lock with
        // an owner is QLockFile's to judge.
        const LockEntry removalEntry = readLockEntry(removalPath);
        if (judgeLock(removalEntry, false) == Verdict::Stale) {
            const Removal cleared = removeIfStill(removalPath, removalEntry, false);
            if (cleared == Removal::ReadOnly || cleared == Removal::Blocked) {
                refusal = cleared == Removal::ReadOnly ? Refusal::ReadOnly : Refusal::Blocked;
                return;
            }
        }
        const LockEntry entry = readLockEntry(path);
        const Verdict verdict = judgeLock(entry, true);
        if (verdict == Verdict::Stale) {
            switch (removeStaleLock(path, entry)) {
            case Removal::ReadOnly:
                refusal = Refusal::ReadOnly;
                return;
            case Removal::Blocked:
                refusal = Refusal::Blocked;
                return;
            case Removal::NoLockFile:
                return;
            case Removal::Done:
            case Removal::Busy:
            case Removal::Held:
                break;
            }
        }
        if (lock.tryLock(0))
            return;
        if (lock.error() == QLockFile::PermissionError) {
            refusal = Refusal::ReadOnly;
            return;
        }
        if (lock.error() != QLockFile::LockFailedError)
            return;
        const qint64 left = waitMs - waited.elapsed();
        if (left <= 0) {
            refusal = verdict == Verdict::OtherComputer ? Refusal::OtherComputer : Refusal::Busy;
            return;
        }
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(left, 100)));
    }
}
