// Program-set folders of the library, without widgets: the rules for a set's
// name, the removal of a set folder, and the replacement of a set by a newly
// written one so that a save that cannot write the new set leaves the old
// set as it was, and a save stopped at any moment leaves one whole set.
#ifndef SETFOLDERS_H
#define SETFOLDERS_H

#include <QString>
#include <QStringList>
#include <functional>

// The characters a set name must not contain, each followed by one blank, in
// the order the error message lists them.
QString forbiddenSetNameCharacters();

enum class SetNameCheck { Ok, LeadingUnderscore, ForbiddenCharacter, Empty };

// The checks in their order: a leading "_" first (even when the name holds a
// forbidden character too), then the forbidden characters, then emptiness.
SetNameCheck checkSetName(const QString &name);

// Names of the sets in `library` (folders only, sorted ignoring case); the
// names beginning with "_" only when `withPreinstalled`.
QStringList listSetNames(const QString &library, bool withPreinstalled);

// Removes every file of `folder` (not its sub-folders), each failure reported
// through `fileFailed` with the file's path; then the folder itself. A set
// that is a link to a folder elsewhere loses only the link: nothing in that
// folder is touched. Returns false when the folder (or link) is still there.
bool removeSetFolder(const QString &folder,
                     const std::function<void(const QString &)> &fileFailed);

// Holds an exclusive lock (flock) on an open folder while it lives.
class FolderLock
{
public:
    FolderLock() = default;
    explicit FolderLock(int descriptor) : fd(descriptor) {}
    FolderLock(FolderLock &&other) noexcept : fd(other.fd) { other.fd = -1; }
    FolderLock &operator=(FolderLock &&other) noexcept;
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    ~FolderLock();
    int descriptor() const { return fd; }

private:
    int fd = -1;
};

// The hidden folder a new set is written into, and its lock: while the lock
// lives, the clean-up of another instance (clearInterruptedSaves) leaves the
// folder alone.
struct SetStaging
{
    QString path;   // empty: not created
    FolderLock lock;
};

// A fresh, hidden folder beside the sets in `library` for writing the new
// set `setName` into. Its name can never be a set name (it begins with a full
// stop, which a set name never holds) and records the set it is meant for:
// ".t47save-<random>.<setName>". The path is empty when the folder cannot be
// created (the library folder is made when missing; a name too long for the
// file system fails too).
SetStaging createSetStagingFolder(const QString &library, const QString &setName);

enum class SetReplace { Replaced, Incomplete, TargetBlocked, Failed };

// Puts the completely written set of the `staging` folder in place of the
// set at `target`, and removes the staging folder. A missing set gets the
// staging folder as its own; a set that is a link to a folder elsewhere is
// replaced as a link (the folder it points to is not touched). A set folder
// of its own keeps all but its program files: everything else in it moves
// into the staging folder, which then takes the set folder's place in one
// step, so that a stop at any moment leaves the whole old set or the whole
// new one there; then the old program files and their folder go. Where that
// cannot be done (an entry that cannot be moved, a file system that cannot
// exchange two folders), each new file takes the place of the old one of its
// name, then the old program files beyond the new set are removed. Every old
// program file that stays is reported through `fileFailed` (Incomplete when
// a new file could not take its place). `folderKept` tells whether the old
// set folder could not go as a set's removal takes it: the set folder holds
// a sub-folder, or an old program file stays; files of the user's kept
// beside the new set do not count. Failed: the set could not be changed at
// all (a folder the new files cannot enter), and the old set is as it was;
// TargetBlocked: something that is no folder stands at `target`.
SetReplace replaceSetFolder(const QString &staging, const QString &target,
                            const std::function<void(const QString &)> &fileFailed = nullptr,
                            bool *folderKept = nullptr);

// Finishes or undoes what saves stopped part-way (a power cut, a kill) left
// in `library`: the hidden folder of each such save that no running save
// holds gives the entries of the user's back to its set folder and loses its
// program files and itself, so that the set folder holds the whole old set
// or the whole new one. What cannot be removed stays (a diagnostic line).
void clearInterruptedSaves(const QString &library);

#endif // SETFOLDERS_H
