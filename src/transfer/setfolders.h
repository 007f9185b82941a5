// Program-set folders of the library, without widgets: the rules for a set's
// name, the removal of a set folder, and the replacement of a set by a newly
// written one so that a save that cannot write the new set leaves the old
// set as it was.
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

// A fresh, hidden folder beside the sets in `library` for writing a new set
// into; its name can never be a set name (a set name holds no full stop).
// Empty when it cannot be created (the library folder is made when missing).
QString createSetStagingFolder(const QString &library);

enum class SetReplace { Replaced, Incomplete, TargetBlocked, Failed };

// Puts the completely written set of the `staging` folder in place of the
// set at `target`, and removes the staging folder. A missing set gets the
// staging folder as its own; a set that is a link to a folder elsewhere is
// replaced as a link (the folder it points to is not touched). A set folder
// of its own keeps all but its program files: each new file takes the place
// of the old one of its name, then the old program files beyond the new set
// are removed; every old program file that stays is reported through
// `fileFailed` (Incomplete when a new file could not take its place).
// `othersKept` tells whether the set folder holds anything besides the new
// set afterwards (the user's files and folders, what could not be removed).
// Failed: the set could not be changed at all (a folder the new files cannot
// enter), and the old set is as it was; TargetBlocked: something that is no
// folder stands at `target`.
SetReplace replaceSetFolder(const QString &staging, const QString &target,
                            const std::function<void(const QString &)> &fileFailed = nullptr,
                            bool *othersKept = nullptr);

#endif // SETFOLDERS_H
