// Reading a program set's files as the program does (readProgramFiles(), the
// reader of readProgramSet()), holding what was read until the process ends:
// the files of the folder given, pro_001.xml up to pro_300.xml. Its peak
// resident memory goes into the second file given.
#include "app/limits.h"
#include "programs/programfile.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

// Writes this process's peak resident memory (VmHWM, in KiB) into `path`: the
// kernel's accounting of a child started by posix_spawn() also counts the
// parent's memory before the exec, so the child measures itself.
bool writePeakMemory(const char *path)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            QFile out(QString::fromLocal8Bit(path));
            const QByteArray kib = line.mid(6).trimmed().split(' ').value(0);
            return out.open(QIODevice::WriteOnly) && out.write(kib) == kib.size();
        }
    }
    return false;
}

} // namespace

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
