// The peer of the padded-set benchmark: the same 300 files read once each
// with QFile, nothing kept; its peak resident memory goes into the second
// file given. Links Qt Core only.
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
