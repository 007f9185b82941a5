// The program file "pro_%03d.xml": one program in a fixed XML layout, UTF-8,
// no declaration, every line ended by CR LF. The furnace reads these files, so
// the layout is byte-exact.
#ifndef PROGRAMFILE_H
#define PROGRAMFILE_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "app/limits.h"
#include "programs/programrecord.h"
#include "programs/xmlbounds.h"

// Larger files and deeper nesting are refused: a real program file is about
// 1.5 kB and three levels deep. Before parsing, a scan that can only count
// too many bounds the nesting by the number of "<" that could open an
// element; after parsing, the tree's element depth must be within
// MaxProgramFileDepth, so that copying and freeing a tree that was let
// through can never exhaust the stack.
constexpr qint64 MaxProgramFileSize = 256 * 1024;
constexpr int MaxProgramFileDepth = 32;
constexpr int MaxProgramFileTags = 16384;

// What a program file may hold, checked before it is parsed: besides its size
// and depth, far more elements and attributes than a real one has (limits.h),
// so that a set of padded files cannot take a great deal of memory.
constexpr XmlBounds ProgramFileBounds = {MaxProgramFileSize, MaxProgramFileDepth, MaxProgramFileElements,
                                         MaxProgramFileAttributes, MaxAttributesPerElement};

// Attribute value with "&", "<" and '"' written as references; characters that
// XML 1.0 cannot hold (control characters but tab, LF and CR; U+FFFE, U+FFFF;
// encoded surrogates) are left out.
QByteArray escapeAttribute(const std::string &value);

// The bytes of a program file for `p`. Missing keys are written as empty values.
QByteArray programFileBytes(const Program &p);

// Replaces `path` by a complete file holding the bytes (temporary name, then
// rename; see writeFileAtomically); false, with the old file left as it was,
// when the new one cannot be written in full.
bool writeFileBytes(const QString &path, const QByteArray &bytes);

// Parses XML text into `out`; `out` is replaced only when the whole text parsed.
// On failure returns false and sets `error`.
bool parseProgramText(const QByteArray &text, Program &out, QString *error = nullptr);

// Parses XML text on the calling thread's stack, however many elements it
// holds: for a text whose nesting a reader has already measured within
// MaxProgramFileDepth. A deeper tree is refused all the same.
bool parseMeasuredText(const QByteArray &text, Program &out, QString *error = nullptr);

// Parses a text that is within the bounds of its kind of file, `shape` being
// what the check found: a text that the check followed to its end nests no
// deeper than measured and is parsed on the calling thread's stack however
// many elements it holds; any other text as parseProgramText() parses it.
bool parseCheckedText(const QByteArray &text, const XmlShape &shape, Program &out, QString *error = nullptr);

// Reads and parses a program file. Returns false when it is not a regular
// file (a folder, FIFO or device), cannot be opened, is not within
// ProgramFileBounds, does not parse, or has no CProgram root element;
// `out` is then unchanged. What is read is held as boundProgramTexts() holds
// it, so that the file written of it is always read back whole.
bool readProgramFile(const QString &path, Program &out, QString *error = nullptr);

// What readProgramFiles() made of one file.
struct ProgramFileResult {
    Program program;
    bool read = false;
    QString error;
};

// readProgramFile() for each path, several files at a time on worker threads
// when there are enough of them to pay for the threads; results in the order
// of `paths`.
std::vector<ProgramFileResult> readProgramFiles(const QStringList &paths);

// "pro_%03d.xml"
QString programFileName(int number);

#endif // PROGRAMFILE_H
