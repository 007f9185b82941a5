// The transfer archive and the drive scan, without a window: archives written
// by the packer checked member by member with libarchive's reader, hostile
// archives made here fed to the extractor, and the drive filter.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>
#include <unistd.h>

#include "testbase.h"
#include "programs/programfile.h"
#include "transfer/archive.h"
#include "transfer/drives.h"
#include "transfer/transferfolders.h"
#include "app/diagnostics.h"

namespace {

// One tar member as libarchive reads it: type and perm hold the AE_IF* file type and the
// permission bits, mtime is in seconds, size comes from the header and data holds the bytes
// actually read.
struct ReadMember
{
    QString name;
    int type;
    int perm;
    qint64 mtime;
    qint64 size;
    QByteArray data;
};

// Reads every member with a reader that accepts all formats and filters, so a test can check which
// format and filter the packer used. A file that cannot be opened gives an empty list and leaves
// *format and *filter unchanged. A read error ends the list at the last header read.
QList<ReadMember> readTar(const QString &path, int *format = nullptr, int *filter = nullptr)
{
    QList<ReadMember> members;
    struct archive *reader = archive_read_new();
    archive_read_support_format_all(reader);
    archive_read_support_filter_all(reader);
    // 10240 is the block size asked of the reader, one tar record.
    if (archive_read_open_filename(reader, QFile::encodeName(path).constData(), 10240) == ARCHIVE_OK) {
        struct archive_entry *entry = nullptr;
        while (archive_read_next_header(reader, &entry) == ARCHIVE_OK) {
            ReadMember m{QString::fromUtf8(archive_entry_pathname(entry)), int(archive_entry_filetype(entry)),
                         int(archive_entry_perm(entry)), qint64(archive_entry_mtime(entry)),
                         qint64(archive_entry_size(entry)), QByteArray()};
            char block[4096];
            la_ssize_t got;
            // archive_read_data returns 0 at the member's end and a negative code on error; both
            // end the loop, so a damaged member keeps the bytes read so far.
            while ((got = archive_read_data(reader, block, sizeof block)) > 0)
                m.data.append(block, int(got));
            members.append(m);
            if (format)
                *format = archive_format(reader);
        }
        if (filter)
            *filter = archive_filter_code(reader, 0);
    }
    archive_read_free(reader);
    return members;
}

// Every path below `root`, relative to it, sorted; links are listed, not followed.
QStringList treeOf(const QString &root)
{
    QStringList paths;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next().mid(root.size() + 1);
    paths.sort();
    return paths;
}

// A small program file with CR LF line ends, so any change to line ends shows up as changed bytes.
const QByteArray crlfProgram = "<CProgram>\r\n  <Identification Name=\"A\"/>\r\n</CProgram>\r\n";

// A path outside every test folder; the absolute-path row names it as a member, and the test
// checks that the file never appears.
QString outsidePath()
{
    return QDir::tempPath() + QStringLiteral("/t47-absolute-member.txt");
}

} // namespace

class ArchiveTest : public QObject
{
    Q_OBJECT

private slots:
    void packedMembersAreExact();
    void packingReplacesAndReportsFailure();
    void packingReplacesWhatStandsThere_data();
    void packingReplacesWhatStandsThere();
    void hostileArchives_data();
    void hostileArchives();
    void archivesOfOtherTools_data();
    void archivesOfOtherTools();
    void extractionReplacesExistingFile();
    void atomicCopy();
    void driveFilter();
    void removableBlockDevices_data();
    void removableBlockDevices();
    void filesRemovedBesideThePlacedArchive_data();
    void filesRemovedBesideThePlacedArchive();
    void oneTransferAtATime();
    void diagnosticLinesEnd();
};

