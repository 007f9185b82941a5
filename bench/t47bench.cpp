// Side-by-side benchmarks of the places where a user waits, each against a
// plain peer doing the same work with the bare toolkit or standard tools, in
// the same run on the same machine. Prints one line per ratio
// ("name: 1.23x (target <= 1.5x)") on standard output, the medians behind
// each ratio on standard error.
//
//   t47bench [--runs N] [name ...]
//
// Ours and the peer alternate (the first of each round switches every round),
// and each ratio is the median of ours over the median of the peer.
//
// startup, startup-memory: whole processes (bench_start_ours, bench_start_peer)
//   started from the built start folder with a private HOME whose per-user
//   folder is already set up; wall time from spawn to exit, and peak resident
//   memory from the kernel's accounting of the child.
// refill: fillEditTable() with 300 programs in the shown main window, against
//   a shown QTableWidget getting the same 900 strings; both until the event
//   queue is empty (the table is repainted).
// export: writeProgramSet(true) into the export folder, writeProgramArchive()
//   and putting the archive into a target folder as the program does, against
//   writing the same 300 files' bytes with plain writes, GNU tar and cp.
// import: extractArchive() of a 300-program archive, readProgramSet() and
//   compactLoadedPrograms(), against tar -xf of the same archive and reading
//   every extracted file once.
// padded-memory: whole processes (bench_read_ours, bench_read_peer) reading a
//   set of 300 program files, each within the size bound but padded, half
//   with 40,000 attributes and half with 16,000 empty elements; peak resident
//   memory of readProgramFiles() holding its results, against reading each
//   file once with QFile; each process reports its own peak (VmHWM), since
//   the kernel's accounting of a spawned child starts from the parent's.
#include "app/mainwindow.h"
#include "app/t47progs.h"
#include "programs/programfile.h"
#include "transfer/archive.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <vector>

extern char **environ;

namespace {

struct Row {
    const char *name;
    double target;
    const char *unit;
};

const Row Rows[] = {
    {"startup", 1.2, "ms"},
    {"startup-memory", 1.2, "MiB"},
    {"export", 1.5, "ms"},
    {"import", 2.0, "ms"},
    {"refill", 1.2, "ms"},
    {"padded-memory", 1.5, "MiB"},
};

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double nowMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct ProcessResult {
    double ms = 0;
    double maxRssMiB = 0;
};

// Runs a program to its end (found on PATH when it has no slash); wall time
// and the child's peak resident memory. Exits the benchmark when it fails.
ProcessResult runProcess(const QString &program, const QStringList &arguments = {})
{
    std::vector<QByteArray> args{program.toLocal8Bit()};
    for (const QString &a : arguments)
        args.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const QByteArray &path = args.front();
    const double start = nowMs();
    pid_t pid = 0;
    if (posix_spawnp(&pid, path.constData(), nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "t47bench: cannot start %s\n", path.constData());
        std::exit(2);
    }
    int status = 0;
    rusage usage {};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::perror("wait4");
            std::exit(2);
        }
    }
    ProcessResult result;
    result.ms = nowMs() - start;
    result.maxRssMiB = usage.ru_maxrss / 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "t47bench: %s failed (status %d)\n", path.constData(), status);
        std::exit(2);
    }
    return result;
}

// Alternates `ours` and `peer` for `runs` rounds; each returns one sample.
void alternate(int runs, const std::function<double()> &ours, const std::function<double()> &peer,
               std::vector<double> &oursSamples, std::vector<double> &peerSamples)
{
    for (int i = 0; i < runs; ++i) {
        if (i % 2 == 0) {
            oursSamples.push_back(ours());
            peerSamples.push_back(peer());
        } else {
            peerSamples.push_back(peer());
            oursSamples.push_back(ours());
        }
    }
}

struct Results {
    std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> samples;
};

void report(const Results &results)
{
    for (const Row &row : Rows) {
        const auto it = results.samples.find(row.name);
        if (it == results.samples.end())
            continue;
        const double ours = median(it->second.first);
        const double peer = median(it->second.second);
        std::fprintf(stderr, "%s: ours %.2f %s, peer %.2f %s (medians of %zu)\n", row.name, ours,
                     row.unit, peer, row.unit, it->second.first.size());
        std::printf("%s: %.2fx (target <= %.1fx)\n", row.name, peer > 0 ? ours / peer : 0.0,
                    row.target);
    }
    std::fflush(stdout);
}

