// Packing and unpacking the transfer archive with libarchive (loaded on first
// use, see archivelib.h), and putting a finished file in place without ever
// leaving a truncated one under its name.
#include "transfer/archive.h"
#include "app/diagnostics.h"
#include "programs/safefile.h"
#include "transfer/archivelib.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

// Packs one file as a member; false when its header or any part of its data
// could not be written.
bool packFile(const ArchiveLib *la, struct archive *writer, const QFileInfo &info)
{
    const qint64 size = info.size();
    struct archive_entry *entry = la->archive_entry_new();
    la->archive_entry_set_pathname(entry, info.fileName().toUtf8().constData());
    la->archive_entry_set_size(entry, size);
    la->archive_entry_set_filetype(entry, AE_IFREG);
    la->archive_entry_set_perm(entry, 0644);
    bool ok = la->archive_write_header(writer, entry) == ARCHIVE_OK;
    la->archive_entry_free(entry);
    if (!ok)
        return false;

    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    qint64 total = 0;
    char block[8192];
    while (total < size) {
        const qint64 got = file.read(block, qMin<qint64>(sizeof block, size - total));
        if (got <= 0)
            break;
        if (la->archive_write_data(writer, block, static_cast<size_t>(got)) != got) {
            ok = false;
            break;
        }
        total += got;
    }
    // A file that shrank since it was listed would be padded with zero bytes
    // by the writer; such an archive is not the set that was meant.
    return ok && total == size;
}

} // namespace

bool packFolder(const QString &folder, const QString &archivePath)
{
    const ArchiveLib *la = archiveLib();
    if (!la)
        return false;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);

    QFile output;
    if (!createWorkFile(output, archivePath))
        return false;
    struct archive *writer = la->archive_write_new();
    la->archive_write_set_format_gnutar(writer);
    bool ok = la->archive_write_open_fd(writer, output.handle()) == ARCHIVE_OK;
    for (int i = 0; ok && i < files.size(); ++i)
        ok = packFile(la, writer, files.at(i));
    // Closing writes the end marker and the last block.
    if (la->archive_write_close(writer) != ARCHIVE_OK)
        ok = false;
    la->archive_write_free(writer);
    output.close();
    return ok;
}

int copyMemberData(struct archive *reader, struct archive *writer, bool *writeFailed)
{
    const ArchiveLib *la = archiveLib();
    if (!la)
        return ARCHIVE_FATAL;
    for (;;) {
        const void *buffer = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        int r = la->archive_read_data_block(reader, &buffer, &size, &offset);
        if (r == ARCHIVE_EOF)
            return ARCHIVE_OK;
        if (r != ARCHIVE_OK)
            return r;
        const la_ssize_t written = la->archive_write_data_block(writer, buffer, size, offset);
        if (written < ARCHIVE_OK) {
            diagnostic("archive_write_data_block()\n");
            if (writeFailed)
                *writeFailed = true;
            return static_cast<int>(written);
        }
    }
}

