#include "transfer/setfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

const char ForbiddenCharacters[] = "\\/+~.,;:*?\"$&(){}";

// A folder name beside the sets that no set can carry: it begins with a full
// stop, which a set name never holds.
QString uniqueHiddenName(const QString &library, const char *kind)
{
    return library + QStringLiteral("/.t47") + QLatin1String(kind) + QLatin1Char('-')
           + QString::number(QRandomGenerator::global()->generate(), 36);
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
    if (hasOld && !old.isDir()) {
        QDir(staging).removeRecursively();
        return SetReplace::TargetBlocked;
    }
    QString aside;
    if (hasOld) {
        aside = uniqueHiddenName(QFileInfo(staging).absolutePath(), "old");
        if (QFileInfo::exists(aside) || !QDir().rename(target, aside)) {
            QDir(staging).removeRecursively();
            return SetReplace::Failed;
        }
    }
    if (!QDir().rename(staging, target)) {
        if (hasOld)
            QDir().rename(aside, target);
        QDir(staging).removeRecursively();
        return SetReplace::Failed;
    }
    // A set that was a link to a folder elsewhere loses only the link.
    const bool removed = !hasOld
                         || (QFileInfo(aside).isSymLink() ? QFile::remove(aside)
                                                          : removeSetFolder(aside, nullptr));
    if (!removed && oldNotRemoved)
        *oldNotRemoved = true;
    return SetReplace::Replaced;
}
