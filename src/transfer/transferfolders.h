// Where a transfer may read and write, without widgets: the layout of a USB
// stick ("programs/programs.qpk" at its root, as the furnace reads it), the
// choice of the files that an export removes beside the archive it placed,
// and the per-user work folders that no export may target.
#ifndef TRANSFERFOLDERS_H
#define TRANSFERFOLDERS_H

#include <QLockFile>
#include <QString>
#include <QStringList>

// "<root>/programs" and "<root>/programs/programs.qpk" (ArchiveFileName,
// app/limits.h).
QString stickFolder(const QString &root);
QString stickArchive(const QString &root);

// True when the stick's "programs" is a real folder (not a link to one) that
// holds an archive. A "programs" that is a link is never followed: what it
// points to may lie anywhere, off the stick.
bool stickHasArchive(const QString &root);

// Makes the stick's "programs" a real folder: a link standing in its place
// is removed (the link itself, never what it points to), a missing folder is
// created. A stick root that has gone away is never made anew. True when a
// real folder is there afterwards.
bool makeStickFolder(const QString &root);

// Removes the files of a work folder or of a stick's "programs" (not its
// sub-folders); each that stays prints "file could not be deleted". False when
// one stays.
bool emptyFolder(const QString &folder);

// The names of the files of `folder` that go once the file `kept` has been
// placed there: every file but `kept` itself. Files are told apart by their
// identity (device and inode), not by name: on a FAT stick the archive
// placed over "PROGRAMS.QPK" keeps the old spelling and is still the file
// just placed, while on a case-sensitive stick an old "PROGRAMS.QPK" beside
// the new "programs.qpk" is another file. A file whose identity cannot be
// read stays; when that of `kept` cannot, nothing goes.
QStringList filesToRemoveBeside(const QString &folder, const QString &kept);

// True when `folder` is the per-user data folder `userData` or one of the
// work folders inside it that transfers empty and remove ("import",
// "export"), links resolved. An archive put there would be removed by the
// clean-up of the same or the next transfer.
bool isTransferWorkFolder(const QString &folder, const QString &userData);

// True when the file `file` lies in or anywhere below the work folders
// "import" and "export" of the per-user data folder `userData`, or is its
// work archive (ArchiveFileName directly in `userData`), taking the file as
// named and, when it is a link, the file it points to, folders' links
// resolved: the transfer empties those folders before it reads the file, and
// an export replaces the work archive. Any other file of `userData` is not.
bool liesInTransferWorkFolder(const QString &file, const QString &userData);

// The work folders and the work archive in the per-user data folder serve one
// transfer at a time, of whichever instance of the program: an object of this
// class holds the lock file "transfer.lock" there while it lives (a
// QLockFile). A transfer that finds the lock held waits up to `waitMs`, then
// gives up. A stale lock is taken over: one whose owner cannot be read (an
// empty file left by a power cut), one of this computer whose process has
// gone, and one of another computer or one this user cannot read at all
// (mode 000, another user's private file) once older than any transfer takes
// (an hour); whatever else stands at its place and is no regular file is
// removed (a link as itself, a folder only when empty). A stale lock is
// removed under the removal lock "transfer.lock.rmlock" that QLockFile uses
// too, and only when it is still the file judged (device and inode), still
// stale, and no process holds its file lock: QLockFile's owner takes flock and
// an fcntl write lock before it writes the file, so an empty lock may be one
// being written. That flock is taken without waiting (fcntl is only asked) and
// held while the file is unlinked. Of two instances that find a stale lock at
// once, one takes the lock. A removal lock that is no lock (no regular file; a
// file without an owner whose file lock is free; an unreadable one older than
// an hour) is removed the same way, without the removal lock. Where no lock
// file can be made at all (a full disk, no folder), the transfer goes on
// without it and meets that failure in its own steps.
class TransferLock
{
public:
    explicit TransferLock(const QString &userData, int waitMs = 3000);
    // True when another transfer holds the lock, or may (a lock this user
    // cannot read, younger than an hour): this one must touch nothing.
    bool busy() const { return refusal == Refusal::Busy; }
    // True when something that is no lock stands at the lock file's place
    // and cannot be removed: no transfer may start.
    bool blocked() const { return refusal == Refusal::Blocked; }
    // True when a process of another computer holds the lock, taken less
    // than an hour ago: no transfer may start here.
    bool heldByAnotherComputer() const { return refusal == Refusal::OtherComputer; }
    // True when the data folder cannot be written: a stale lock cannot be
    // removed, or no lock file can be made there. No transfer may start.
    bool folderReadOnly() const { return refusal == Refusal::ReadOnly; }
    // True when this transfer may start (with the lock, or without it where
    // none can be made at all).
    bool mayStart() const { return refusal == Refusal::None; }
    // The lock file: "<userData>/transfer.lock".
    QString fileName() const { return path; }

private:
    enum class Refusal { None, Busy, Blocked, OtherComputer, ReadOnly };
    QString path;
    QLockFile lock;
    Refusal refusal = Refusal::None;
};

#endif // TRANSFERFOLDERS_H