void fillEditingList(T47progs &window);

void benchStartup(int runs, const QString &binDir, Results &results)
{
    const QString ours = binDir + QStringLiteral("/bench_start_ours");
    const QString peer = binDir + QStringLiteral("/bench_start_peer");
    // The first start sets up the per-user folder; it and one start of the
    // peer warm the caches and are not counted.
    runProcess(ours);
    runProcess(peer);
    std::vector<ProcessResult> o, p;
    std::vector<double> oMs, pMs;
    alternate(
        runs,
        [&] { o.push_back(runProcess(ours)); return o.back().ms; },
        [&] { p.push_back(runProcess(peer)); return p.back().ms; },
        oMs, pMs);
    results.samples["startup"] = {oMs, pMs};
    std::vector<double> oMem, pMem;
    for (const ProcessResult &r : o)
        oMem.push_back(r.maxRssMiB);
    for (const ProcessResult &r : p)
        pMem.push_back(r.maxRssMiB);
    results.samples["startup-memory"] = {oMem, pMem};
}

void benchRefill(int runs, T47progs &window, Results &results)
{
    fillEditingList(window);
    window.fillEditTable();
    QApplication::processEvents();

    // The same 900 strings as the editing table shows them.
    QStringList texts;
    for (int r = 0; r < window.editCount; ++r) {
        for (int c = 0; c < 3; ++c) {
            const QTableWidgetItem *item = window.editTable->item(r, c);
            texts << (item ? item->text() : QString());
        }
    }
    QTableWidget peerTable(0, 3);
    peerTable.setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Material"),
                                         QStringLiteral("Name")});
    peerTable.verticalHeader()->hide();
    peerTable.resize(window.editTable->size());
    peerTable.show();
    auto fillPeer = [&] {
        peerTable.setRowCount(MaxEditPrograms);
        for (int r = 0; r < MaxEditPrograms; ++r) {
            for (int c = 0; c < 3; ++c)
                peerTable.setItem(r, c, new QTableWidgetItem(texts[r * 3 + c]));
        }
    };
    fillPeer();
    QApplication::processEvents();

    std::vector<double> o, p;
    alternate(
        runs,
        [&] {
            QElapsedTimer t;
            t.start();
            window.fillEditTable();
            QApplication::processEvents();
            return t.nsecsElapsed() / 1e6;
        },
        [&] {
            QElapsedTimer t;
            t.start();
            fillPeer();
            QApplication::processEvents();
            return t.nsecsElapsed() / 1e6;
        },
        o, p);
    results.samples["refill"] = {o, p};
}

// The 300 programs of the editing list: the start-up set over and over.
void fillEditingList(T47progs &window)
{
    for (int i = 0; i < MaxEditPrograms; ++i)
        window.editPrograms[i] = window.loadedPrograms[i % std::max(1, window.loadedCount)];
    window.editCount = MaxEditPrograms;
}

void removeFiles(const QString &folder)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files))
        QFile::remove(dir.filePath(name));
}

bool writePlain(const QString &path, const QByteArray &bytes)
{
    std::FILE *f = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f) == size_t(bytes.size());
    return std::fclose(f) == 0 && ok;
}

QByteArray readPlain(const QString &path)
{
    QByteArray bytes;
    std::FILE *f = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!f)
        return bytes;
    char buffer[8192];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.append(buffer, int(n));
    std::fclose(f);
    return bytes;
}

QStringList programFileNames()
{
    QStringList names;
    for (int k = 1; k <= MaxEditPrograms; ++k)
        names << programFileName(k);
    return names;
}

