// Removable drives that can take a program archive: USB sticks and memory
// cards that are mounted, ready and writable.
#ifndef TRANSFER_DRIVES_H
#define TRANSFER_DRIVES_H

#include "app/limits.h"

#include <QList>
#include <QString>
#include <functional>

// One mounted volume as the drive scan sees it.
struct VolumeInfo
{
    QString rootPath;      // mount point ("E:/" on Windows, "/media/user/STICK" elsewhere)
    QString label;         // volume label, may be empty
    bool valid = false;
    bool ready = false;
    bool readOnly = true;
    bool removable = false;
};

// A drive offered to the user.
struct RemovableDrive
{
    QString root;    // where its folder "programs" is made
    QString label;   // the volume label, or the root path when it has none
};

// Lists the mounted volumes. The default lister asks the system; tests put
// their own in place to offer folders as sticks.
using VolumeLister = std::function<QList<VolumeInfo>()>;
QList<VolumeInfo> systemVolumes();
// Replaces the lister; an empty function restores the system's.
void setVolumeLister(VolumeLister lister);

// The valid, ready, writable, removable volumes among `volumes`, in their
// order, at most MaxDrives.
QList<RemovableDrive> removableDrives(const QList<VolumeInfo> &volumes);
// removableDrives() of the current lister's volumes.
QList<RemovableDrive> scanRemovableDrives();

// Whether `root` is still one of the removable drives, asked anew: a stick
// pulled after it was chosen is not, even where its mount folder stays.
bool isRemovableDriveMounted(const QString &root);

// What the drive list shows for a drive: its drive letter and colon on
// Windows, its mount point elsewhere.
QString driveShortName(const QString &root);

// Whether the block device behind `device` (for example /dev/sdb1) is a
// removable medium or sits on a USB bus, judged from `sysfsRoot`/class/block.
bool isRemovableBlockDevice(const QString &device, const QString &sysfsRoot = QStringLiteral("/sys"));

#endif // TRANSFER_DRIVES_H
