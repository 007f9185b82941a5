// Exporting and importing when libarchive cannot be loaded. Before anything
// is packed, this test program names a library file that does not exist, so
// the first archive call fails to load it: the transfer must fail, say why on
// standard output and write nothing.
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "programs/programfile.h"
#include "testsupport.h"
#include "transfer/archive.h"
#include "transfer/archivelib.h"
#include "transfer/drives.h"

namespace {

const char MissingLibrary[] = "libt47-missing-archive.so.13";

// Files below `folder`, relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

class ArchiveLibTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exportToStick();
    void importFromStick();
    void extraction();
};

void ArchiveLibTest::initTestCase()
{
    setArchiveLibraryName(MissingLibrary);
}

void ArchiveLibTest::exportToStick()
{
    TestFolders folders;
    FakeStick stick;
    auto w = openMainWindow();
    w->languageActions[1]->trigger();
    setEditList(*w, {namedProgram("Alpha"), namedProgram("Beta")}, 0);
    w->exportAction->trigger();
    MessageAnswerer answerer;
    const QByteArray output = captureStdout([&] { doubleClickCell(w->exportDriveTable, 0); });

    QCOMPARE(answerer.texts, QStringList{"Export failed: the archive could not be created."});
    QVERIFY2(output.contains(QByteArray("ERROR: libarchive could not be loaded: ") + MissingLibrary), output.constData());
    QCOMPARE(filesBelow(stick.root), QStringList());
    QVERIFY(!QFileInfo::exists(w->workArchivePath()));
    QVERIFY(w->centralPanel->isEnabled());
}

// A good archive that cannot be read here is not called damaged.
void ArchiveLibTest::importFromStick()
{
    TestFolders folders;
    FakeStick stick;
    stick.put(QStringLiteral("programs.qpk"), tarOf({{"pro_001.xml", programFileBytes(namedProgram("One"))}}));
    auto w = openMainWindow();
    w->languageActions[1]->trigger();
    const QStringList before = loadedNames(*w);
    const QString label = w->sourceLabel->text();
    w->importAction->trigger();
    MessageAnswerer answerer;
    doubleClickCell(w->importDriveTable, 0);

    QCOMPARE(answerer.texts, QStringList{"The archive could not be read on this computer: the archive library is "
                                         "missing. The loaded programs were kept."});
    QCOMPARE(loadedNames(*w), before);
    QCOMPARE(w->sourceLabel->text(), label);
    QCOMPARE(transferLeftovers(folders), QStringList());
    QVERIFY(w->centralPanel->isEnabled());
}

void ArchiveLibTest::extraction()
{
    QTemporaryDir dir;
    writeTestFile(dir.path() + QStringLiteral("/programs.qpk"), tarOf({{"pro_001.xml", "<program/>"}}));
    const QString oldCwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    ExtractResult result;
    const QByteArray output = captureStdout([&] { result = extractIntoWorkingFolder("./programs.qpk"); });
    QDir::setCurrent(oldCwd);

    QVERIFY(!result.opened);
    QVERIFY(!result.complete);
    QCOMPARE(result.filesWritten, 0);
    QVERIFY2(output.contains(QByteArray("ERROR: libarchive could not be loaded: ") + MissingLibrary), output.constData());
    QCOMPARE(filesBelow(dir.path()), QStringList{"programs.qpk"});
}

QTEST_MAIN(ArchiveLibTest)
#include "tst_archivelib.moc"