namespace {

enum class MemberPath { Plain, InFolder, Refused };

// Sorts a member's path: a plain file name (after any leading "./"), a path
// inside a folder, or a path that points out of the working folder.
MemberPath classifyMemberPath(const QByteArray &path, QByteArray *plainName)
{
    QByteArray name = path;
    while (name.startsWith("./"))
        name.remove(0, 2);
    if (name.startsWith('/') || name == ".." || name.startsWith("../") || name.contains("/../")
        || name.endsWith("/.."))
        return MemberPath::Refused;
    if (name.isEmpty() || name == "." || name.contains('/') || name.contains('\\'))
        return MemberPath::InFolder;
    *plainName = name;
    return MemberPath::Plain;
}

// How the archive file `path` ends where the tar reader met its end marker,
// at `offset` (where the next header would have begun).
enum class ArchiveEnd {
    Whole,        // the marker, two blocks of 512 zero bytes, and at most the rest of its record
    NoMarker,     // the file stops before the marker is complete
    BeyondRecord  // the file goes on beyond the marker's record: the zero bytes that a copy which set the
                  // file's full size first leaves when it is interrupted (copies to FAT and exFAT sticks),
                  // which the reader takes for the marker
};

ArchiveEnd archiveEndAt(const char *path, qint64 offset)
{
    QFile file;
    if (offset < 0 || !openRegularFile(file, QFile::decodeName(path)) || !file.seek(offset))
        return ArchiveEnd::NoMarker;
    const QByteArray marker = file.read(2 * 512);
    if (marker.size() != 2 * 512 || marker.count('\0') != marker.size())
        return ArchiveEnd::NoMarker;
    const qint64 recordEnd = (offset + 2 * 512 + TarRecordSize - 1) / TarRecordSize * TarRecordSize;
    return file.size() > recordEnd ? ArchiveEnd::BeyondRecord : ArchiveEnd::Whole;
}

// Whether fewer bytes than one header block remain in `path` from `offset`:
// a header read failing there met the end of a cut archive.
bool endsBefore(const char *path, qint64 offset)
{
    return path && QFileInfo(QFile::decodeName(path)).size() < offset + 512;
}

// Whether a member's header failed to be written for a reason of its own
// (a name too long for this file system or not allowed on it, a folder or
// another object in the way) rather than of the disk (no room, no inode,
// an input/output error).
bool memberCannotBeWrittenHere(int error)
{
    switch (error) {
    case ENAMETOOLONG:
    case EISDIR:
    case ENOTDIR:
    case ENOTEMPTY:
    case EEXIST:
    case EINVAL:
    case EILSEQ:
        return true;
    default:
        return false;
    }
}

// Whether the member just finished left a file of its full size.
bool writtenInFull(const QByteArray &name, qint64 size)
{
    const QFileInfo written(QFile::decodeName(name));
    return written.isFile() && !written.isSymLink() && written.size() == size;
}

} // namespace

