// The drive scan: mounted volumes from QStorageInfo, kept when they are valid,
// ready, writable and removable.
#include "transfer/drives.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// A function-local static holds the lister set by setVolumeLister(); it starts empty, so
// scanRemovableDrives() falls back to systemVolumes() until a lister is set.
VolumeLister &currentLister()
{
    static VolumeLister lister;
    return lister;
}

// Returns an empty array when `path` is not a regular file or cannot be opened; trimming drops the
// newline, so a sysfs file holding "1\n" compares equal to "1".
QByteArray firstLineOf(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readLine(64).trimmed();
}

#ifdef Q_OS_WIN
// Windows tells the drive type of a drive letter directly.
bool isRemovableVolume(const QStorageInfo &volume)
{
    // GetDriveTypeW wants a root with a trailing backslash: a root path "E:/" becomes "E:" and
    // then "E:\".
    const QString root = volume.rootPath().left(2) + QStringLiteral("\\");
    return GetDriveTypeW(reinterpret_cast<LPCWSTR>(root.utf16())) == DRIVE_REMOVABLE;
}
#else
bool isRemovableVolume(const QStorageInfo &volume)
{
    // device() is the byte string of the mounted device, such as "/dev/sdb1"; a path that does not
    // start with '/' is rejected by the call below.
    return isRemovableBlockDevice(QString::fromLocal8Bit(volume.device()));
}
#endif

} // namespace

bool isRemovableBlockDevice(const QString &device, const QString &sysfsRoot)
{
    if (!device.startsWith(QLatin1Char('/')))
        return false;   // network shares, tmpfs and the like
    const QFileInfo deviceInfo(device);
    // A link such as a by-uuid name is resolved to the real device node first, so the sysfs lookup
    // sees its kernel name (sdb1, not the uuid).
    const QString resolved = deviceInfo.exists() ? deviceInfo.canonicalFilePath() : device;
    const QString name = QFileInfo(resolved).fileName();
    if (name.isEmpty())
        return false;
    // Each block device and partition has an entry named after it under class/block; no entry
    // means the device is not a block device here.
    const QFileInfo blockEntry(sysfsRoot + QStringLiteral("/class/block/") + name);
    if (!blockEntry.exists())
        return false;
    // The canonical path leads into the device tree; for sdb1 it is the partition folder inside
    // its disk's folder sdb.
    QString diskPath = blockEntry.canonicalFilePath();
    // A partition's own entry sits inside the entry of its disk.
    if (QFileInfo::exists(diskPath + QStringLiteral("/partition")))
        diskPath = QFileInfo(diskPath).path();
    // The disk's "removable" attribute is 1 for a removable medium.
    if (firstLineOf(diskPath + QStringLiteral("/removable")) == "1")
        return true;
    // Many sticks and card readers call their medium fixed; they still sit on
    // a USB bus.
    return diskPath.contains(QStringLiteral("/usb"));
}

// Collects every mounted volume unfiltered; removableDrives() does the filtering.
QList<VolumeInfo> systemVolumes()
{
    QList<VolumeInfo> volumes;
    const QList<QStorageInfo> mounted = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : mounted) {
        VolumeInfo info;
        info.rootPath = volume.rootPath();
        info.label = volume.name();
        info.valid = volume.isValid();
        info.ready = volume.isReady();
        info.readOnly = volume.isReadOnly();
        // Only valid, ready volumes are looked up, so an empty card reader is never queried for
        // its device.
        info.removable = info.valid && info.ready && isRemovableVolume(volume);
        volumes.append(info);
    }
    return volumes;
}

// An empty function makes the `lister ?` test in scanRemovableDrives() pick systemVolumes() again.
void setVolumeLister(VolumeLister lister)
{
    currentLister() = std::move(lister);
}

QList<RemovableDrive> removableDrives(const QList<VolumeInfo> &volumes)
{
    QList<RemovableDrive> drives;
    for (const VolumeInfo &volume : volumes) {
        // The count is checked before filtering, so no more than MaxDrives drives are ever
        // appended.
        if (drives.size() >= MaxDrives)
            break;
        if (!volume.valid || !volume.ready || volume.readOnly || !volume.removable)
            continue;
        // A volume without a label shows its root path in the label column.
        drives.append({volume.rootPath, volume.label.isEmpty() ? volume.rootPath : volume.label});
    }
    return drives;
}

QList<RemovableDrive> scanRemovableDrives()
{
    const VolumeLister &lister = currentLister();
    return removableDrives(lister ? lister() : systemVolumes());
}

// Scans anew on each call; the root must match a drive's root exactly, as scanRemovableDrives()
// reports it.
bool isRemovableDriveMounted(const QString &root)
{
    const QList<RemovableDrive> drives = scanRemovableDrives();
    return std::any_of(drives.begin(), drives.end(),
                       [&root](const RemovableDrive &drive) { return drive.root == root; });
}

QString driveShortName(const QString &root)
{
#ifdef Q_OS_WIN
    // A root such as "E:/" shows as "E:".
    return root.left(2);
#else
    return root;
#endif
}
