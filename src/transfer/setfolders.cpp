#include "transfer/setfolders.h"
#include "app/diagnostics.h"
#include "programs/programfile.h"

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

// A folder name beside the sets that no set can carry: it begins with a full
// stop, which a set name never holds.
QString uniqueHiddenName(const QString &library, const char *kind)
{
    return library + QStringLiteral("/.t47") + QLatin1String(kind) + QLatin1Char('-')
           + QString::number(QRandomGenerator::global()->generate(), 36);
}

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
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool isRealFolder(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool moveEntry(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Exchanges what stands at the two paths in one step.
bool exchangeEntries(const QString &a, const QString &b)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD, QFile::encodeName(b).constData(),
                       RENAME_EXCHANGE)
           == 0;
}

// Flushes a folder's entries to disk (the names changed in it).
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

enum class LockResult { Locked, Busy, Unavailable };

// Opens the folder at `path` (not a link) and takes its lock without
// waiting; Busy when another holds it, Unavailable when the folder cannot be
// opened or locked, or was taken away meanwhile.
LockResult lockFolder(const QString &path, FolderLock &lock)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return LockResult::Unavailable;
    FolderLock held(fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? LockResult::Busy : LockResult::Unavailable;
    struct stat opened, named;
    if (::fstat(fd, &opened) != 0 || ::lstat(name.constData(), &named) != 0 || opened.st_dev != named.st_dev
        || opened.st_ino != named.st_ino)
        return LockResult::Unavailable;
    lock = std::move(held);
    return LockResult::Locked;
}

// Removes the set's own files of a staging folder, then the folder, which
// stays when it still holds anything else.
void discardStaging(const QString &staging)
{
    for (const QString &name : allEntries(staging)) {
        if (isSetOwnFile(staging, name))
            QFile::remove(entryPath(staging, name));
    }
    QDir().rmdir(staging);
}

// The set folder `target` of its own takes the new set of `staging` in one
// step: the entries of the user's move into the staging folder, the two
// folders are exchanged, then the old set goes from the staging name. False,
// with the set folder as it was, when an entry cannot be moved or the file
// system cannot exchange the folders.
bool replaceByExchange(const QString &staging, const QString &target,
                       const std::function<void(const QString &)> &fileFailed, bool *folderKept)
{
    QStringList moved;
    const auto moveBack = [&] {
        for (const QString &name : moved)
            moveEntry(entryPath(staging, name), entryPath(target, name));
    };
    for (const QString &name : allEntries(target)) {
        if (isSetOwnFile(target, name))
            continue;
        const QString to = entryPath(staging, name);
        if (entryExists(to) || !moveEntry(entryPath(target, name), to)) {
            moveBack();
            return false;
        }
        moved.append(name);
    }
    // The new files and the moves are on disk before the exchange.
    syncFolder(staging);
    syncFolder(target);
    if (!exchangeEntries(staging, target)) {
        moveBack();
        return false;
    }
    syncFolder(QFileInfo(target).absolutePath());

    // The staging name holds the old set now.
    bool oldFileStays = false;
    for (const QString &name : allEntries(staging)) {
        if (!isSetOwnFile(staging, name))
            continue;
        const QString path = entryPath(staging, name);
        if (!QFile::remove(path)) {
            oldFileStays = true;
            if (fileFailed)
                fileFailed(path);
        }
    }
    const bool oldFolderGone = QDir().rmdir(staging);
    if (folderKept)
        *folderKept = oldFileStays || !oldFolderGone || hasSubFolder(target);
    return true;
}

} // namespace

FolderLock &FolderLock::operator=(FolderLock &&other) noexcept
{
    if (this != &other) {
        if (fd >= 0)
            ::close(fd);
        fd = other.fd;
        other.fd = -1;
    }
    return *this;
}

FolderLock::~FolderLock()
{
    if (fd >= 0)
        ::close(fd);
}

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
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = uniqueHiddenName(library, "save") + QLatin1Char('.') + setName;
        // mkdir fails on an existing name, so the folder is ours alone.
        if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0) {
            if (errno == EEXIST)
                continue;
            return staging;
        }
        // The clean-up of another instance may take the empty folder before
        // it is locked: then another name is tried. Where the file system
        // has no locks the save goes on without.
        const LockResult locked = lockFolder(path, staging.lock);
        if (locked == LockResult::Locked || (locked == LockResult::Unavailable && isRealFolder(path))) {
            staging.path = path;
            return staging;
        }
    }
    return staging;
}

