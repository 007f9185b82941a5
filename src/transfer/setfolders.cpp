#include "transfer/setfolders.h"
#include "programs/programfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cstdio>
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

// Every entry of a folder, hidden ones, links and special files included.
QStringList allEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name | QDir::IgnoreCase);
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

SetReplace replaceSetFolder(const QString &staging, const QString &target,
                            const std::function<void(const QString &)> &fileFailed, bool *othersKept)
{
    if (othersKept)
        *othersKept = false;
    const QFileInfo old(target);
    const bool hasOld = old.exists() || old.isSymLink();
    // Clears the staging folder of what is left of the new files.
    const auto discardStaging = [&staging] { removeSetFolder(staging, nullptr); };
    if (hasOld && !old.isDir()) {
        discardStaging();
        return SetReplace::TargetBlocked;
    }
    // No set yet, or a set that is a link to a folder elsewhere, which is
    // replaced as a link (the folder it points to is not touched): the new
    // folder takes the place.
    if (!hasOld || old.isSymLink()) {
        const QString aside = hasOld ? uniqueHiddenName(QFileInfo(staging).absolutePath(), "old") : QString();
        if (hasOld && (QFileInfo::exists(aside) || !QDir().rename(target, aside))) {
            discardStaging();
            return SetReplace::Failed;
        }
        if (!QDir().rename(staging, target)) {
            if (hasOld)
                QDir().rename(aside, target);
            discardStaging();
            return SetReplace::Failed;
        }
        if (hasOld)
            QFile::remove(aside);
        return SetReplace::Replaced;
    }
    // A set folder of its own: a folder the new files cannot enter keeps the
    // old set as it was.
    if (::access(QFile::encodeName(target).constData(), W_OK | X_OK) != 0) {
        discardStaging();
        return SetReplace::Failed;
    }
    // Each new file takes the place of the old one of its name in one step;
    // then the old program files beyond the new set go. Everything else of
    // the folder is the user's and stays.
    const QStringList newFiles = QDir(staging).entryList(QDir::Files, QDir::Name);
    QStringList placed;
    bool complete = true;
    for (const QString &name : newFiles) {
        const QByteArray from = QFile::encodeName(staging + QLatin1Char('/') + name);
        const QByteArray to = QFile::encodeName(target + QLatin1Char('/') + name);
        if (::rename(from.constData(), to.constData()) == 0) {
            placed.append(name);
        } else {
            complete = false;
            if (fileFailed)
                fileFailed(target + QLatin1Char('/') + name);
        }
    }
    for (const QString &name : allEntries(target)) {
        if (!isProgramFileName(name) || newFiles.contains(name))
            continue;
        const QString path = target + QLatin1Char('/') + name;
        if (!QFileInfo(path).isDir() && !QFile::remove(path) && fileFailed)
            fileFailed(path);
    }
    discardStaging();
    if (othersKept) {
        for (const QString &name : allEntries(target)) {
            if (!placed.contains(name))
                *othersKept = true;
        }
    }
    return complete ? SetReplace::Replaced : SetReplace::Incomplete;
}
