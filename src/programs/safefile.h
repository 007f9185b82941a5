// Safe handling of files that the program did not write itself, and of files
// that hold user data: reading opens regular files only (a FIFO would block
// forever, a device could be endless), and writing replaces a file only by a
// complete new one. Needs nothing but QtCore.
#ifndef SAFEFILE_H
#define SAFEFILE_H

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <utility>
#include <vector>

class QFile;

// An open file descriptor, closed when the object goes; a lock (flock) taken
// on it goes with it.
class FileDescriptor
{
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : handle(fd) {}
    FileDescriptor(FileDescriptor &&other) noexcept : handle(other.handle) { other.handle = -1; }
    FileDescriptor &operator=(FileDescriptor &&other) noexcept
    {
        std::swap(handle, other.handle);
        return *this;
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    ~FileDescriptor();
    int get() const { return handle; }

private:
    int handle = -1;
};

// True when `path` names a regular file, following symbolic links: false for
// folders, FIFOs, sockets, devices, dangling links and missing files.
bool isRegularFile(const QString &path);

// Opens `path` read-only when it is a regular file, without ever blocking on
// a FIFO (checked on the opened file itself, so a file swapped in after a
// check cannot slip through). `file` must not be open. False otherwise.
bool openRegularFile(QFile &file, const QString &path);

// Reads a whole regular file of at most `maxSize` bytes into `out`. False
// when the file is missing, not regular, larger than `maxSize` or cannot be
// read; `error` then says why and `out` is unchanged.
bool readRegularFile(const QString &path, qint64 maxSize, QByteArray &out,
                     QString *error = nullptr);

// Reads from the open file `fd` until its end or `maxSize` bytes, whichever
// comes first (a read error ends it too).
QByteArray readAtMost(int fd, qint64 maxSize);

// Replaces `target` by `source` in one step (both in one folder); false when
// the rename fails, `source` then still exists.
bool replaceFileByRename(const QString &source, const QString &target);

// Replaces (or creates) the file at `path` by one holding exactly `bytes`:
// writes a temporary file in the same folder, checks the length of every
// write, flushes it to disk and renames it over `path` only when it is
// complete. On failure the old file is left as it was, the temporary file
// is removed and the result is false.
bool writeFileAtomically(const QString &path, const QByteArray &bytes);

// writeFileAtomically() for many files of one folder (path, bytes): all are
// written under temporary names first, the file system is flushed to disk
// once for all of them, then each complete one is renamed over its path.
// Returns for each file whether it was replaced.
std::vector<bool> writeFilesAtomically(const QString &folder,
                                       const std::vector<std::pair<QString, QByteArray>> &files);

// Writes work files that hold no one's data (files that are packed into an
// archive and then removed) straight under their names: whatever stands in
// the way (an old file, a link, a FIFO) is removed first, so nothing is
// followed and nothing blocks, and every write is checked; nothing is flushed
// to disk. Returns for each file whether it was written in full; a file that
// was not is removed.
std::vector<bool> writeWorkFiles(const std::vector<std::pair<QString, QByteArray>> &files);

// Opens `file` as a new work file at `path`, after removing whatever stands
// there (an old file, a link, a FIFO; never what a link points to): the
// creation is exclusive, so nothing is written through a link and nothing
// blocks. `extraMode` is added to the write-only, new-only open mode. False
// when something could not be removed or the file cannot be created. `file`
// must not be open.
bool createWorkFile(QFile &file, const QString &path, QIODevice::OpenMode extraMode = {});

// Copies the regular file `from` into a new work file `to` (createWorkFile),
// checking every write; nothing is flushed to disk. False, with nothing left
// at `to`, when `from` is no regular file, holds more than `maxSize` bytes or
// cannot be copied in full.
bool copyWorkFile(const QString &from, const QString &to, qint64 maxSize);

// Copies the regular file `from` to `to`, which must not exist yet, through
// writeFileAtomically, so that `to` either appears complete or not at all.
// False when `to` exists, `from` is not a regular file of at most `maxSize`
// bytes, or the copy fails.
bool copyRegularFile(const QString &from, const QString &to,
                     qint64 maxSize = qint64(64) * 1024 * 1024);

#endif // SAFEFILE_H
