// The transfer archive "programs.qpk": an uncompressed GNU tar archive of the
// program files of one set, as the furnace reads it. Packing and unpacking
// work on plain folders and need no window.
#ifndef TRANSFER_ARCHIVE_H
#define TRANSFER_ARCHIVE_H

#include <QString>

#include "app/limits.h"
#include "programs/programfile.h"

struct archive;

// What an archive of one program set can hold: a set has MaxEditPrograms
// program files (a list at most ListSlots), each at most MaxProgramFileSize
// bytes. An archive with more members than MaxArchiveMembers, or a file
// larger than MaxArchiveSize (every one of ListSlots files at the bound, with
// a header block each and room to spare), is no program set and is not
// unpacked.
constexpr int MaxArchiveMembers = 1024;
constexpr qint64 MaxArchiveSize = ListSlots * (MaxProgramFileSize + 1024) + 64 * 1024;

// The record of tar archives: GNU tar and Python's tarfile fill the record
// that holds the end marker with zero bytes; libarchive (bsdtar, this
// program's packing) and BusyBox tar writing to a file stop right after the
// marker.
constexpr qint64 TarRecordSize = 10240;

// Packs every regular, visible file of `folder` (no sub-folders) into a GNU
// tar archive at `archivePath`, created anew (whatever stands there, a link
// or a FIFO too, is removed first; nothing is written through a link): members in name order
// ignoring case, the bare file name as path, type regular file, mode 0644,
// modification time and owners left at zero, data byte for byte. Returns
// false when libarchive cannot be loaded (nothing is written then), when the
// archive cannot be created or a file cannot be packed in full (the archive is
// then incomplete and must not be used).
bool packFolder(const QString &folder, const QString &archivePath);

// Outcome of an extraction.
struct ExtractResult
{
    bool libraryLoaded = false;   // libarchive could be loaded
    bool opened = false;          // ... and the archive could be opened
    bool complete = false;        // every header was read up to the end marker
    bool truncated = false;       // the archive ends inside a member or a header, lacks its end marker, or
                                  // goes on beyond the record of its end marker (a copy cut short)
    bool writeFailed = false;     // a member could not be written in full (a full disk)
    bool tooManyMembers = false;  // stopped after MaxArchiveMembers members
    int filesWritten = 0;         // regular-file members written in full
    int skipped = 0;              // members refused, not regular files or inside folders
    int oversized = 0;            // members larger than a program file can be, skipped

    // Every member that could be a program file is in the folder.
    bool succeeded() const { return opened && complete && !writeFailed; }
};

// Unpacks the tar archive `fileName` ("-" for standard input) into the
// current working folder. Only the tar family is recognised, without any
// decompression. Program files have plain names, so only regular-file
// members with a plain name (a leading "./" aside) are written: links,
// folders, FIFOs and devices are skipped, so are members inside folders
// (no folder is made), members larger than MaxProgramFileSize and members
// that this file system cannot take under their name (a name too long for
// it, a folder in the way); absolute paths and ".." components are refused.
// Reading stops after MaxArchiveMembers members. The archive is complete
// only when its end marker (two blocks of zero bytes) follows the last
// member and the file ends within the record (TarRecordSize) that holds the
// marker: libarchive takes an archive that simply stops after a member (an
// interrupted copy) for a whole one, and so the zero bytes that a copy which
// set the file's full size first leaves when it is interrupted, so the file
// is looked at again there; standard input cannot be, and is taken as
// libarchive reads it.
// Diagnostics go to standard output.
ExtractResult extractIntoWorkingFolder(const char *fileName);

// Copies the data of the member whose header `writer` (a disk writer) has just
// written from `reader`. Returns ARCHIVE_OK at the end of the member's data,
// otherwise the status of the failing call; `writeFailed`, when given, is set
// when that call was a write.
int copyMemberData(struct archive *reader, struct archive *writer, bool *writeFailed = nullptr);

// Copies `source` to a temporary name in `folder` and renames it to
// `fileName` there, replacing a file of that name only once the copy is
// complete. On failure nothing is left under the temporary name and an
// existing `fileName` is unchanged.
bool copyIntoFolderAtomically(const QString &source, const QString &folder, const QString &fileName);

#endif // TRANSFER_ARCHIVE_H
