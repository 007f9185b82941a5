#include "transfer/setfolders.h"
#include "app/diagnostics.h"
#include "programs/programfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char ForbiddenCharacters[] = "\\/+~.,;:*?\"$&(){}";

// A save's work places beside the sets: names that no set can carry (they
// begin with a full stop, which a set name never holds), of a fixed length.
const char SavePrefix[] = ".t47save-";
const char MarkSuffix[] = ".mark";
const char AsideSuffix[] = ".old";
// The mark's first line; the set's name follows it.
const char MarkHeader[] = "t47 save\n";
// A mark holds its header and a set name, which the file system holds to
// 255 bytes.
const qint64 MaxMarkSize = 1024;
// Seconds after which a mark that cannot be locked is taken for one that a
// stopped save left.
const qint64 UnlockedMarkAge = 60 * 60;

// True for the names the program gives the files of a set ("pro_001.xml",
// ... "pro_1000.xml"): the only files of a set folder that a save replaces.
bool isProgramFileName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^pro_([0-9]{3,9})\\.xml$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return false;
    const int number = match.captured(1).toInt();
    return number > 0 && programFileName(number) == name;
}

// True for the names under which the program writes a program file before
// it takes its place (".pro_001.xml.<random>.tmp").
bool isProgramTemporaryName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.(pro_[0-9]{3,9}\\.xml)\\.[0-9a-z]+\\.tmp$"));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() && isProgramFileName(match.captured(1));
}

QString entryPath(const QString &folder, const QString &name)
{
    return folder + QLatin1Char('/') + name;
}

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

// The files of a set folder that are the set's own: its program files and
// what is left of writing them. A folder of any name is the user's.
bool isSetOwnFile(const QString &folder, const QString &name)
{
    return (isProgramFileName(name) || isProgramTemporaryName(name))
           && !QFileInfo(entryPath(folder, name)).isDir();
}

// Every entry of a folder, hidden ones, links and special files included.
QStringList allEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name | QDir::IgnoreCase);
}

bool hasSubFolder(const QString &folder)
{
    for (const QString &name : allEntries(folder)) {
        if (QFileInfo(entryPath(folder, name)).isDir())
            return true;
    }
    return false;
}

// Whether anything stands at `path`, a link (even a dangling one) included.
bool entryExists(const QString &path)
{
    struct stat st;
    return ::lstat(nativePath(path).constData(), &st) == 0;
}

