// Program-set folders of the library, without widgets: the rules for a set's
// name, the removal of a set folder, and the replacement of a set by a newly
// written one so that a failed save leaves the old set as it was.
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

enum class SetReplace { Replaced, TargetBlocked, Failed };

// Puts the completely written `staging` folder in place of the set at
// `target`. The sub-folders of an old set are moved into the new one, so they
// stay with the set; then the old set is moved aside and its files removed
// only once the new one is in place. When a step fails (a sub-folder cannot
// be moved, the old folder's files could not be removed), the old set is
// left or put back as it was and the staging folder removed. A set that is a
// link to a folder elsewhere is replaced as a link. `oldNotRemoved` is set
// when the moved-aside old folder could not be removed completely (what
// could not be removed, old files only, stays there under a hidden name).
SetReplace replaceSetFolder(const QString &staging, const QString &target,
                            bool *oldNotRemoved = nullptr);

#endif // SETFOLDERS_H
