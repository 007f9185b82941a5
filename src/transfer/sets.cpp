// The library of saved program sets.
#include "app/t47progs.h"

// The Save window is not part of this version yet: the close prompt's OK keeps
// the main window open, so nothing in the editing list is lost.
void T47progs::saveProgs()
{
}
