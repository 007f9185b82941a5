/*
 * Shared helpers for tests that need no window. TestFolders points HOME and the working folder at
 * fresh temporary folders while it lives and restores both afterwards; copyBuiltData and
 * builtDataDir give each test its own copy of the built data. UnprivilegedChild copies an
 * executable and the data into a temporary folder that user 65534 can reach, then reruns the
 * current test through setpriv and reads its outcome from QTest's printed totals. The tar helpers
 * write archives in memory with libarchive and walk their 512-byte headers. FakeStick installs a
 * volume lister that reports one removable drive until pull() clears the shared flag the lister
 * reads.
 */
#include "testbase.h"

#include "programs/programfile.h"
#include "transfer/drives.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <archive.h>
#include <archive_entry.h>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#ifndef T47_BUILD_DATA_DIR
#error "T47_BUILD_DATA_DIR must name the built data folder"
#endif

// Set in a child's environment by UnprivilegedChild, so that builtDataDir() in the child points at
// the copy inside the child's temporary folder.
const char DataDirVariable[] = "T47_TEST_DATA_DIR";

QString builtDataDir()
{
    // The variable overrides the compiled-in path whenever it is set, even when its value is
    // empty.
    if (qEnvironmentVariableIsSet(DataDirVariable))
        return qEnvironmentVariable(DataDirVariable);
    return QStringLiteral(T47_BUILD_DATA_DIR);
}

void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The iterator returns paths that begin with `from` as passed, so cutting that length
        // leaves the relative part. QFile::copy does not overwrite, so files already at the target
        // stay as they are.
        const QString target = to + path.mid(from.size());
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(path, target);
    }
}

TestFolders::TestFolders(Content content)
{
    // The QTemporaryDir member already exists when the body runs, so home and start can be created
    // inside it right away.
    oldHome = qgetenv("HOME");
    oldCwd = QDir::currentPath();
    QDir(dir.path()).mkpath(QStringLiteral("home"));
    QDir(dir.path()).mkpath(QStringLiteral("start"));
    qputenv("HOME", home().toLocal8Bit());
    if (content == WithData)
        copyBuiltData(start() + QStringLiteral("/data"));
    // The working folder changes last, after the data copy, so relative paths in the test resolve
    // against start.
    QDir::setCurrent(start());
}

void copyBuiltData(const QString &dataFolder)
{
    const QString data = builtDataDir();
    QDir().mkpath(dataFolder);
    // Only the template, programs and lang are copied; nothing else in the built folder is copied.
    QFile::copy(data + QStringLiteral("/empty.xml"), dataFolder + QStringLiteral("/empty.xml"));
    copyTree(data + QStringLiteral("/programs"), dataFolder + QStringLiteral("/programs"));
    copyTree(data + QStringLiteral("/lang"), dataFolder + QStringLiteral("/lang"));
}

namespace {

// setpriv options for user and group 65534 with no supplementary groups. The probe and wrapper()
// both use them, so both run as the same identity.
const char *const NobodyOptions[] = {"--reuid=65534", "--regid=65534", "--clear-groups"};
// Two minutes for the child test before it is killed.
const int ChildTestTimeLimitMs = 120000;

} // namespace

void openToAllUsers(const QString &root)
{
    // Files get 0644 and folders 0755. The root is set last because the iterator lists only what
    // is inside it.
    const auto fileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                          | QFileDevice::ReadOther;
    const auto folderMode = fileMode | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                            | QFileDevice::ExeOther;
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile::setPermissions(path, it.fileInfo().isDir() ? folderMode : fileMode);
    }
    QFile::setPermissions(root, folderMode);
}

