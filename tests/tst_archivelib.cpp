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
    void exportWithoutLibrary_data();
    void exportWithoutLibrary();
    void importFromStick();
    void extraction();
};

void ArchiveLibTest::initTestCase()
{
    setArchiveLibraryName(MissingLibrary);
}

// An export says so before it asks anything or writes a file: neither the
// old archive's question nor the work files come.
void ArchiveLibTest::exportWithoutLibrary_data()
{
    QTest::addColumn<bool>("toStick");
    QTest::newRow("to a USB stick") << true;
    QTest::newRow("to the PC") << false;
}

void ArchiveLibTest::exportWithoutLibrary()
{
    QFETCH(bool, toStick);
    TestFolders folders;
    FakeStick stick;
    stick.put(QStringLiteral("programs.qpk"), "old archive");
    auto w = openMainWindow();
    w->languageActions[1]->trigger();
    QCoreApplication::processEvents();   // the language change reaches the dialog's texts
    setEditList(*w, {namedProgram("Alpha"), namedProgram("Beta")}, 0);
    MessageAnswerer answerer;
    FileDialogAnswerer dialogs;
    dialogs.queue(stick.folder());
    QByteArray output;
    if (toStick) {
        w->exportAction->trigger();
        output = captureStdout([&] { doubleClickCell(w->exportDriveTable, 0); });
    } else {
        output = captureStdout([&] { w->exportPcAction->trigger(); });
    }

    QCOMPARE(answerer.texts, QStringList{"The archive could not be written on this computer: the archive library "
                                         "is missing. Nothing was exported."});
    QVERIFY2(output.contains(QByteArray("ERROR: libarchive could not be loaded: ") + MissingLibrary), output.constData());
    QCOMPARE(filesBelow(stick.root), QStringList{"programs/programs.qpk"});
    QCOMPARE(TestFolders::readFile(stick.archive()), QByteArray("old archive"));
    QCOMPARE(transferLeftovers(folders), QStringList());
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