void ArchiveTest::packedMembersAreExact()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/export");
    QDir().mkpath(folder + QStringLiteral("/sub"));
    // The four files cover CR LF line ends, a NUL byte inside the data, an empty file and one
    // spanning many 512-byte tar blocks and several 4096-byte reads in readTar.
    const QMap<QString, QByteArray> files = {{"b.xml", crlfProgram},
                                             {"A.xml", QByteArray("x\r\ny\0z", 6)},
                                             {"c.xml", QByteArray()},
                                             {"pro_010.xml", QByteArray(20000, 'p')}};
    for (auto it = files.begin(); it != files.end(); ++it) {
        QFile f(folder + QLatin1Char('/') + it.key());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(it.value());
    }
    // A file in a subfolder and a hidden file are made to show that neither is packed: only the
    // four visible top-level files are expected.
    QFile(folder + QStringLiteral("/sub/inner.xml")).open(QIODevice::WriteOnly);
    QFile(folder + QStringLiteral("/.hidden")).open(QIODevice::WriteOnly);

    const QString archivePath = dir.path() + QStringLiteral("/programs.qpk");
    QVERIFY(packFolder(folder, archivePath));
    int format = 0, filter = -1;
    const QList<ReadMember> members = readTar(archivePath, &format, &filter);
    // The packer must write an uncompressed GNU tar.
    QCOMPARE(format, int(ARCHIVE_FORMAT_TAR_GNUTAR));
    QCOMPARE(filter, int(ARCHIVE_FILTER_NONE));
    QStringList names;
    for (const ReadMember &m : members) {
        names << m.name;
        QCOMPARE(m.type, int(AE_IFREG));
        // Every member must be a regular file with mode 0644 and time 0, whatever the files on
        // disk have.
        QCOMPARE(m.perm, 0644);
        QCOMPARE(m.mtime, qint64(0));
        QCOMPARE(m.size, qint64(files.value(m.name).size()));
        QCOMPARE(m.data, files.value(m.name));
    }
    // The test requires this order, the byte order of the names, in which "A.xml" comes before
    // "b.xml".
    QCOMPARE(names, (QStringList{"A.xml", "b.xml", "c.xml", "pro_010.xml"}));

    // An empty folder gives an archive without members.
    const QString empty = dir.path() + QStringLiteral("/empty");
    QDir().mkpath(empty);
    QVERIFY(packFolder(empty, archivePath));
    QVERIFY(QFile::exists(archivePath));
    // An empty folder still gives an archive file, and reading it gives no members.
    QVERIFY(readTar(archivePath).isEmpty());
}

