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
// through `fileFailed` with the file's path; then the folder itself. Returns
// false when the folder is still there.
bool removeSetFolder(const QString &folder,
                     const std::function<void(const QString &)> &fileFailed);

// A fresh, hidden folder beside the sets in `library` for writing a new set
// into; its name can never be a set name (a set name holds no full stop).
// Empty when it cannot be created (the library folder is made when missing).
QString createSetStagingFolder(const QString &library);

enum class SetReplace { Replaced, TargetBlocked, Failed };

// Puts the completely written `staging` folder in place of the set at
// `target`. An old set is first moved aside and removed only once the new one
// is in place; when the move fails, the old set is restored and the staging
// folder removed. `oldNotRemoved` is set when the moved-aside old set could
// not be removed completely (it stays hidden beside the sets).
SetReplace replaceSetFolder(const QString &staging, const QString &target,
                            bool *oldNotRemoved = nullptr);

#endif // SETFOLDERS_H
