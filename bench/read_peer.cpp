// The peer of the padded-set benchmark: the same 300 files read once each
// with QFile, nothing kept; its peak resident memory goes into the second
// file given. Links Qt Core only.
#include "peakmemory.h"

#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_read_peer <folder> <peak file>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    qint64 total = 0;
    for (int k = 1; k <= 300; ++k) {
        QFile file(folder.absoluteFilePath(QString::asprintf("pro_%03d.xml", k)));
        if (!file.open(QIODevice::ReadOnly))
            return 2;
        total += file.readAll().size();
    }
    return total > 0 && writePeakMemory(argv[2]) ? 0 : 2;
}