void ArchiveTest::packingReplacesAndReportsFailure()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/export");
    QDir().mkpath(folder);
    QFile f(folder + QStringLiteral("/pro_001.xml"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(crlfProgram);
    f.close();
    const QString archivePath = dir.path() + QStringLiteral("/programs.qpk");
    QFile old(archivePath);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The old file of 100000 bytes is larger than the new archive, so the size check shows it was
    // replaced and not written over with its old tail left behind.
    old.write(QByteArray(100000, 'o'));
    old.close();

    QVERIFY(packFolder(folder, archivePath));
    QCOMPARE(readTar(archivePath).size(), 1);
    QVERIFY(QFileInfo(archivePath).size() < 100000);

    // A target in a folder that does not exist must give false.
    QVERIFY(!packFolder(folder, dir.path() + QStringLiteral("/missing/programs.qpk")));
}

// The archive is made anew: nothing is written through a link, and a FIFO
// in its place does not block.
void ArchiveTest::packingReplacesWhatStandsThere_data()
{
    QTest::addColumn<QString>("thing");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a file elsewhere") << "link";
    QTest::newRow("dangling link") << "dangling";
}

void ArchiveTest::packingReplacesWhatStandsThere()
{
    QFETCH(QString, thing);
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/export");
    writeTestFile(folder + QStringLiteral("/pro_001.xml"), crlfProgram);
    const QString elsewhere = dir.path() + QStringLiteral("/letter.txt");
    writeTestFile(elsewhere, "the user's letter");
    const QString archivePath = dir.path() + QStringLiteral("/programs.qpk");
    if (thing == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(archivePath).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(thing == QLatin1String("link") ? elsewhere : dir.path() + QStringLiteral("/none"),
                            archivePath));

    QVERIFY(packFolder(folder, archivePath));
    const QFileInfo archive(archivePath);
    // The result must be a regular file in place of the link or pipe.
    QVERIFY(archive.isFile() && !archive.isSymLink());
    QCOMPARE(readTar(archivePath).size(), 1);
    // The link's target keeps its text, so nothing was written through the link.
    QCOMPARE(TestFolders::readFile(elsewhere), QByteArray("the user's letter"));
    QVERIFY(!QFileInfo::exists(dir.path() + QStringLiteral("/none")));
}

void ArchiveTest::hostileArchives_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expectedTree");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QByteArray>("expectedOutput");

    // Most rows carry this one valid member after the bad ones, so each row also checks that
    // extraction goes on past a bad member.
    const TarMember good{"pro_001.xml", AE_IFREG, crlfProgram, {}, -1};
    const QByteArray plain = makeTar({good, {"pro_002.xml", AE_IFREG, "two", {}, -1}});

    // Each row gives the archive bytes, the paths expected under the import folder afterwards,
    // whether extraction counts as complete, and text the captured output must contain; an empty
    // piece of text matches any output.
    QTest::newRow("absolute path") << makeTar({{outsidePath().toUtf8(), AE_IFREG, "x", {}, -1}, good})
                                   << QStringList{"pro_001.xml"} << true
                                   << QByteArray("ERROR: archive_write_header() \n");
    QTest::newRow("dot-dot path") << makeTar({{"../outside.txt", AE_IFREG, "x", {}, -1},
                                              {"sub/../../outside2.txt", AE_IFREG, "x", {}, -1}, good})
                                  << QStringList{"pro_001.xml"} << true
                                  << QByteArray("ERROR: archive_write_header() \n");
    QTest::newRow("symlink out, then through it")
        << makeTar({{"link", AE_IFLNK, {}, "..", -1}, {"link/outside.txt", AE_IFREG, "x", {}, -1}, good})
        << QStringList{"pro_001.xml"} << true << QByteArray("no regular file: link");
    // Program files have plain names: no folder is made for a member.
    QTest::newRow("member 3000 folders deep")
        << makeTar({{QByteArray("d/").repeated(3000) + "x.xml", AE_IFREG, "x", {}, -1}, good})
        << QStringList{"pro_001.xml"} << true << QByteArray("skipped member inside a folder");
    QTest::newRow("leading ./") << makeTar({{"./pro_001.xml", AE_IFREG, crlfProgram, {}, -1}})
                                << QStringList{"pro_001.xml"} << true << QByteArray();
    QTest::newRow("member larger than a program file")
        << makeTar({{"pro_002.xml", AE_IFREG, QByteArray(MaxProgramFileSize + 1, 'x'), {}, -1}, good})
        << QStringList{"pro_001.xml"} << true << QByteArray("skipped member larger than a program file: pro_002.xml");
    QList<TarMember> tooMany;
    QStringList firstNames;
    // The loop runs MaxArchiveMembers + 1 times, so the archive holds one member too many, and
    // only the first MaxArchiveMembers names are expected on disk; names are zero-padded to four
    // digits, e.g. i = 7 gives m0007.
    for (int i = 0; i <= MaxArchiveMembers; ++i) {
        const QString name = QStringLiteral("m%1").arg(i, 4, 10, QLatin1Char('0'));
        tooMany.append({name.toUtf8(), AE_IFREG, "m", {}, -1});
        if (i < MaxArchiveMembers)
            firstNames << name;
    }
    QTest::newRow("more members than a set can have")
        << makeTar(tooMany) << firstNames << false << QByteArray("more than 1024 members");
    QTest::newRow("hard link to outside")
        << makeTar({{"pro_002.xml", AE_IFREG, {}, "../victim.txt", -1}, good}) << QStringList{"pro_001.xml"}
        << true << QByteArray("no regular file: pro_002.xml");
    // A FIFO member is not made, and the message names it.
    QTest::newRow("fifo") << makeTar({{"pro_002.xml", AE_IFIFO, {}, {}, -1}, good}) << QStringList{"pro_001.xml"}
                          << true << QByteArray("no regular file: pro_002.xml");
    // A gzip-compressed tar is not unpacked: nothing is written and the result is not complete.
    QTest::newRow("gzip-compressed tar") << makeTar({good}, true) << QStringList{} << false << QByteArray();
    // Bytes that are no tar at all: 40 copies of one line of XML.
    QTest::newRow("no archive") << QByteArray("<CProgram>not a tar</CProgram>\r\n").repeated(40) << QStringList{}
                                << false << QByteArray();
    QTest::newRow("empty file") << QByteArray() << QStringList{} << false << QByteArray();
    // With one 512-byte header and one 512-byte data block for each short member, 1200 bytes keep
    // the first member whole and stop inside the second member's header.
    QTest::newRow("truncated") << plain.left(1200) << QStringList{"pro_001.xml"} << false << QByteArray();
    // libarchive reads an archive that stops after a member as a whole one.
    QTest::newRow("end marker missing")
        << plain.left(int(tarEndMarkerOffset(plain))) << QStringList{"pro_001.xml", "pro_002.xml"} << false
        << QByteArray("ends without its end marker");
    QTest::newRow("one zero block of the end marker")
        << plain.left(int(tarEndMarkerOffset(plain)) + 512) << QStringList{"pro_001.xml", "pro_002.xml"} << false
        << QByteArray("ends without its end marker");
    // A copy that set the file's size first and stopped leaves zero bytes,
    // read as the end marker; a whole archive holds no more of them than fill
    // its last record of 10240 bytes.
    QTest::newRow("a record of zeros after the end marker")
        << plain + QByteArray(10240, '\0') << QStringList{"pro_001.xml", "pro_002.xml"} << false
        << QByteArray("goes on beyond the record of its end marker");
    const QByteArray single = makeTar({good});
    QTest::newRow("end marker kept, last record cut")
        << single.left(int(tarEndMarkerOffset(single)) + 1024) << QStringList{"pro_001.xml"} << true << QByteArray();
    // A name this file system cannot take is no program file's name.
    QTest::newRow("name too long for the file system")
        << makeTar({{QByteArray(300, 'n'), AE_IFREG, "x", {}, -1}, good}) << QStringList{"pro_001.xml"} << true
        << QByteArray("skipped member that cannot be written here");
    // The 300 trailing zero bytes must survive byte for byte; hostileArchives checks this row's
    // file content separately.
    QByteArray nulPadded = crlfProgram;
    nulPadded.append(QByteArray(300, '\0'));
    QTest::newRow("NUL bytes after the XML")
        << makeTar({{"pro_001.xml", AE_IFREG, nulPadded, {}, -1}}) << QStringList{"pro_001.xml"} << true
        << QByteArray();
    QList<TarMember> many;
    QStringList manyNames;
    // A larger set of valid members, named by programFileName(1) to programFileName(310), must be
    // unpacked whole.
    for (int i = 1; i <= 310; ++i) {
        many.append({programFileName(i).toUtf8(), AE_IFREG, crlfProgram, {}, -1});
        manyNames << programFileName(i);
    }
    QTest::newRow("310 members") << makeTar(many) << manyNames << true << QByteArray();
}

