// The edits of a program list (an array of programs and its count), apart
// from the tables that show it: insertion, moving rows, deleting rows, and
// the two passes over names that the transfers use.
#ifndef PROGRAMLIST_H
#define PROGRAMLIST_H

#include "programs/programrecord.h"

#include <QList>

// Inserts copies of from[sources[i]] at at, at + 1, ... as long as the list
// holds fewer than `limit` programs; the rest are left out. Returns the
// offset (from at) of the last program inserted (0 when none was) and sets
// *full when any was left out.
int insertPrograms(Program *list, int &count, int limit, int at, const Program *from,
                   const QList<int> &sources, bool *full);

// Inserts one program at `at` (the caller guarantees there is room).
void insertProgram(Program *list, int &count, int at, const Program &program);

// Moves the given rows one up (false, nothing moved, when one of them is the
// first row). Each exchange passes through `swap` and writes its index within
// the rows, in top-down order, as a diagnostic line.
bool moveRowsUp(Program *list, const QList<int> &rows, Program &swap);

// Moves the given rows one down (false, nothing moved, when one of them is
// the last row of the `count` programs). Exchanges pass through `swap`.
bool moveRowsDown(Program *list, int count, const QList<int> &rows, Program &swap);

// Deletes the given rows; rows outside the list are ignored.
void deleteRows(Program *list, int &count, const QList<int> &rows);

// A program counts as named when it has a DefaultName attribute and that or
// any of its localized names is not empty.
bool hasName(const Program &program);

// Keeps the named programs, in their order, passing them through `scratch`
// (room for count programs); returns the new count. Entries from the new
// count on, in both lists, are left as work space.
int keepNamedPrograms(Program *list, int count, Program *scratch);

// Gives every empty localized name its program's default name (programs
// without a DefaultName attribute are left alone).
void fillEmptyNames(Program *list, int count);

#endif // PROGRAMLIST_H
