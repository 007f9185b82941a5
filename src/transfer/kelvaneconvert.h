// Program files of the older Kelvane furnace line (".kxf"), without widgets:
// reading such a file as untrusted input, the lift conversion, and the
// conversion of its programs into programs of this system.
//
// The walk: root.data_class.data_list holds the groups (data_class); a group
// names its material in a data item "name" and holds its programs in
// data_list children, each a data_class of type "Cprogram" whose data items
// are mapped onto program keys.
#ifndef KELVANECONVERT_H
#define KELVANECONVERT_H

#include <QString>
#include <string>

#include "programs/programfile.h"
#include "programs/programrecord.h"

// Bounds of a ".kxf" file. A collection holds up to as many programs as the
// loaded list (305) of about twenty data items, some 1 kB a program when
// indented: 4 MiB leave room for more than ten times as many items. The
// format nests seven elements deep; a file may nest as deep as a program
// file. Its nesting, elements and attributes (limits.h) are counted before
// it is parsed.
constexpr qint64 MaxKelvaneFileSize = 4 * 1024 * 1024;
constexpr int MaxKelvaneFileDepth = MaxProgramFileDepth;
constexpr XmlBounds KelvaneFileBounds = {MaxKelvaneFileSize, MaxKelvaneFileDepth, MaxKelvaneFileElements,
                                         MaxKelvaneFileAttributes, MaxAttributesPerElement};

// The older line's lift positions that the conversion is made for: from 0 up
// to the first one that reaches this furnace's full lift (136 gives 100 %).
// Below 0 the formula would rise again.
constexpr int KelvaneLiftInputMax = 136;

// A lift position of the older line in percent of this furnace's lift:
// 0.707681 v - 18.4329 + 0.0011854 v v of v held within 0..KelvaneLiftInputMax,
// rounded half up, held within 0..100.
std::string convertKelvaneLift(const std::string &text);

// Reads and parses a ".kxf" file within the bounds above; only a regular file
// is opened. On failure returns false, sets `error` and leaves `out`
// unchanged.
bool readKelvaneFile(const QString &path, Program &out, QString *error = nullptr);

struct KelvaneConversion
{
    bool hasDataList = false;   // false: no root.data_class.data_list, nothing converted
    int groups = 0;             // groups walked
    int programs = 0;           // programs written into the output
    bool truncated = false;     // more programs than `capacity`; the rest were skipped
};

// Converts the programs of a parsed document into out[0..capacity-1], each
// built from `templ`. Every converted number is held within the fixed range
// of its window's box (limits.h); a value that is no number keeps the
// template's; the vacuum pressure is copied as written. The texts (program
// and material names, the pressure) are cut by boundedText(), as those of a
// program file read are.
KelvaneConversion convertKelvaneDocument(const Program &document, const Program &templ,
                                         Program *out, int capacity);

#endif // KELVANECONVERT_H
