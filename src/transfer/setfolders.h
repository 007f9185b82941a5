// Program-set folders of the library, without widgets: the rules for a set's
// name, the removal of a set folder, and the replacement of a set by a newly
// written one so that a save that cannot write the new set leaves the old
// set as it was, and a save stopped at any moment leaves one whole set.
#ifndef SETFOLDERS_H
#define SETFOLDERS_H

#include "programs/safefile.h"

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

// Holds an exclusive lock (flock) on an open file or folder while it lives.
using FileLock = FileDescriptor;

// The work places of one save beside the sets in the library, all with
// short names of a fixed length, so that a set may carry any name the file
// system takes:
// - the mark ".t47save-<id>.mark", a small file that names the set the save
//   is meant for. It is written before the save makes any folder and removed
//   once its folders are gone; its lock (flock) is held while the save runs.
//   The clean-up (clearInterruptedSaves) acts on what a mark names and on
//   nothing else, so a folder of the user's is never taken for a save's,
//   whatever its name;
// - the folder ".t47save-<id>" the new set is written into;
// - ".t47save-<id>.old", where the old set folder is set aside on a file
//   system that cannot exchange two folders in one step.
struct SetStaging
{
    QString path;    // the new set's folder; empty: nothing was created
    QString aside;   // where the old set folder may be set aside
    QString mark;
    FileLock lock;   // on the mark
    // Without a path: true when the place could be made but not written
    // (a full disk), false when it could not be made at all.
    bool notWritten = false;
};

// A fresh save's mark and folder beside the sets in `library` (made when
// missing) for writing the new set `setName` into. The path is empty when
// they cannot be created.
SetStaging createSetStagingFolder(const QString &library, const QString &setName);

// Removes a save's folders (their set's own files only) and its mark, as a
// save that failed before its set took its place leaves nothing behind.
void discardSetStaging(const SetStaging &staging);

enum class SetReplace { Replaced, Incomplete, TargetBlocked, Failed };

// Puts the completely written set of the `staging` folder in place of the
// set at `target`, and removes the staging folder and its mark. A missing
// set gets the staging folder as its own; a set that is a link to a folder
// elsewhere is replaced as a link (the folder it points to is not touched).
// A set folder of its own keeps all but its program files: everything else
// in it moves into the staging folder, which then takes the set folder's
// place, in one step where the file system can exchange two folders, else
// with the old folder set aside first; a stop at any moment leaves the
// whole old set or the whole new one there, or the mark from which the
// clean-up makes it so. Then the old program files and their folder go.
// Where an entry of the user's cannot be moved, each new file takes the
// place of the old one of its name, then the old program files beyond the
// new set are removed. Every old program file that stays is reported
// through `fileFailed` (Incomplete when a new file could not take its
// place); one that stays in the old folder beside the sets keeps that folder
// and its mark there, and the clean-up tries again. `folderKept` tells
// whether the old set folder could not go as a set's removal takes it: the
// set folder holds a sub-folder, or an old program file stays; files of the
// user's kept beside the new set do not count. Failed: the set could not be
// changed at all (a folder the new files cannot enter, another save of the
// same set running), and the old set is as it was; TargetBlocked: something
// that is no folder stands at `target`.
SetReplace replaceSetFolder(const SetStaging &staging, const QString &target,
                            const std::function<void(const QString &)> &fileFailed = nullptr,
                            bool *folderKept = nullptr);

// Finishes or undoes what saves stopped part-way (a power cut, a kill) left
// in `library`: for each mark that no running save holds, the folders it
// names give the entries of the user's back to the set folder and lose their
// program files and themselves, so that the set folder holds the whole old
// set or the whole new one; a set folder that was set aside and not yet
// replaced comes back. The mark goes with its folders. Nothing without a
// mark is touched. What cannot be removed stays (a diagnostic line).
void clearInterruptedSaves(const QString &library);

#endif // SETFOLDERS_H