UnprivilegedChild::UnprivilegedChild(const QString &program)
{
    const QString original = program.isEmpty() ? QCoreApplication::applicationFilePath() : program;
    // The checks run in order, and the first failing one sets reason and returns, leaving the
    // object unusable. Only root can switch to another user with setpriv.
    if (::geteuid() != 0) {
        reason = QStringLiteral("only root can run a test as another user");
        return;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) {
        reason = QStringLiteral("setpriv is not installed: permissions cannot be tested as root");
        return;
    }
    if (!dir.isValid()) {
        reason = QStringLiteral("no temporary folder for a copy of the test");
        return;
    }
    // copy is set before the remaining steps, which may still fail; unusable() tells whether the
    // copy can be run.
    copy = dir.path() + QLatin1Char('/') + QFileInfo(original).fileName();
    copyBuiltData(dir.path() + QStringLiteral("/data"));
    // The child writes temporary files into dir/tmp and reads data from dir/data, both inside the
    // folder that the probe below checks.
    environment << QStringLiteral("TMPDIR=") + dir.path() + QStringLiteral("/tmp")
                << QLatin1String(DataDirVariable) + QLatin1Char('=') + dir.path() + QStringLiteral("/data");
    // A sanitizer's suppressions file named in the checkout: the child reads a copy.
    const QString suppressions = QStringLiteral("suppressions=");
    // A suppressions= entry may name a file in a folder the child cannot enter. It is copied to
    // <dir>/<VARIABLE>.supp and the variable is passed again with that path. Variables without
    // such an entry reach the child unchanged through env.
    for (const char *variable : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        QStringList options = qEnvironmentVariable(variable).split(QLatin1Char(':'), Qt::SkipEmptyParts);
        for (QString &option : options) {
            if (!option.startsWith(suppressions))
                continue;
            const QString file = dir.path() + QLatin1Char('/') + QLatin1String(variable) + QStringLiteral(".supp");
            QFile::copy(option.mid(suppressions.size()), file);
            option = suppressions + file;
            environment << QLatin1String(variable) + QLatin1Char('=') + options.join(QLatin1Char(':'));
        }
    }
    // tmp is made here, before openToAllUsers, so that pass covers it. Its sticky, world-writable
    // mode is set afterwards because openToAllUsers sets folders to 0755.
    const bool copied = QFile::copy(original, copy)
                        && QDir().mkdir(dir.path() + QStringLiteral("/tmp"));
    openToAllUsers(dir.path());
    // openToAllUsers leaves files without execute bits, so the copy gets them back.
    QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner
                                    | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    // Everyone may write the child's temporary folder, as /tmp.
    const bool writable = ::chmod(QFile::encodeName(dir.path() + QStringLiteral("/tmp")).constData(),
                                  S_ISVTX | S_IRWXU | S_IRWXG | S_IRWXO)
                          == 0;
    // Run as the unprivileged user, checks that the copy is executable and the template is
    // readable. A failure means some folder above dir is closed to that user.
    QStringList probe;
    for (const char *option : NobodyOptions)
        probe << QLatin1String(option);
    probe << QStringLiteral("test") << QStringLiteral("-x") << copy << QStringLiteral("-a")
          << QStringLiteral("-r") << dir.path() + QStringLiteral("/data/empty.xml");
    if (!copied || !writable)
        reason = QStringLiteral("the test could not be copied into %1").arg(dir.path());
    else if (QProcess::execute(QStringLiteral("setpriv"), probe) != 0)
        reason = QStringLiteral("the unprivileged user cannot reach the copy of the test in %1: "
                                "every folder above it must be open to all users (set TMPDIR)")
                     .arg(dir.path());
}

QStringList UnprivilegedChild::wrapper() const
{
    QStringList command{QStringLiteral("setpriv")};
    for (const char *option : NobodyOptions)
        command << QLatin1String(option);
    // env adds the NAME=value arguments to the inherited environment and then runs the command
    // that follows them.
    return command << QStringLiteral("env") << environment;
}

QStringList UnprivilegedChild::command(const QStringList &arguments) const
{
    return wrapper() + QStringList{copy} + arguments;
}

UnprivilegedChild::Outcome UnprivilegedChild::runCurrentTest(QByteArray *output) const
{
    // QTest runs a single data row when it is given function:tag.
    QString function = QLatin1String(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        function += QLatin1Char(':') + QLatin1String(QTest::currentDataTag());
    const QStringList arguments = command({function});
    QProcess child;
    // stderr is merged into stdout, so failure text and totals end up in one output for QVERIFY2.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(arguments.first(), arguments.mid(1));
    const bool finished = child.waitForFinished(ChildTestTimeLimitMs);
    // After a timeout the child is killed and waited for again, so its output can still be read.
    if (!finished)
        child.kill();
    child.waitForFinished();
    *output = child.readAll();
    // A missing Totals line means the child stopped before QTest finished, as with a crash or
    // qFatal.
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0
        || !output->contains("Totals: "))
        return Failed;
    // Any skip in the child reports the whole run as skipped.
    if (output->contains("SKIP   : "))
        return Skipped;
    // Passed needs totals with no failure and no skip; the pattern matches the middle of QTest's
    // totals line.
    return output->contains(", 0 failed, 0 skipped, ") ? Passed : Failed;
}