bool isRealFolder(const QString &path)
{
    struct stat st;
    return ::lstat(nativePath(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isLink(const QString &path)
{
    struct stat st;
    return ::lstat(nativePath(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool moveEntry(const QString &from, const QString &to)
{
    return ::rename(nativePath(from).constData(), nativePath(to).constData()) == 0;
}

// Exchanges what stands at the two paths in one step.
bool exchangeEntries(const QString &a, const QString &b)
{
    return ::renameat2(AT_FDCWD, nativePath(a).constData(), AT_FDCWD, nativePath(b).constData(),
                       RENAME_EXCHANGE)
           == 0;
}

// Flushes a folder's entries to disk (the names changed in it).
void syncFolder(const QString &folder)
{
    const int fd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

enum class LockResult { Locked, Busy, Unavailable };

// Opens the folder at `path` (not a link) and takes its lock without
// waiting; Busy when another holds it, Unavailable when the folder cannot be
// opened or locked, or was taken away meanwhile.
LockResult lockFolder(const QString &path, FileLock &lock)
{
    const QByteArray name = nativePath(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return LockResult::Unavailable;
    FileLock held(fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? LockResult::Busy : LockResult::Unavailable;
    struct stat opened, named;
    if (::fstat(fd, &opened) != 0 || ::lstat(name.constData(), &named) != 0 || opened.st_dev != named.st_dev
        || opened.st_ino != named.st_ino)
        return LockResult::Unavailable;
    lock = std::move(held);
    return LockResult::Locked;
}

// Writes all of `bytes` to `fd`; false on a short write.
bool writeAll(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

// The set a mark names, read from the open mark `fd`; empty when the file is
// no mark of a save (another header, too large, a name no set may carry).
QString markedSetName(int fd)
{
    const QByteArray content = readAtMost(fd, MaxMarkSize + 1);
    if (content.size() > MaxMarkSize || !content.startsWith(MarkHeader))
        return QString();
    const QString name = QFile::decodeName(content.mid(int(qstrlen(MarkHeader))));
    return checkSetName(name) == SetNameCheck::Ok ? name : QString();
}

// The save's own files of a folder go, each that stays reported through
// `fileFailed`; what else it holds (the user's entries) moves into `target`
// where that is a real folder and nothing of that name is there. Then the
// folder itself goes, when it is empty. True when a file of the save stays.
bool clearSaveFolder(const QString &folder, const QString &target,
                     const std::function<void(const QString &)> &fileFailed = nullptr)
{
    const bool intoTarget = !target.isEmpty() && isRealFolder(target);
    bool ownFileStays = false;
    for (const QString &entry : allEntries(folder)) {
        const QString from = entryPath(folder, entry);
        if (isSetOwnFile(folder, entry)) {
            if (!QFile::remove(from)) {
                ownFileStays = true;
                if (fileFailed)
                    fileFailed(from);
            }
        } else if (intoTarget && !entryExists(entryPath(target, entry))) {
            moveEntry(from, entryPath(target, entry));
        }
    }
    QDir().rmdir(folder);
    return ownFileStays;
}

// The mark of a save goes once neither of its folders is left.
void removeMarkWhenDone(const SetStaging &staging)
{
    if (!entryExists(staging.path) && !entryExists(staging.aside))
        QFile::remove(staging.mark);
}

// The staging folder takes the place of what stands at `target` (a set
// folder, or a link to one): in one step where the file system can exchange
// two folders, else with the old one set aside first. Returns where the old
// entry stands afterwards, on disk; empty when nothing changed places.
QString changePlaces(const SetStaging &staging, const QString &target)
{
    QString oldPlace = staging.path;
    if (!exchangeEntries(staging.path, target)) {
        if (entryExists(staging.aside) || !moveEntry(target, staging.aside))
            return QString();
        if (!moveEntry(staging.path, target)) {
            moveEntry(staging.aside, target);
            return QString();
        }
        oldPlace = staging.aside;
    }
    syncFolder(QFileInfo(target).absolutePath());
    return oldPlace;
}

// The set folder `target` of its own takes the new set of the staging
// folder: the entries of the user's move into the staging folder, then the
// two folders are exchanged in one step, or, where the file system cannot,
// the old folder is set aside and the new one renamed into its place; then
// the old set goes. False, with the set folder as it was, when an entry
// cannot be moved or the folders cannot change places.
bool replaceByMoving(const SetStaging &staging, const QString &target,
                     const std::function<void(const QString &)> &fileFailed, bool *folderKept)
{
    QStringList moved;
    const auto moveBack = [&] {
        for (const QString &name : moved)
            moveEntry(entryPath(staging.path, name), entryPath(target, name));
    };
    for (const QString &name : allEntries(target)) {
        if (isSetOwnFile(target, name))
            continue;
        const QString to = entryPath(staging.path, name);
        if (entryExists(to) || !moveEntry(entryPath(target, name), to)) {
            moveBack();
            return false;
        }
        moved.append(name);
    }
    // The new files and the moves are on disk before the folders change places.
    syncFolder(staging.path);
    syncFolder(target);
    const QString oldFolder = changePlaces(staging, target);
    if (oldFolder.isEmpty()) {
        moveBack();
        return false;
    }
    // The old set goes from where its folder is now.
    const bool oldFileStays = clearSaveFolder(oldFolder, QString(), fileFailed);
    if (folderKept)
        *folderKept = oldFileStays || entryExists(oldFolder) || hasSubFolder(target);
    return true;
}

} // namespace

QString forbiddenSetNameCharacters()
{
    QString list;
    for (const char *c = ForbiddenCharacters; *c; ++c) {
        list += QLatin1Char(*c);
        list += QLatin1Char(' ');
    }
    return list;
}

SetNameCheck checkSetName(const QString &name)
{
    if (name.startsWith(QLatin1Char('_')))
        return SetNameCheck::LeadingUnderscore;
    for (const char *c = ForbiddenCharacters; *c; ++c) {
        if (name.contains(QLatin1Char(*c)))
            return SetNameCheck::ForbiddenCharacter;
    }
    if (name.isEmpty())
        return SetNameCheck::Empty;
    return SetNameCheck::Ok;
}

QStringList listSetNames(const QString &library, bool withPreinstalled)
{
    const QStringList all = QDir(library).entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                    QDir::Name | QDir::IgnoreCase);
    QStringList names;
    for (const QString &name : all) {
        if (withPreinstalled || !name.startsWith(QLatin1Char('_')))
            names.append(name);
    }
    return names;
}

bool removeSetFolder(const QString &folder, const std::function<void(const QString &)> &fileFailed)
{
    if (QFileInfo(folder).isSymLink())
        return QFile::remove(folder);
    const QFileInfoList files = QDir(folder).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        if (!QFile::remove(file.absoluteFilePath()) && fileFailed)
            fileFailed(file.absoluteFilePath());
    }
    QDir().rmdir(folder);
    return !QFileInfo::exists(folder);
}

SetStaging createSetStagingFolder(const QString &library, const QString &setName)
{
    SetStaging staging;
    if (!QDir().mkpath(library))
        return staging;
    QByteArray content = MarkHeader;
    content += QFile::encodeName(setName);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString base = entryPath(library, QLatin1String(SavePrefix))
                             + QString::asprintf("%08x", QRandomGenerator::global()->generate());
        SetStaging made;
        made.path = base;
        made.aside = base + QLatin1String(AsideSuffix);
        made.mark = base + QLatin1String(MarkSuffix);
        if (entryExists(made.path) || entryExists(made.aside))
            continue;
        // The mark is made anew (never an existing file) and locked before
        // it names anything: the clean-up of another instance that opens it
        // meanwhile finds no set name in it and leaves it alone, and waits
        // here only as long as it looks. Where the file system has no locks
        // the save goes on without.
        const int fd = ::open(nativePath(made.mark).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return staging;
        }
        made.lock = FileLock(fd);
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        if (!writeAll(fd, content) || ::fsync(fd) != 0) {
            QFile::remove(made.mark);
            staging.notWritten = true;
            return staging;
        }
        // mkdir fails on an existing name, so the folder is the save's alone.
        if (::mkdir(nativePath(made.path).constData(), 0777) != 0) {
            const bool taken = errno == EEXIST;
            QFile::remove(made.mark);
            if (taken)
                continue;
            return staging;
        }
        syncFolder(library);
        return made;
    }
    return staging;
}

void discardSetStaging(const SetStaging &staging)
{
    if (staging.path.isEmpty())
        return;
    clearSaveFolder(staging.path, QString());
    removeMarkWhenDone(staging);
}

SetReplace replaceSetFolder(const SetStaging &staging, const QString &target,
                            const std::function<void(const QString &)> &fileFailed, bool *folderKept)
{
    if (folderKept)
        *folderKept = false;
    const QFileInfo old(target);
    const bool hasOld = old.exists() || old.isSymLink();
    if (hasOld && !old.isDir()) {
        discardSetStaging(staging);
        return SetReplace::TargetBlocked;
    }
    const QString library = QFileInfo(staging.path).absolutePath();
    if (!hasOld) {
        if (!moveEntry(staging.path, target)) {
            discardSetStaging(staging);
            return SetReplace::Failed;
        }
        syncFolder(library);
        removeMarkWhenDone(staging);
        return SetReplace::Replaced;
    }
    // A set that is a link to a folder elsewhere is replaced as a link (the
    // folder it points to is not touched): the new folder takes its place in
    // one step, and the link goes from the staging name. A file system that
    // cannot exchange has the link set aside first.
    if (old.isSymLink()) {
        const QString oldLink = changePlaces(staging, target);
        if (oldLink.isEmpty()) {
            discardSetStaging(staging);
            return SetReplace::Failed;
        }
        QFile::remove(oldLink);
        removeMarkWhenDone(staging);
        return SetReplace::Replaced;
    }
    // A set folder of its own: a folder the new files cannot enter keeps the
    // old set as it was, and so does one that another save is replacing.
    if (::access(nativePath(target).constData(), W_OK | X_OK) != 0) {
        discardSetStaging(staging);
        return SetReplace::Failed;
    }
    FileLock targetLock;
    if (lockFolder(target, targetLock) == LockResult::Busy) {
        discardSetStaging(staging);
        return SetReplace::Failed;
    }
    if (replaceByMoving(staging, target, fileFailed, folderKept)) {
        removeMarkWhenDone(staging);
        return SetReplace::Replaced;
    }

    // Else each new file takes the place of the old one of its name in one
    // step; then the old program files beyond the new set go. Everything
    // else of the folder is the user's and stays.
    QStringList newFiles;
    for (const QString &name : QDir(staging.path).entryList(QDir::Files, QDir::Name)) {
        if (isProgramFileName(name))
            newFiles.append(name);
    }
    bool complete = true;
    bool oldFileStays = false;
    for (const QString &name : newFiles) {
        if (!moveEntry(entryPath(staging.path, name), entryPath(target, name))) {
            complete = false;
            oldFileStays = true;
            if (fileFailed)
                fileFailed(entryPath(target, name));
        }
    }
    for (const QString &name : allEntries(target)) {
        if (!isProgramFileName(name) || newFiles.contains(name))
            continue;
        const QString path = entryPath(target, name);
        if (!QFileInfo(path).isDir() && !QFile::remove(path)) {
            oldFileStays = true;
            if (fileFailed)
                fileFailed(path);
        }
    }
    discardSetStaging(staging);
    if (folderKept)
        *folderKept = oldFileStays || hasSubFolder(target);
    return complete ? SetReplace::Replaced : SetReplace::Incomplete;
}

void clearInterruptedSaves(const QString &library)
{
    static const QRegularExpression markName(QStringLiteral("^\\.t47save-[0-9a-f]{8}\\.mark$"));
    for (const QString &name : allEntries(library)) {
        if (!markName.match(name).hasMatch())
            continue;
        SetStaging save;
        save.mark = entryPath(library, name);
        save.path = save.mark.left(save.mark.size() - int(qstrlen(MarkSuffix)));
        save.aside = save.path + QLatin1String(AsideSuffix);
        // Only a mark that is a regular file, not held by a running save,
        // and names a set is a stopped save's.
        const int fd = ::open(nativePath(save.mark).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        save.lock = FileLock(fd);
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // On a file system without locks a save cannot be seen running;
            // it takes seconds, so a mark an hour old is a stopped one's.
            if (errno == EWOULDBLOCK || QDateTime::currentSecsSinceEpoch() - st.st_mtim.tv_sec < UnlockedMarkAge)
                continue;
        }
        const QString setName = markedSetName(fd);
        if (setName.isEmpty())
            continue;
        const QString target = entryPath(library, setName);

        // The old set folder set aside: back in its place while the set is
        // missing (the stop came before the new one took it), else the old
        // set goes from it. A link set aside is the old set too.
        if (entryExists(save.aside)) {
            if (!entryExists(target) && (isLink(save.aside) || isRealFolder(save.aside)))
                moveEntry(save.aside, target);
            else if (isLink(save.aside))
                QFile::remove(save.aside);
            else if (isRealFolder(save.aside))
                clearSaveFolder(save.aside, target);
        }
        // The staging folder holds the new set before the folders changed
        // places, the old one after an exchange: either way the set folder
        // holds a whole set now, and the entries of the user's go back to
        // it; the other set's program files go. A link there is an old set
        // replaced as a link.
        if (isLink(save.path))
            QFile::remove(save.path);
        else if (isRealFolder(save.path))
            clearSaveFolder(save.path, target);

        for (const QString &left : {save.aside, save.path}) {
            if (entryExists(left))
                diagnostic("Could not clear %s\n", qPrintable(left));
        }
        removeMarkWhenDone(save);
    }
}
