#include "programs/safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_WIN
#include <cerrno>
#include <io.h>
#include <windows.h>
#endif
#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

void setError(QString *error, const char *text)
{
    if (error)
        *error = QString::fromLatin1(text);
}

// A name beside `path` that no one else uses: hidden and with a suffix that
// no reader of program sets or state files looks at.
QString temporaryNameFor(const QString &path)
{
    const QFileInfo info(path);
    return info.absolutePath() + QLatin1String("/.") + info.fileName() + QLatin1Char('.')
           + QString::number(QRandomGenerator::global()->generate(), 36)
           + QLatin1String(".tmp");
}

} // namespace

bool replaceFileByRename(const QString &source, const QString &target)
{
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(source).utf16()),
                       reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(target).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return ::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0;
#endif
}

QByteArray readAtMost(int fd, qint64 maxSize)
{
    QByteArray bytes(int(maxSize), Qt::Uninitialized);
    qint64 length = 0;
    while (length < maxSize) {
#ifdef Q_OS_WIN
        const int got = ::_read(fd, bytes.data() + length, unsigned(maxSize - length));
#else
        const ssize_t got = ::read(fd, bytes.data() + length, size_t(maxSize - length));
#endif
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        length += got;
    }
    bytes.truncate(int(length));
    return bytes;
}

FileDescriptor::~FileDescriptor()
{
    if (handle < 0)
        return;
#ifdef Q_OS_WIN
    ::_close(handle);
#else
    ::close(handle);
#endif
}

bool isRegularFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool openRegularFile(QFile &file, const QString &path)
{
    if (path.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    // O_NONBLOCK keeps open() from waiting for a FIFO's writer; the type is
    // then checked on the descriptor that will be read.
    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    if (!isRegularFile(path))
        return false;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
#endif
}

bool readRegularFile(const QString &path, qint64 maxSize, QByteArray &out, QString *error)
{
    QFile file;
    if (!openRegularFile(file, path)) {
        setError(error, "cannot be opened as a regular file");
        return false;
    }
    if (file.size() > maxSize) {
        setError(error, "too large");
        return false;
    }
    // The size may change while reading: never take more than the limit.
    QByteArray bytes;
    bytes.reserve(static_cast<int>(qMin<qint64>(file.size(), maxSize)));
    char buffer[16384];
    for (;;) {
        const qint64 n = file.read(buffer, sizeof buffer);
        if (n < 0) {
            setError(error, "read error");
            return false;
        }
        if (n == 0)
            break;
        if (bytes.size() + n > maxSize) {
            setError(error, "too large");
            return false;
        }
        bytes.append(buffer, static_cast<int>(n));
    }
    out.swap(bytes);
    return true;
}

namespace {

// Writes all of `bytes` to an open file, as many writes as it takes; false
// when one of them fails or takes nothing.
bool writeAll(QFile &file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Writes `bytes` completely into a new temporary file beside `path`; with
// `sync` also flushes it to disk. Returns the temporary name, empty on
// failure (nothing is left behind then).
QString writeTemporary(const QString &path, const QByteArray &bytes, bool sync)
{
    if (path.isEmpty())
        return QString();
    QString temporary;
    QFile file;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = temporaryNameFor(path);
        file.setFileName(temporary);
        // Unbuffered: every write goes to the file system at once, so its
        // result tells whether the disk took all of it.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        if (file.error() != QFileDevice::OpenError || !QFileInfo(temporary).exists())
            return QString();   // not a name clash: the folder is not writable
    }
    if (!file.isOpen())
        return QString();

    bool ok = writeAll(file, bytes);
#ifdef Q_OS_UNIX
    if (ok && sync && ::fsync(file.handle()) != 0)
        ok = false;
#else
    Q_UNUSED(sync);
#endif
    file.close();
    ok = ok && file.error() == QFileDevice::NoError;
    if (!ok) {
        QFile::remove(temporary);
        return QString();
    }
    return temporary;
}

// Flushes the file system that holds `folder` to disk.
bool syncFileSystemOf(const QString &folder)
{
#ifdef Q_OS_LINUX
    int fd;
    do {
        fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    const bool ok = ::syncfs(fd) == 0;
    ::close(fd);
    return ok;
#else
    Q_UNUSED(folder);
    return false;
#endif
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QString temporary = writeTemporary(path, bytes, true);
    if (temporary.isEmpty())
        return false;
    if (replaceFileByRename(temporary, path))
        return true;
    QFile::remove(temporary);
    return false;
}

std::vector<bool> writeFilesAtomically(const QString &folder,
                                       const std::vector<std::pair<QString, QByteArray>> &files)
{
    std::vector<bool> written(files.size(), false);
    std::vector<QString> temporaries(files.size());
    // Where one flush of the file system cannot be had, each file is flushed
    // on its own.
    bool syncEach = true;
#ifdef Q_OS_LINUX
    syncEach = false;
#endif
    for (size_t i = 0; i < files.size(); ++i)
        temporaries[i] = writeTemporary(files[i].first, files[i].second, syncEach);
    const bool synced = syncEach || syncFileSystemOf(folder);
    for (size_t i = 0; i < files.size(); ++i) {
        if (temporaries[i].isEmpty())
            continue;
        written[i] = synced && replaceFileByRename(temporaries[i], files[i].first);
        if (!written[i])
            QFile::remove(temporaries[i]);
    }
    return written;
}

bool createWorkFile(QFile &file, const QString &path, QIODevice::OpenMode extraMode)
{
    QFile::remove(path);   // a link loses only itself; nothing there is no failure
    file.setFileName(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly | extraMode);
}

std::vector<bool> writeWorkFiles(const std::vector<std::pair<QString, QByteArray>> &files)
{
    std::vector<bool> written(files.size(), false);
    for (size_t i = 0; i < files.size(); ++i) {
        const QString &path = files[i].first;
        QFile file;
        if (!createWorkFile(file, path))
            continue;
        const bool ok = writeAll(file, files[i].second);
        file.close();
        written[i] = ok && file.error() == QFileDevice::NoError;
        if (!written[i])
            QFile::remove(path);
    }
    return written;
}

bool copyWorkFile(const QString &from, const QString &to, qint64 maxSize)
{
    QFile in;
    if (!openRegularFile(in, from) || in.size() > maxSize)
        return false;
    // Unbuffered: each write reaches the file system at once, so a full disk
    // shows in its result.
    QFile out;
    if (!createWorkFile(out, to, QIODevice::Unbuffered))
        return false;
    bool ok = true;
    qint64 total = 0;
    QByteArray block(65536, Qt::Uninitialized);
    while (ok) {
        const qint64 got = in.read(block.data(), block.size());
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        total += got;
        ok = total <= maxSize && writeAll(out, QByteArray::fromRawData(block.constData(), int(got)));
    }
    out.close();
    ok = ok && out.error() == QFileDevice::NoError;
    if (!ok)
        QFile::remove(to);
    return ok;
}

bool copyRegularFile(const QString &from, const QString &to, qint64 maxSize)
{
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return false;
    QByteArray bytes;
    if (!readRegularFile(from, maxSize, bytes))
        return false;
    return writeFileAtomically(to, bytes);
}
