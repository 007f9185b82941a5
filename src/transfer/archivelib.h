// libarchive, loaded when an archive is first packed or unpacked rather than
// when the program starts: most sessions never transfer a set, and the
// library with its compression and XML dependencies would slow every start.
// The declarations of <archive.h> and <archive_entry.h> give the types of the
// function pointers, so a pointer that does not match its function does not
// compile.
#ifndef TRANSFER_ARCHIVELIB_H
#define TRANSFER_ARCHIVELIB_H

#include <archive.h>
#include <archive_entry.h>

// Every libarchive function the transfer archive code calls.
#define T47_ARCHIVE_FUNCTIONS(F)                  \
    F(archive_entry_filetype)                     \
    F(archive_entry_free)                         \
    F(archive_entry_hardlink)                     \
    F(archive_entry_new)                          \
    F(archive_entry_pathname)                     \
    F(archive_entry_set_filetype)                 \
    F(archive_entry_set_pathname)                 \
    F(archive_entry_set_perm)                     \
    F(archive_entry_set_size)                     \
    F(archive_entry_size)                         \
    F(archive_entry_symlink)                      \
    F(archive_errno)                              \
    F(archive_error_string)                       \
    F(archive_filter_bytes)                       \
    F(archive_read_close)                         \
    F(archive_read_data_block)                    \
    F(archive_read_free)                          \
    F(archive_read_header_position)               \
    F(archive_read_new)                           \
    F(archive_read_next_header)                   \
    F(archive_read_open_filename)                 \
    F(archive_read_support_format_tar)            \
    F(archive_write_close)                        \
    F(archive_write_data)                         \
    F(archive_write_data_block)                   \
    F(archive_write_disk_new)                     \
    F(archive_write_disk_set_options)             \
    F(archive_write_disk_set_standard_lookup)     \
    F(archive_write_finish_entry)                 \
    F(archive_write_free)                         \
    F(archive_write_header)                       \
    F(archive_write_new)                          \
    F(archive_write_open_fd)                      \
    F(archive_write_set_format_gnutar)

// The loaded functions, each member named as the function it points to.
struct ArchiveLib
{
#define T47_ARCHIVE_POINTER(name) decltype(&::name) name = nullptr;
    T47_ARCHIVE_FUNCTIONS(T47_ARCHIVE_POINTER)
#undef T47_ARCHIVE_POINTER
};

// The functions of libarchive, loaded on the first call (from any thread);
// null when the library or one of its functions could not be loaded. Every
// call that returns null writes a diagnostic line saying what is missing.
const ArchiveLib *archiveLib();

// The file name the library is loaded from; tests give one that does not
// exist to see how packing and unpacking fail. Takes effect only before the
// first call of archiveLib(); an empty name restores the default.
void setArchiveLibraryName(const char *name);

#endif // TRANSFER_ARCHIVELIB_H