void ArchiveTest::hostileArchives()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expectedTree);
    QFETCH(bool, complete);
    QFETCH(QByteArray, expectedOutput);

    QTemporaryDir dir;
    const QString out = dir.path() + QStringLiteral("/a/import");
    QDir().mkpath(out);
    // The outside file is removed first, so the later check that it does not exist tests this run
    // only.
    QFile::remove(outsidePath());
    {
        QFile f(out + QStringLiteral("/programs.qpk"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const QString oldCwd = QDir::currentPath();
    // Extraction writes into the current folder, so the test switches to the import folder and
    // switches back right after the call, before any check can return early.
    QDir::setCurrent(out);
    ExtractResult result;
    // captureStdout collects what extraction prints, to be matched against expectedOutput.
    const QByteArray output = captureStdout([&] { result = extractIntoWorkingFolder("./programs.qpk"); });
    QDir::setCurrent(oldCwd);
    // The archive is removed before the tree is listed, so it is not among the expected paths.
    QFile::remove(out + QStringLiteral("/programs.qpk"));

    QCOMPARE(result.complete, complete);
    QVERIFY2(output.contains(expectedOutput), output.constData());
    // Nothing outside the import folder, no link or special file inside it.
    QStringList expected{"a", "a/import"};
    for (const QString &p : expectedTree)
        expected << QStringLiteral("a/import/") + p;
    expected.sort();
    QStringList got = treeOf(dir.path());
    QCOMPARE(got, expected);
    QVERIFY(!QFile::exists(outsidePath()));
    // Every entry left must be a plain file or folder; QDir::System makes links, FIFOs and devices
    // show up in the walk.
    QDirIterator it(out, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QVERIFY2(!info.isSymLink() && (info.isFile() || info.isDir()), qPrintable(info.filePath()));
    }
    // Only for the NUL row: the written file must keep the 300 trailing zero bytes.
    if (QTest::currentDataTag() == QByteArray("NUL bytes after the XML")) {
        QByteArray padded = crlfProgram;
        padded.append(QByteArray(300, '\0'));
        QCOMPARE(TestFolders::readFile(out + QStringLiteral("/pro_001.xml")), padded);
    }
    // For a complete run, the last expected file must start with the first 10 bytes of
    // crlfProgram, "<CProgram>", which tells it apart from the one-letter contents of the other
    // members.
    if (!expectedTree.isEmpty() && complete)
        QCOMPARE(TestFolders::readFile(out + QLatin1Char('/') + expectedTree.last()).left(10), crlfProgram.left(10));
}

// Archives written by the usual tar programs, with their usual end (the rest
// of a record of 10240 bytes filled with zero bytes, or nothing after the end
// marker), are unpacked whole; with one more record of zero bytes each is
// taken for a copy cut short. A program that is not installed is skipped.
void ArchiveTest::archivesOfOtherTools_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");   // "%1": the archive; the members follow
    // In the script, %1 is filled here with the tarfile format constant, while the separate "%1"
    // argument is later replaced by the archive path.
    const QString python = QStringLiteral("import sys, tarfile\n"
                                          "with tarfile.open(sys.argv[1], 'w', format=tarfile.%1) as t:\n"
                                          "    for name in sys.argv[2:]: t.add(name)\n");
    QTest::newRow("GNU tar") << "tar" << QStringList{"--format=gnu", "-cf", "%1"};
    QTest::newRow("GNU tar, pax format") << "tar" << QStringList{"--format=posix", "-cf", "%1"};
    QTest::newRow("bsdtar") << "bsdtar" << QStringList{"-cf", "%1"};
    QTest::newRow("BusyBox tar") << "busybox" << QStringList{"tar", "-cf", "%1"};
    QTest::newRow("Python tarfile, GNU format") << "python3" << QStringList{"-c", python.arg("GNU_FORMAT"), "%1"};
    QTest::newRow("Python tarfile, pax format") << "python3" << QStringList{"-c", python.arg("PAX_FORMAT"), "%1"};
}

void ArchiveTest::archivesOfOtherTools()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        QSKIP(qPrintable(program + QStringLiteral(" is not installed")));
    // Only GNU tar takes --format=gnu and --format=posix, so any other tar found under that name
    // skips the row.
    if (program == QLatin1String("tar")) {
        QProcess version;
        version.start(path, {QStringLiteral("--version")});
        if (!version.waitForFinished() || !version.readAllStandardOutput().contains("GNU tar"))
            QSKIP("tar is not GNU tar");
    }
    QTemporaryDir dir;
    const QString source = dir.path() + QStringLiteral("/source");
    const QStringList names{"pro_001.xml", "pro_002.xml", "pro_003.xml"};
    for (int i = 0; i < names.size(); ++i)
        writeTestFile(source + QLatin1Char('/') + names.at(i), crlfProgram.repeated(10 * (i + 1)));
    const QString archive = dir.path() + QStringLiteral("/programs.qpk");
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("%1"), archive);
    QProcess tool;
    // Run from the source folder, the tool stores the members by bare name.
    tool.setWorkingDirectory(source);
    tool.start(path, arguments + names);
    QVERIFY(tool.waitForFinished(30000));
    // A BusyBox without tar creation fails here, and that skips the row rather than failing it.
    if (program == QLatin1String("busybox") && tool.exitCode() != 0)
        QSKIP("this BusyBox has no tar that writes archives");
    QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0,
             tool.readAllStandardError().constData());
    const QByteArray written = TestFolders::readFile(archive);

    // Each archive is extracted twice: as written, which must succeed, and with one more
    // 10240-byte record of zeros, which is taken for a cut copy although all three files are still
    // written.
    for (const bool recordMore : {false, true}) {
        writeTestFile(archive, recordMore ? written + QByteArray(10240, '\0') : written);
        // Separate output folders keep the files of the first run from satisfying the second.
        const QString out = dir.path() + (recordMore ? QStringLiteral("/more") : QStringLiteral("/whole"));
        QVERIFY(QDir().mkpath(out));
        const QString oldCwd = QDir::currentPath();
        QDir::setCurrent(out);
        ExtractResult result;
        captureStdout([&] { result = extractIntoWorkingFolder(QFile::encodeName(archive).constData()); });
        QDir::setCurrent(oldCwd);
        QCOMPARE(result.filesWritten, names.size());
        QCOMPARE(result.succeeded(), !recordMore);
        QCOMPARE(result.truncated, recordMore);
        for (const QString &name : names)
            QCOMPARE(TestFolders::readFile(out + QLatin1Char('/') + name),
                     TestFolders::readFile(source + QLatin1Char('/') + name));
    }
}

