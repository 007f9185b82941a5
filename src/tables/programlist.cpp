/*
 * Edits a program array in place, with its count passed by reference where it changes. Insertions
 * shift later entries one slot down and deletions shift them one slot up, so callers must give
 * arrays with room. Moves exchange neighbours through a caller-given swap program. The name passes
 * filter or complete programs by their default and localized names.
 */
#include "tables/programlist.h"

#include "app/diagnostics.h"

#include <algorithm>
#include <functional>

int insertPrograms(Program *list, int &count, int limit, int at, const Program *from,
                   const QList<int> &sources, bool *full)
{
    int last = 0;
    *full = false;
    for (int i = 0; i < sources.size(); ++i) {
        if (count >= limit) {
            *full = true;
            continue;
        }
        // Each source goes at at + i, so the sources keep their order: at = 2 and sources {7, 9}
        // put from[7] at 2 and from[9] at 3. Once the limit is hit, later sources are skipped but
        // still set *full.
        for (int k = count; k > at + i; --k)
            list[k] = list[k - 1];
        list[at + i] = from[sources.at(i)];
        ++count;
        last = i;
    }
    return last;
}

void insertProgram(Program *list, int &count, int at, const Program &program)
{
    for (int k = count; k > at; --k)
        list[k] = list[k - 1];
    list[at] = program;
    ++count;
}

bool moveRowsUp(Program *list, const QList<int> &rows, Program &swap)
{
    QList<int> topDown = rows;
    // Top-down order moves adjacent rows as a block: rows {3, 4} end with old 3 at 2, old 4 at 3
    // and old 2 at 4.
    std::sort(topDown.begin(), topDown.end());
    if (topDown.isEmpty() || topDown.first() == 0)
        return false;
    for (int i = 0; i < topDown.size(); ++i) {
        diagnostic("%d\n", i);   // besides the re-selection's line, on purpose
        const int row = topDown.at(i);
        swap = list[row - 1];
        list[row - 1] = list[row];
        list[row] = swap;
    }
    return true;
}

bool moveRowsDown(Program *list, int count, const QList<int> &rows, Program &swap)
{
    QList<int> bottomUp = rows;
    // Bottom-up order is the mirror of moveRowsUp, so only the largest row needs checking against
    // the end.
    std::sort(bottomUp.begin(), bottomUp.end(), std::greater<int>());
    if (bottomUp.isEmpty() || bottomUp.first() >= count - 1)
        return false;
    for (int row : bottomUp) {
        swap = list[row + 1];
        list[row + 1] = list[row];
        list[row] = swap;
    }
    return true;
}

void deleteRows(Program *list, int &count, const QList<int> &rows)
{
    QList<int> bottomUp = rows;
    // Deleting from the bottom up keeps the indices of the rows still to delete valid.
    std::sort(bottomUp.begin(), bottomUp.end(), std::greater<int>());
    for (int row : bottomUp) {
        if (row < 0 || row >= count)
            continue;
        for (int k = row; k < count - 1; ++k)
            list[k] = list[k + 1];
        --count;
    }
}

bool hasName(const Program &program)
{
    if (!hasKey(program, progkey::DefaultName))
        return false;
    bool named = !valueAt(program, progkey::DefaultName).empty();
    for (const Program *entry : localizedEntries(program))
        named = named || !entryName(*entry).empty();
    return named;
}

int keepNamedPrograms(Program *list, int count, Program *scratch)
{
    // Trees are swapped, not copied: a deep copy of every tree twice was
    // most of the cost of an import. What stands beyond the new count, in
    // either list, is work space and is never shown.
    int kept = 0;
    // Named programs are gathered into scratch in their order, then swapped back to the front, so
    // the result is a stable compaction.
    for (int i = 0; i < count; ++i) {
        if (hasName(list[i]))
            scratch[kept++].swap(list[i]);
    }
    for (int i = 0; i < kept; ++i)
        list[i].swap(scratch[i]);
    return kept;
}

void fillEmptyNames(Program *list, int count)
{
    for (int i = 0; i < count; ++i) {
        Program &program = list[i];
        if (!hasKey(program, progkey::DefaultName))
            continue;
        const std::string defaultName = valueAt(program, progkey::DefaultName);
        for (Program *entry : localizedEntries(program)) {
            if (entryName(*entry).empty())
                setEntryName(*entry, defaultName);
        }
    }
}
