// What the two readers of the padded-set benchmark share: each reports its
// own peak resident memory. Qt Core only.
#ifndef BENCH_PEAKMEMORY_H
#define BENCH_PEAKMEMORY_H

#include <QByteArray>
#include <QFile>
#include <QString>

// Writes this process's peak resident memory (VmHWM, in KiB) into `path`: the
// kernel's accounting of a child started by posix_spawn() also counts the
// parent's memory before the exec, so the child measures itself.
inline bool writePeakMemory(const char *path)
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

#endif // BENCH_PEAKMEMORY_H