void ArchiveTest::extractionReplacesExistingFile()
{
    QTemporaryDir dir;
    QFile existing(dir.path() + QStringLiteral("/pro_001.xml"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    // The existing 5000 bytes are longer than the new content, so the exact comparison shows that
    // the old tail is gone.
    existing.write(QByteArray(5000, 'e'));
    existing.close();
    QFile archive(dir.path() + QStringLiteral("/programs.qpk"));
    QVERIFY(archive.open(QIODevice::WriteOnly));
    archive.write(makeTar({{"pro_001.xml", AE_IFREG, crlfProgram, {}, -1}}));
    archive.close();
    const QString oldCwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const ExtractResult result = extractIntoWorkingFolder("./programs.qpk");
    QDir::setCurrent(oldCwd);
    QVERIFY(result.complete);
    QCOMPARE(result.filesWritten, 1);
    QCOMPARE(TestFolders::readFile(dir.path() + QStringLiteral("/pro_001.xml")), crlfProgram);
}

void ArchiveTest::atomicCopy()
{
    QTemporaryDir dir;
    const QString source = dir.path() + QStringLiteral("/work.qpk");
    QFile s(source);
    QVERIFY(s.open(QIODevice::WriteOnly));
    s.write(QByteArray(200000, 'n'));
    s.close();
    const QString target = dir.path() + QStringLiteral("/stick");
    QDir().mkpath(target);
    QFile old(target + QStringLiteral("/programs.qpk"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    QVERIFY(copyIntoFolderAtomically(source, target, QStringLiteral("programs.qpk")));
    QCOMPARE(TestFolders::readFile(target + QStringLiteral("/programs.qpk")), QByteArray(200000, 'n'));
    // With hidden files included, the folder lists only the target name, so no temporary file was
    // left behind.
    QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Hidden), QStringList{"programs.qpk"});

    // A missing source or a missing folder: nothing changes, nothing is left.
    QVERIFY(!copyIntoFolderAtomically(dir.path() + QStringLiteral("/none"), target, QStringLiteral("programs.qpk")));
    QVERIFY(!copyIntoFolderAtomically(source, dir.path() + QStringLiteral("/gone"), QStringLiteral("programs.qpk")));
    QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Hidden), QStringList{"programs.qpk"});
    // The earlier copy is still whole after both failed calls.
    QCOMPARE(QFileInfo(target + QStringLiteral("/programs.qpk")).size(), qint64(200000));
}