void benchExport(int runs, T47progs &window, const QString &scratch, Results &results)
{
    fillEditingList(window);
    const QString ourTarget = scratch + QStringLiteral("/export-ours");
    const QString peerFolder = scratch + QStringLiteral("/export-peer/files");
    const QString peerArchive = scratch + QStringLiteral("/export-peer/programs.qpk");
    const QString peerTarget = scratch + QStringLiteral("/export-peer-target");
    for (const QString &f : {ourTarget, peerFolder, peerTarget})
        QDir().mkpath(f);
    QDir().mkpath(window.exportDir.path());

    // The peer writes the bytes that ours writes.
    std::vector<QByteArray> bytes;
    for (int k = 0; k < MaxEditPrograms; ++k)
        bytes.push_back(programFileBytes(window.editPrograms[k]));
    const QStringList names = programFileNames();
    QStringList tarArguments{QStringLiteral("--format=gnu"), QStringLiteral("-cf"), peerArchive,
                             QStringLiteral("-C"), peerFolder};
    tarArguments += names;

    auto ours = [&] {
        removeFiles(window.exportDir.path());
        removeFiles(ourTarget);
        const double start = nowMs();
        bool ok = window.writeProgramSet(true, window.exportDir.path());
        QDir::setCurrent(window.exportDir.absolutePath());
        ok = window.writeProgramArchive() && ok;
        QDir::setCurrent(window.startDir.absolutePath());
        ok = window.placeWorkArchive(ourTarget, false) && ok;
        const double ms = nowMs() - start;
        if (!ok) {
            std::fprintf(stderr, "t47bench: export failed\n");
            std::exit(2);
        }
        return ms;
    };
    auto peer = [&] {
        removeFiles(peerFolder);
        removeFiles(peerTarget);
        QFile::remove(peerArchive);
        const double start = nowMs();
        for (int k = 0; k < MaxEditPrograms; ++k) {
            if (!writePlain(peerFolder + QLatin1Char('/') + names[k], bytes[size_t(k)])) {
                std::fprintf(stderr, "t47bench: peer write failed\n");
                std::exit(2);
            }
        }
        runProcess(QStringLiteral("tar"), tarArguments);
        runProcess(QStringLiteral("cp"), {peerArchive, peerTarget + QStringLiteral("/")});
        return nowMs() - start;
    };
    ours();
    peer();
    std::vector<double> o, p;
    alternate(runs, ours, peer, o, p);
    results.samples["export"] = {o, p};
}

void benchImport(int runs, T47progs &window, const QString &scratch, Results &results)
{
    // A 300-program archive as an export makes it.
    fillEditingList(window);
    QDir().mkpath(window.exportDir.path());
    removeFiles(window.exportDir.path());
    const QString source = scratch + QStringLiteral("/import-source");
    QDir().mkpath(source);
    bool made = window.writeProgramSet(true, window.exportDir.path());
    QDir::setCurrent(window.exportDir.absolutePath());
    made = window.writeProgramArchive() && made;
    QDir::setCurrent(window.startDir.absolutePath());
    made = window.placeWorkArchive(source, false) && made;
    const QString archive = source + QStringLiteral("/programs.qpk");
    if (!made || !QFile::exists(archive)) {
        std::fprintf(stderr, "t47bench: no archive to import\n");
        std::exit(2);
    }
    const QString ourFolder = window.importDir.path();
    const QString peerFolder = scratch + QStringLiteral("/import-peer");
    QDir().mkpath(ourFolder);
    QDir().mkpath(peerFolder);
    const QStringList names = programFileNames();

    auto ours = [&] {
        removeFiles(ourFolder);
        const double start = nowMs();
        QDir::setCurrent(ourFolder);
        const bool ok = window.extractArchive(QFile::encodeName(archive).constData()).succeeded();
        QDir::setCurrent(window.startDir.absolutePath());
        window.readProgramSet(ourFolder);
        window.compactLoadedPrograms();
        const double ms = nowMs() - start;
        if (!ok || window.loadedCount != MaxEditPrograms) {
            std::fprintf(stderr, "t47bench: import failed (%d programs)\n", window.loadedCount);
            std::exit(2);
        }
        return ms;
    };
    auto peer = [&] {
        removeFiles(peerFolder);
        const double start = nowMs();
        runProcess(QStringLiteral("tar"), {QStringLiteral("-xf"), archive, QStringLiteral("-C"), peerFolder});
        qint64 total = 0;
        for (const QString &name : names)
            total += readPlain(peerFolder + QLatin1Char('/') + name).size();
        const double ms = nowMs() - start;
        if (total == 0) {
            std::fprintf(stderr, "t47bench: peer import read nothing\n");
            std::exit(2);
        }
        return ms;
    };
    ours();
    peer();
    std::vector<double> o, p;
    alternate(runs, ours, peer, o, p);
    results.samples["import"] = {o, p};
}