TestFolders::~TestFolders()
{
    // The working folder leaves the temporary tree here, before the QTemporaryDir member is
    // destroyed after this body and removes that tree.
    QDir::setCurrent(oldCwd);
    qputenv("HOME", oldHome);
}

QString TestFolders::home() const { return dir.path() + QStringLiteral("/home"); }
QString TestFolders::start() const { return dir.path() + QStringLiteral("/start"); }
QString TestFolders::userData() const { return home() + QStringLiteral("/AppData/Local/t47tool_data"); }

void TestFolders::writeFile(const QString &path, const QByteArray &bytes) const
{
    // Relative paths go under start, not under the process's current working folder.
    const QString full = QFileInfo(path).isAbsolute() ? path : start() + QLatin1Char('/') + path;
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    // An existing file is truncated. A failed open or a short write ends the test program.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file %s", qPrintable(full));
}

QByteArray TestFolders::readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

Program templateCopy()
{
    Program p;
    // The template must exist in builtDataDir(); without it the test program stops.
    if (!readProgramFile(builtDataDir() + QStringLiteral("/empty.xml"), p))
        qFatal("built template cannot be read");
    return p;
}

Program namedProgram(const std::string &name, const std::string &material)
{
    Program p = templateCopy();
    putValue(p, progkey::DefaultName, name);
    putValue(p, progkey::MatName, material);
    // Each localized entry also gets `name`, so every language shows the same name.
    for (Program *entry : localizedEntries(p))
        setEntryName(*entry, name);
    return p;
}

QByteArray captureStdout(const std::function<void()> &run)
{
    QTemporaryFile file;
    if (!file.open())
        qFatal("no temporary file for standard output");
    // stdout is flushed before and after run(): first so earlier buffered output is not captured,
    // then so everything run() buffered reaches the file before fd 1 is restored. Only output
    // through file descriptor 1 is captured.
    std::fflush(stdout);
    const int saved = dup(fileno(stdout));
    dup2(file.handle(), fileno(stdout));
    run();
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);
    // fd 1 shared the file's offset, which is now at the end, so the file is rewound before
    // reading.
    file.seek(0);
    return file.readAll();
}

void writeTestFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

Program allPhasesOff(const std::string &name)
{
    Program p = namedProgram(name);
    // The six phase switches are turned off; every other setting of the template stays as it is.
    for (const char *key : {progkey::PreDryEnabled, progkey::Heat1Enabled, progkey::Vac1Enabled,
                            progkey::Heat2Enabled, progkey::Vac2Enabled, progkey::CoolingEnabled})
        putSwitch(p, key, false);
    return p;
}

QStringList transferLeftovers(const TestFolders &folders)
{
    QStringList found;
    // The work files a transfer makes under userData(); each one that still exists is reported.
    for (const char *name : {"export", "import", "programs.qpk"}) {
        if (QFileInfo::exists(folders.userData() + QLatin1Char('/') + QLatin1String(name)))
            found << QLatin1String(name);
    }
    return found;
}

// The header spells the regular-file type as a number so that it need not include libarchive; this
// keeps that number equal to AE_IFREG.
static_assert(AE_IFREG == 0100000, "TarMember's default type is a regular file");