void ArchiveTest::driveFilter()
{
    auto volume = [](const char *root, const char *label, bool valid, bool ready, bool readOnly, bool removable) {
        VolumeInfo v;
        v.rootPath = QString::fromLatin1(root);
        v.label = QString::fromLatin1(label);
        v.valid = valid;
        v.ready = ready;
        v.readOnly = readOnly;
        v.removable = removable;
        return v;
    };
    const QList<VolumeInfo> volumes = {
        volume("/", "", true, true, false, false),                    // system disk
        volume("/media/u/STICK", "STICK", true, true, false, true),   // listed
        volume("/media/u/RO", "RO", true, true, true, true),          // read-only stick
        volume("/media/u/CARD", "CARD", true, false, false, true),    // reader without card
        volume("/media/u/BAD", "BAD", false, true, false, true),      // invalid
        volume("/media/u/NOLABEL", "", true, true, false, true),      // listed by its root
    };
    // The test expects only volumes that are valid, ready, writable and removable, in the order
    // given; a volume without a label is labelled by its root path.
    const QList<RemovableDrive> drives = removableDrives(volumes);
    QCOMPARE(drives.size(), 2);
    QCOMPARE(drives.at(0).root, QStringLiteral("/media/u/STICK"));
    QCOMPARE(drives.at(0).label, QStringLiteral("STICK"));
    QCOMPARE(drives.at(1).label, QStringLiteral("/media/u/NOLABEL"));

    QList<VolumeInfo> many;
    // 150 candidates: the result is capped at MaxDrives, and with /m/99 as the last root the kept
    // ones are the first 100 in order.
    for (int i = 0; i < 150; ++i)
        many.append(volume(qPrintable(QStringLiteral("/m/%1").arg(i)), "", true, true, false, true));
    QCOMPARE(removableDrives(many).size(), MaxDrives);
    QCOMPARE(removableDrives(many).last().root, QStringLiteral("/m/99"));

    // setVolumeLister replaces the source scanRemovableDrives lists; a default VolumeLister is set
    // at the end so that the lambda is not left in place for later tests.
    setVolumeLister([=] { return volumes; });
    QCOMPARE(scanRemovableDrives().size(), 2);
    setVolumeLister(VolumeLister());
}