// A set of 300 program files as a hostile archive brings them: each a real
// program within MaxProgramFileSize, padded with 40,000 attributes (odd
// numbers) or 16,000 empty elements (even numbers).
QString writePaddedSet(const QString &scratch, const Program &program)
{
    const QString folder = scratch + QStringLiteral("/padded");
    QDir().mkpath(folder);
    const QByteArray valid = programFileBytes(program);
    QByteArray attributes;
    for (int i = 0; i < 40000; ++i)
        attributes += " a=\"\"";
    QByteArray elements;
    for (int i = 0; i < 16000; ++i)
        elements += "<a/>";
    QByteArray wide = valid;
    wide.replace("<Cooling", "<Cooling" + attributes);
    QByteArray many = valid;
    many.replace("</CProgram>", elements + "</CProgram>");
    if (wide.size() > MaxProgramFileSize || many.size() > MaxProgramFileSize) {
        std::fprintf(stderr, "t47bench: padded files beyond the size bound\n");
        std::exit(2);
    }
    for (int k = 1; k <= MaxEditPrograms; ++k) {
        if (!writePlain(folder + QLatin1Char('/') + programFileName(k), k % 2 ? wide : many)) {
            std::fprintf(stderr, "t47bench: cannot write the padded set\n");
            std::exit(2);
        }
    }
    return folder;
}

// Runs a reader of the padded set; the peak resident memory it reports.
double readerPeakMiB(const QString &program, const QString &folder)
{
    const QString peakFile = folder + QStringLiteral(".peak");
    QFile::remove(peakFile);
    runProcess(program, {folder, peakFile});
    bool ok = false;
    const double kib = readPlain(peakFile).trimmed().toDouble(&ok);
    if (!ok) {
        std::fprintf(stderr, "t47bench: %s reported no peak memory\n", qPrintable(program));
        std::exit(2);
    }
    return kib / 1024.0;
}

void benchPaddedMemory(int runs, const QString &binDir, const QString &folder, Results &results)
{
    const QString ours = binDir + QStringLiteral("/bench_read_ours");
    const QString peer = binDir + QStringLiteral("/bench_read_peer");
    readerPeakMiB(ours, folder);
    readerPeakMiB(peer, folder);
    std::vector<double> o, p;
    alternate(
        runs, [&] { return readerPeakMiB(ours, folder); }, [&] { return readerPeakMiB(peer, folder); }, o, p);
    results.samples["padded-memory"] = {o, p};
}

bool wanted(const QStringList &names, const char *name)
{
    if (names.isEmpty())
        return true;
    for (const QString &n : names) {
        if (QString::fromLatin1(name).startsWith(n))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "t47bench: no temporary folder\n");
        return 2;
    }
    const QString home = scratch.path() + QStringLiteral("/home");
    QDir().mkpath(home);
    qputenv("HOME", home.toLocal8Bit());
    const QString runtime = scratch.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    // The start folder of the program: the build folder beside its data/.
    if (!QDir::setCurrent(QStringLiteral(T47_BENCH_START_DIR))) {
        std::fprintf(stderr, "t47bench: no start folder %s\n", T47_BENCH_START_DIR);
        return 2;
    }

    QApplication app(argc, argv);
    int runs = 21;
    QStringList names;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else
            names << args[i];
    }
    const QString binDir = QCoreApplication::applicationDirPath();

    Results results;
    if (wanted(names, "startup"))
        benchStartup(runs, binDir, results);

    if (wanted(names, "export") || wanted(names, "import") || wanted(names, "refill")
        || wanted(names, "padded")) {
        const std::unique_ptr<T47progs> window = showMainWindow();
        QApplication::processEvents();
        // The refill first: the import replaces the loaded list.
        if (wanted(names, "refill"))
            benchRefill(std::max(runs, 31), *window, results);
        if (wanted(names, "export"))
            benchExport(runs, *window, scratch.path(), results);
        if (wanted(names, "import"))
            benchImport(runs, *window, scratch.path(), results);
        if (wanted(names, "padded"))
            benchPaddedMemory(runs, binDir, writePaddedSet(scratch.path(), window->templateProgram), results);
    }

    report(results);
    return 0;
}
