#include "transfer/setfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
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

// What removing a set leaves alone: its sub-folders (and links to folders),
// hidden ones included.
QStringList subFolderNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Moves the named entries of `from` into `to` under the same names, never
// over an existing entry. When one cannot be moved, those already moved go
// back and the result is false.
bool moveEntries(const QStringList &names, const QString &from, const QString &to)
{
    for (int i = 0; i < names.size(); ++i) {
        if (!QDir().rename(from + QLatin1Char('/') + names.at(i), to + QLatin1Char('/') + names.at(i))) {
            for (int back = i - 1; back >= 0; --back)
                QDir().rename(to + QLatin1Char('/') + names.at(back), from + QLatin1Char('/') + names.at(back));
            return false;
        }
    }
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

QString createSetStagingFolder(const QString &library)
{
    if (!QDir().mkpath(library))
        return QString();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = uniqueHiddenName(library, "save");
        // mkdir fails on an existing name, so the folder is ours alone.
        if (QDir().mkdir(path))
            return path;
    }
    return QString();
}

SetReplace replaceSetFolder(const QString &staging, const QString &target, bool *oldNotRemoved)
{
    if (oldNotRemoved)
        *oldNotRemoved = false;
    const QFileInfo old(target);
    const bool hasOld = old.exists() || old.isSymLink();
    // Clears the staging folder of the new files only: a sub-folder of the
    // user's that could not be moved back is never removed with it.
    const auto discardStaging = [&staging] { removeSetFolder(staging, nullptr); };
    if (hasOld && !old.isDir()) {
        discardStaging();
        return SetReplace::TargetBlocked;
    }
    // The sub-folders of an old set go into the new one before it takes the
    // set's place (a linked set is replaced as a link: the folder it points to
    // is not touched). An old folder whose files could not be removed
    // afterwards is not replaced at all.
    const bool ownFolder = hasOld && !old.isSymLink();
    const QStringList kept = ownFolder ? subFolderNames(target) : QStringList();
    if (ownFolder
        && (::access(QFile::encodeName(target).constData(), W_OK | X_OK) != 0
            || !moveEntries(kept, target, staging))) {
        discardStaging();
        return SetReplace::Failed;
    }
    QString aside;
    if (hasOld) {
        aside = uniqueHiddenName(QFileInfo(staging).absolutePath(), "old");
        if (QFileInfo::exists(aside) || !QDir().rename(target, aside)) {
            moveEntries(kept, staging, target);
            discardStaging();
            return SetReplace::Failed;
        }
    }
    if (!QDir().rename(staging, target)) {
        if (hasOld)
            QDir().rename(aside, target);
        moveEntries(kept, staging, target);
        discardStaging();
        return SetReplace::Failed;
    }
    if (hasOld && !removeSetFolder(aside, nullptr) && oldNotRemoved)
        *oldNotRemoved = true;
    return SetReplace::Replaced;
}
