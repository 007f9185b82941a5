// Reading a program set's files as the program does (readProgramFiles(), the
// reader of readProgramSet()), holding what was read until the process ends:
// the files of the folder given, pro_001.xml up to pro_300.xml. Its peak
// resident memory goes into the second file given.
#include "peakmemory.h"

#include "app/limits.h"
#include "programs/programfile.h"

#include <QDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_read_ours <folder> <peak file>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QStringList paths;
    for (int k = 1; k <= MaxEditPrograms; ++k)
        paths << folder.absoluteFilePath(programFileName(k));
    const std::vector<ProgramFileResult> files = readProgramFiles(paths);
    int read = 0;
    for (const ProgramFileResult &file : files)
        read += file.read ? 1 : 0;
    std::fprintf(stderr, "bench_read_ours: %d of %d files read\n", read, int(files.size()));
    return writePeakMemory(argv[2]) ? 0 : 2;
}
