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

#include "programs/programrecord.h"

// A lift position of the older line in percent of this furnace's lift:
// 0.707681 v - 18.4329 + 0.0011854 v v, rounded half up, never below 0.
std::string convertKelvaneLift(const std::string &text);

// Reads and parses a ".kxf" file within the size and nesting bounds of the
// program files; only a regular file is opened. On failure returns false,
// sets `error` and leaves `out` unchanged.
bool readKelvaneFile(const QString &path, Program &out, QString *error = nullptr);

struct KelvaneConversion
{
    bool hasDataList = false;   // false: no root.data_class.data_list, nothing converted
    int groups = 0;             // groups walked
    int programs = 0;           // programs written into the output
    bool truncated = false;     // more programs than `capacity`; the rest were skipped
};

// Converts the programs of a parsed document into out[0..capacity-1], each
// built from `templ`.
KelvaneConversion convertKelvaneDocument(const Program &document, const Program &templ,
                                         Program *out, int capacity);

#endif // KELVANECONVERT_H