namespace {

QByteArray writeTar(const QList<TarMember> &members, bool gzip, bool pax)
{
    // Room for every member's data, its headers (long names and links take
    // blocks of their own) and the end of the archive.
    qint64 room = 64 * 1024;
    // Example: one 1000-byte member named "a" adds 1000 + 1 + 0 + 2048 to the base 65536, giving
    // 68585 bytes. archive_write_open_memory writes only into this fixed buffer, and `used`
    // receives how much of it was filled.
    for (const TarMember &m : members)
        room += m.data.size() + m.name.size() + m.link.size() + 4 * 512;
    QByteArray buffer(int(room), '\0');
    size_t used = 0;
    struct archive *writer = archive_write_new();
    if (pax)
        archive_write_set_format_pax(writer);
    else
        archive_write_set_format_gnutar(writer);
    if (gzip)
        archive_write_add_filter_gzip(writer);
    archive_write_open_memory(writer, buffer.data(), static_cast<size_t>(buffer.size()), &used);
    for (const TarMember &m : members) {
        struct archive_entry *entry = archive_entry_new();
        archive_entry_set_pathname(entry, m.name.constData());
        archive_entry_set_filetype(entry, static_cast<unsigned>(m.type));
        archive_entry_set_perm(entry, 0644);
        // pax members get a fixed time with a 500-nanosecond part, which leads libarchive to write
        // an extended header for each member.
        if (pax)
            archive_entry_set_mtime(entry, 1700000000, 500);
        // A link target makes a symlink when the type says so, and a hard link otherwise.
        if (m.type == AE_IFLNK)
            archive_entry_set_symlink(entry, m.link.constData());
        else if (!m.link.isEmpty())
            archive_entry_set_hardlink(entry, m.link.constData());
        // declaredSize lets a header claim a size other than the data written. Non-regular members
        // always declare 0.
        archive_entry_set_size(entry, m.type == AE_IFREG ? (m.declaredSize >= 0 ? m.declaredSize : m.data.size()) : 0);
        archive_write_header(writer, entry);
        if (m.type == AE_IFREG && !m.data.isEmpty())
            archive_write_data(writer, m.data.constData(), static_cast<size_t>(m.data.size()));
        archive_entry_free(entry);
    }
    archive_write_close(writer);
    archive_write_free(writer);
    // Cuts the buffer down to the bytes that libarchive reported as written.
    buffer.truncate(static_cast<int>(used));
    return buffer;
}

QList<TarMember> regularMembers(const QList<QPair<QByteArray, QByteArray>> &files)
{
    QList<TarMember> members;
    for (const auto &f : files)
        members.append({f.first, AE_IFREG, f.second, {}, -1});
    return members;
}

} // namespace

QByteArray makeTar(const QList<TarMember> &members, bool gzip)
{
    return writeTar(members, gzip, false);
}

QByteArray tarOf(const QList<QPair<QByteArray, QByteArray>> &files, bool gzip)
{
    return writeTar(regularMembers(files), gzip, false);
}

QByteArray paxTarOf(const QList<QPair<QByteArray, QByteArray>> &files)
{
    return writeTar(regularMembers(files), false, true);
}

QList<qint64> tarHeaderOffsets(const QByteArray &archive)
{
    QList<qint64> headers;
    qint64 offset = 0;
    // The walk stops at the first all-zero block or when fewer than 512 bytes remain, so it
    // expects an uncompressed archive.
    while (offset + 512 <= archive.size() && archive.mid(int(offset), 512).count('\0') != 512) {
        headers.append(offset);
        // The size field: 12 octal digits at byte 124 of the header.
        QByteArray field = archive.mid(int(offset) + 124, 12);
        // The octal field may end in NULs or spaces; both are stripped before parsing.
        if (field.contains('\0'))
            field.truncate(field.indexOf('\0'));
        const qint64 size = field.trimmed().toLongLong(nullptr, 8);
        // Data is padded to whole blocks. A 700-byte member takes 1024 bytes, so the next header
        // starts 1536 bytes after this one.
        offset += 512 + (size + 511) / 512 * 512;
    }
    // The last entry is where the walk stopped: the end marker, or the archive's end when there is
    // none.
    headers.append(offset);
    return headers;
}

qint64 tarEndMarkerOffset(const QByteArray &archive)
{
    return tarHeaderOffsets(archive).last();
}

FakeStick::FakeStick(const QString &label, const QString &folder)
    : root(folder.isEmpty() ? dir.path() + QLatin1Char('/') + label : folder)
{
    QDir().mkpath(root);
    VolumeInfo volume;
    volume.rootPath = root;
    volume.label = label;
    volume.valid = volume.ready = volume.removable = true;
    volume.readOnly = false;
    // The lister holds its own share of the flag, so pull() on this object changes what every
    // later scan returns.
    const std::shared_ptr<bool> mounted = present;
    setVolumeLister([volume, mounted] { return *mounted ? QList<VolumeInfo>{volume} : QList<VolumeInfo>{}; });
}

FakeStick::~FakeStick()
{
    // Replaces the fake lister with a default-constructed one, so the lambda that reports this
    // stick is dropped with the object.
    setVolumeLister(VolumeLister());
}

QString FakeStick::folder() const
{
    return root + QStringLiteral("/programs");
}

QString FakeStick::archive() const
{
    return folder() + QStringLiteral("/programs.qpk");
}

void FakeStick::put(const QString &name, const QByteArray &bytes) const
{
    writeTestFile(folder() + QLatin1Char('/') + name, bytes);
}

QStringList FakeStick::files() const
{
    // Hidden files are listed too, sorted by name; folders are left out.
    return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