void ArchiveTest::removableBlockDevices_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("removable");
    QTest::newRow("stick partition on USB, removable 0") << "/dev/sdb1" << true;
    QTest::newRow("SATA partition") << "/dev/sda1" << false;
    QTest::newRow("memory card, removable 1") << "/dev/mmcblk0p1" << true;
    QTest::newRow("whole USB disk") << "/dev/sdb" << true;
    QTest::newRow("network share") << "//server/share" << false;
    QTest::newRow("tmpfs") << "tmpfs" << false;
    QTest::newRow("unknown device") << "/dev/nvme9n1" << false;
}

void ArchiveTest::removableBlockDevices()
{
    QFETCH(QString, device);
    QFETCH(bool, removable);
    QTemporaryDir sys;
    // Builds a sysfs-like tree: a disk folder with a removable flag file and a partition subfolder
    // holding a partition file, plus class/block links to both the disk and the partition.
    auto disk = [&](const QString &diskDir, const QString &name, const char *removableFlag, const QString &part) {
        const QString diskPath = sys.path() + QStringLiteral("/devices/") + diskDir + QLatin1Char('/') + name;
        QDir().mkpath(diskPath + QLatin1Char('/') + part);
        QFile flag(diskPath + QStringLiteral("/removable"));
        flag.open(QIODevice::WriteOnly);
        flag.write(removableFlag);
        flag.close();
        QFile partition(diskPath + QLatin1Char('/') + part + QStringLiteral("/partition"));
        partition.open(QIODevice::WriteOnly);
        partition.write("1\n");
        partition.close();
        QDir().mkpath(sys.path() + QStringLiteral("/class/block"));
        QFile::link(diskPath, sys.path() + QStringLiteral("/class/block/") + name);
        QFile::link(diskPath + QLatin1Char('/') + part, sys.path() + QStringLiteral("/class/block/") + part);
    };
    // sdb sits under a usb path with flag 0, sda under an ata path with flag 0, and mmcblk0 under
    // mmc with flag 1. The rows expect the USB disk and the memory card to count as removable, and
    // a device with no entry, such as nvme9n1, not to.
    disk(QStringLiteral("pci0000:00/usb1/1-1/host6/block"), QStringLiteral("sdb"), "0\n", QStringLiteral("sdb1"));
    disk(QStringLiteral("pci0000:00/ata1/host0/block"), QStringLiteral("sda"), "0\n", QStringLiteral("sda1"));
    disk(QStringLiteral("platform/mmc0/block"), QStringLiteral("mmcblk0"), "1\n", QStringLiteral("mmcblk0p1"));
    QCOMPARE(isRemovableBlockDevice(device, sys.path()), removable);
}

