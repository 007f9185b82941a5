// Placeholders for the Kelvane import's drive choice and OK until the import
// itself is in place; the drive window of that import already opens.
#include "app/t47progs.h"

void T47progs::importKelvaneWindowDriveSelected(int, int)
{
}

void T47progs::importKelvaneWindowOk()
{
}
