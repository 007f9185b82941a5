// The transfer archive "programs.qpk": an uncompressed GNU tar archive of the
// program files of one set, as the furnace reads it. Packing and unpacking
// work on plain folders and need no window.
#ifndef TRANSFER_ARCHIVE_H
#define TRANSFER_ARCHIVE_H

#include <QString>

struct archive;

// Packs every regular, visible file of `folder` (no sub-folders) into a GNU
// tar archive at `archivePath`, created or truncated: members in name order
// ignoring case, the bare file name as path, type regular file, mode 0644,
// modification time and owners left at zero, data byte for byte. Returns
// false when libarchive cannot be loaded (nothing is written then), when the
// archive cannot be created or a file cannot be packed in full (the archive is
// then incomplete and must not be used).
bool packFolder(const QString &folder, const QString &archivePath);

// Outcome of an extraction.
struct ExtractResult
{
    bool opened = false;     // libarchive was loaded and the archive could be opened
    bool complete = false;   // every header was read up to the end marker
    int filesWritten = 0;    // regular-file members written in full
    int skipped = 0;         // members refused or not regular files
};

// Unpacks the tar archive `fileName` ("-" for standard input) into the
// current working folder. Only the tar family is recognised, without any
// decompression. Only regular-file members are written: links, folders,
// FIFOs and devices are skipped, and absolute paths, ".." components and
// paths through symbolic links are refused. Diagnostics go to standard output.
ExtractResult extractIntoWorkingFolder(const char *fileName);

// Copies the data of the member whose header `writer` (a disk writer) has just
// written from `reader`. Returns ARCHIVE_OK at the end of the member's data,
// otherwise the status of the failing call.
int copyMemberData(struct archive *reader, struct archive *writer);

// Copies `source` to a temporary name in `folder` and renames it to
// `fileName` there, replacing a file of that name only once the copy is
// complete. On failure nothing is left under the temporary name and an
// existing `fileName` is unchanged.
bool copyIntoFolderAtomically(const QString &source, const QString &folder, const QString &fileName);

#endif // TRANSFER_ARCHIVE_H