// After the archive is placed on a stick the other files of its folder go,
// but never the archive itself. On a FAT stick the name of an old
// "PROGRAMS.QPK" stays when the new archive is renamed over it: the folder
// lists that name, and "programs.qpk" opens the same file. Here the archive
// is placed under `placed` and named through a hard link "programs.qpk" in
// another folder, which opens the same file as on such a stick.
void ArchiveTest::filesRemovedBesideThePlacedArchive_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("placed");
    QTest::addColumn<QStringList>("removed");
    QTest::newRow("archive and other files") << QStringList{"notes.txt", "programs.qpk", "pro_001.xml"}
                                             << "programs.qpk" << QStringList{"notes.txt", "pro_001.xml"};
    QTest::newRow("stale upper-case archive on a case-sensitive stick")
        << QStringList{"notes.txt", "programs.qpk", "PROGRAMS.QPK"} << "programs.qpk"
        << QStringList{"notes.txt", "PROGRAMS.QPK"};
    QTest::newRow("upper-case name kept by a FAT stick") << QStringList{"NOTES.TXT", "PROGRAMS.QPK"}
                                                         << "PROGRAMS.QPK" << QStringList{"NOTES.TXT"};
    QTest::newRow("mixed case") << QStringList{"Programs.Qpk"} << "Programs.Qpk" << QStringList();
    QTest::newRow("similar names") << QStringList{"programs.qpk.bak", "old_programs.qpk", "programs.qpk"}
                                   << "programs.qpk" << QStringList{"programs.qpk.bak", "old_programs.qpk"};
}

void ArchiveTest::filesRemovedBesideThePlacedArchive()
{
    QFETCH(QStringList, names);
    QFETCH(QString, placed);
    QFETCH(QStringList, removed);
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/programs");
    for (const QString &name : names)
        writeTestFile(folder + QLatin1Char('/') + name, name.toUtf8());
    const QString kept = dir.path() + QStringLiteral("/opened/") + QLatin1String(ArchiveFileName);
    QVERIFY(QDir().mkpath(QFileInfo(kept).path()));
    // ::link makes a hard link, which needs both names on one file system; both lie inside the
    // same temporary folder.
    QVERIFY(::link(QFile::encodeName(folder + QLatin1Char('/') + placed).constData(),
                   QFile::encodeName(kept).constData()) == 0);
    QStringList got = filesToRemoveBeside(folder, kept);
    // Order is not part of the check, so both lists are sorted before comparing.
    got.sort();
    removed.sort();
    QCOMPARE(got, removed);
}

// One transfer at a time uses the work folders; a folder where no lock can
// be made does not stop a transfer.
void ArchiveTest::oneTransferAtATime()
{
    QTemporaryDir dir;
    {
        // Judging by the timing check, the second argument is a wait in milliseconds: first takes
        // the lock at once, while second waits about 300 ms and then reports busy.
        const TransferLock first(dir.path(), 0);
        QVERIFY(!first.busy());
        QElapsedTimer waited;
        waited.start();
        const TransferLock second(dir.path(), 300);
        QVERIFY(second.busy());
        // The check allows 50 ms less than the wait that was asked for.
        QVERIFY(waited.elapsed() >= 250);
    }
    // Once both locks are gone at the end of the block, the folder is free again.
    QVERIFY(!TransferLock(dir.path(), 0).busy());
    // In a folder that does not exist no lock can be made, and busy() is still false.
    QVERIFY(!TransferLock(dir.path() + QStringLiteral("/missing"), 0).busy());
}

// Every diagnostic is a line of its own, also where its text lacks the end.
void ArchiveTest::diagnosticLinesEnd()
{
    // diagnostic takes a printf-style format; the expected output shows that a newline is added
    // only where the text lacks one, so the third line ends once.
    const QByteArray output = captureStdout([] {
        diagnostic("archive_write_data_block()");
        diagnostic("could not copy %s to usb drive", "programs.qpk");
        diagnostic("file could not be deleted\n");
    });
    QCOMPARE(output, QByteArray("archive_write_data_block()\ncould not copy programs.qpk to usb drive\n"
                                "file could not be deleted\n"));
}

// A GUI-less main: these tests use no window, only a core application.
QTEST_GUILESS_MAIN(ArchiveTest)
#include "tst_archive.moc"