ExtractResult extractIntoWorkingFolder(const char *fileName)
{
    ExtractResult result;
    const ArchiveLib *la = archiveLib();
    if (!la)
        return result;
    result.libraryLoaded = true;
    struct archive *reader = la->archive_read_new();
    struct archive *writer = la->archive_write_disk_new();
    la->archive_write_disk_set_standard_lookup(writer);
    la->archive_write_disk_set_options(writer, ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_SYMLINKS
                                                   | ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS);
    la->archive_read_support_format_tar(reader);

    if (fileName && qstrcmp(fileName, "-") == 0)
        fileName = nullptr;
    if (la->archive_read_open_filename(reader, fileName, TarRecordSize) != ARCHIVE_OK) {
        diagnostic("archive_read_open_filename() \n");
    } else {
        result.opened = true;
        for (int members = 0;; ++members) {
            struct archive_entry *entry = nullptr;
            const int r = la->archive_read_next_header(reader, &entry);
            if (r == ARCHIVE_EOF) {
                // Where the end was met: where the next header would have begun.
                const qint64 endOffset = la->archive_read_header_position(reader);
                const ArchiveEnd end = fileName ? archiveEndAt(fileName, endOffset) : ArchiveEnd::Whole;
                result.complete = end == ArchiveEnd::Whole;
                if (end == ArchiveEnd::NoMarker)
                    diagnostic("ERROR: the archive ends without its end marker\n");
                else if (end == ArchiveEnd::BeyondRecord)
                    diagnostic("ERROR: the archive goes on beyond the record of its end marker\n");
                result.truncated = !result.complete;
                break;
            }
            if (r == ARCHIVE_WARN) {
                diagnostic("ERROR: archive_read_next_header() \n");
            } else if (r != ARCHIVE_OK) {
                // Not a tar archive, a damaged header or a read error: what
                // follows cannot be trusted. The reader has taken in what it
                // accepted: the members before and the extension headers
                // (long names, pax attributes) of the header that failed. A
                // file that ends less than a header block after that is cut.
                const char *error = la->archive_error_string(reader);
                diagnostic("ERROR: archive_read_next_header() %s\n", error ? error : "");
                const qint64 accepted = la->archive_filter_bytes(reader, 0);
                result.truncated = accepted > 0 && endsBefore(fileName, accepted);
                break;
            }
            if (members >= MaxArchiveMembers) {
                diagnostic("ERROR: more than %d members, no program set\n", MaxArchiveMembers);
                result.tooManyMembers = true;
                break;
            }
            const char *path = la->archive_entry_pathname(entry);
            // Only plain files: a link could point anywhere, and a FIFO or a
            // device would block or misdirect whatever reads it later.
            if (la->archive_entry_filetype(entry) != AE_IFREG || la->archive_entry_hardlink(entry)
                || la->archive_entry_symlink(entry)) {
                diagnostic("skipped member that is no regular file: %s\n", path ? path : "");
                ++result.skipped;
                continue;
            }
            QByteArray name;
            const MemberPath kind = classifyMemberPath(QByteArray(path ? path : ""), &name);
            if (kind == MemberPath::Refused) {
                diagnostic("ERROR: archive_write_header() \n");
                ++result.skipped;
                continue;
            }
            if (kind == MemberPath::InFolder) {
                diagnostic("skipped member inside a folder: %s\n", path);
                ++result.skipped;
                continue;
            }
            const qint64 size = la->archive_entry_size(entry);
            if (size > MaxProgramFileSize) {
                diagnostic("skipped member larger than a program file: %s\n", path);
                ++result.oversized;
                continue;
            }
            la->archive_entry_set_pathname(entry, name.constData());
            // A plain name in the working folder that cannot be written (no
            // room, no inode left) leaves the set incomplete.
            if (la->archive_write_header(writer, entry) != ARCHIVE_OK) {
                diagnostic("ERROR: archive_write_header() \n");
                if (memberCannotBeWrittenHere(la->archive_errno(writer))) {
                    diagnostic("skipped member that cannot be written here: %s\n", path);
                    ++result.skipped;
                    continue;
                }
                result.writeFailed = true;
                break;
            }
            bool dataNotWritten = false;
            const int copied = copyMemberData(reader, writer, &dataNotWritten);
            const int finished = la->archive_write_finish_entry(writer);
            if (finished != ARCHIVE_OK)
                diagnostic("ERROR: archive_write_finish_entry() \n");
            if (copied != ARCHIVE_OK && !dataNotWritten) {
                // The archive ends inside the member's data (a read error
                // of the tar reader is nothing else).
                result.truncated = true;
                break;
            }
            if (copied != ARCHIVE_OK || finished != ARCHIVE_OK || !writtenInFull(name, size)) {
                result.writeFailed = true;
                break;
            }
            ++result.filesWritten;
        }
    }
    la->archive_read_close(reader);
    la->archive_read_free(reader);
    la->archive_write_close(writer);
    la->archive_write_free(writer);
    return result;
}

bool copyIntoFolderAtomically(const QString &source, const QString &folder, const QString &fileName)
{
    QFile in;
    if (!openRegularFile(in, source))
        return false;
    const qint64 sourceSize = in.size();

    QTemporaryFile out(QDir(folder).filePath(fileName + QStringLiteral(".XXXXXX")));
    if (!out.open())
        return false;
    char block[65536];
    qint64 total = 0;
    for (;;) {
        const qint64 got = in.read(block, sizeof block);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (out.write(block, got) != got)
            return false;
        total += got;
    }
    if (!out.flush())
        return false;
#ifndef Q_OS_WIN
    // A stick may be pulled right after the message: the data must be on it.
    if (::fsync(out.handle()) != 0)
        return false;
#endif
    if (total != sourceSize || out.size() != total)
        return false;
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                       | QFileDevice::ReadOther);
    const QString temporary = out.fileName();
    out.close();
    if (out.error() != QFileDevice::NoError)
        return false;
    if (!replaceFileByRename(temporary, QDir(folder).filePath(fileName)))
        return false;   // the temporary file is removed with `out`
    out.setAutoRemove(false);
    return true;
}