SetReplace replaceSetFolder(const QString &staging, const QString &target,
                            const std::function<void(const QString &)> &fileFailed, bool *folderKept)
{
    if (folderKept)
        *folderKept = false;
    const QFileInfo old(target);
    const bool hasOld = old.exists() || old.isSymLink();
    if (hasOld && !old.isDir()) {
        discardStaging(staging);
        return SetReplace::TargetBlocked;
    }
    const QString library = QFileInfo(staging).absolutePath();
    if (!hasOld) {
        if (!moveEntry(staging, target)) {
            discardStaging(staging);
            return SetReplace::Failed;
        }
        syncFolder(library);
        return SetReplace::Replaced;
    }
    // A set that is a link to a folder elsewhere is replaced as a link (the
    // folder it points to is not touched): the new folder takes its place in
    // one step, and the link goes from the staging name. A file system that
    // cannot exchange has the link set aside first.
    if (old.isSymLink()) {
        if (exchangeEntries(staging, target)) {
            syncFolder(library);
            QFile::remove(staging);
            return SetReplace::Replaced;
        }
        const QString aside = uniqueHiddenName(library, "old") + QLatin1Char('.') + old.fileName();
        if (entryExists(aside) || !moveEntry(target, aside)) {
            discardStaging(staging);
            return SetReplace::Failed;
        }
        if (!moveEntry(staging, target)) {
            moveEntry(aside, target);
            discardStaging(staging);
            return SetReplace::Failed;
        }
        QFile::remove(aside);
        return SetReplace::Replaced;
    }
    // A set folder of its own: a folder the new files cannot enter keeps the
    // old set as it was, and so does one that another save is replacing.
    if (::access(QFile::encodeName(target).constData(), W_OK | X_OK) != 0) {
        discardStaging(staging);
        return SetReplace::Failed;
    }
    FolderLock targetLock;
    const LockResult locked = lockFolder(target, targetLock);
    if (locked == LockResult::Busy) {
        discardStaging(staging);
        return SetReplace::Failed;
    }
    // Locked, the old folder is left alone by the clean-up of another
    // instance after the exchange too, under the staging name.
    if (locked == LockResult::Locked && replaceByExchange(staging, target, fileFailed, folderKept))
        return SetReplace::Replaced;

    // Else each new file takes the place of the old one of its name in one
    // step; then the old program files beyond the new set go. Everything
    // else of the folder is the user's and stays.
    QStringList newFiles;
    for (const QString &name : QDir(staging).entryList(QDir::Files, QDir::Name)) {
        if (isProgramFileName(name))
            newFiles.append(name);
    }
    bool complete = true;
    bool oldFileStays = false;
    for (const QString &name : newFiles) {
        if (!moveEntry(entryPath(staging, name), entryPath(target, name))) {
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
    discardStaging(staging);
    if (folderKept)
        *folderKept = oldFileStays || hasSubFolder(target);
    return complete ? SetReplace::Replaced : SetReplace::Incomplete;
}

void clearInterruptedSaves(const QString &library)
{
    const QString saving = QStringLiteral(".t47save-");
    const QString setAside = QStringLiteral(".t47old-");
    for (const QString &name : allEntries(library)) {
        if (!name.startsWith(saving) && !name.startsWith(setAside))
            continue;
        const QString path = entryPath(library, name);
        const QString setName = name.section(QLatin1Char('.'), 2);
        const QString target = checkSetName(setName) == SetNameCheck::Ok ? entryPath(library, setName) : QString();
        if (QFileInfo(path).isSymLink()) {
            // The link of a set replaced as a link: back in its place when
            // the set is missing (a stop between setting it aside and
            // putting the new folder there), else it goes.
            if (!(name.startsWith(setAside) && !target.isEmpty() && !entryExists(target)
                  && moveEntry(path, target)))
                QFile::remove(path);
            continue;
        }
        if (!name.startsWith(saving) || !isRealFolder(path))
            continue;
        FolderLock lock;
        if (lockFolder(path, lock) != LockResult::Locked)
            continue;   // a save in progress, or nothing the program can judge
        // Before the exchange the set folder holds the whole old set, after
        // it the whole new one: the entries of the user's go back to it, the
        // other set's program files go.
        const bool intoTarget = !target.isEmpty() && isRealFolder(target);
        for (const QString &entry : allEntries(path)) {
            const QString from = entryPath(path, entry);
            if (isSetOwnFile(path, entry))
                QFile::remove(from);
            else if (intoTarget && !entryExists(entryPath(target, entry)))
                moveEntry(from, entryPath(target, entry));
        }
        if (!QDir().rmdir(path))
            diagnostic("Could not clear %s\n", qPrintable(path));
    }
}
