// The Kelvane import window driven as a user drives it: drive mode and file
// mode with "..", the import of a file into the left table, and files that
// are refused with the loaded list kept.
#include "testsupport.h"
#include "kelvanefixture.h"

#include "transfer/drives.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

struct KelvaneImport
{
    TestFolders folders;
    QTemporaryDir stick;
    std::unique_ptr<T47progs> w;
    MessageAnswerer answerer;

    KelvaneImport()
    {
        folders.writeFile(stick.path() + "/Alpha.kxf", kelvaneFixture());
        folders.writeFile(stick.path() + "/bad.kxf", "<root><data_class>");
        folders.writeFile(stick.path() + "/nodata.kxf", "<root><data_class/></root>");
        folders.writeFile(stick.path() + "/readme.txt", "not listed");
        QDir().mkpath(stick.path() + "/folder.kxf");
        const QString root = stick.path();
        setVolumeLister([root] {
            VolumeInfo stickVolume;
            stickVolume.rootPath = root;
            stickVolume.label = QStringLiteral("STICK");
            stickVolume.valid = stickVolume.ready = stickVolume.removable = true;
            stickVolume.readOnly = false;
            return QList<VolumeInfo>{stickVolume};
        });
        w = openMainWindow();
        w->languageActions[1]->trigger();   // English texts
    }
    ~KelvaneImport() { setVolumeLister(nullptr); }

    QStringList column0() const
    {
        QStringList texts;
        for (int row = 0; row < w->kelvaneTable->rowCount(); ++row)
            texts.append(w->kelvaneTable->item(row, 0)->text());
        return texts;
    }
    void ok()
    {
        // The button row holds Cancel on the left and OK on the right.
        QTest::mouseClick(w->kelvaneWindow->findChildren<QPushButton *>().last(), Qt::LeftButton);
    }
};

} // namespace

class TestKelvane : public QObject
{
    Q_OBJECT

private slots:
    void driveAndFileModes()
    {
        KelvaneImport k;
        QVERIFY(k.w->importKelvaneAction->associatedWidgets().isEmpty());
        k.w->importKelvaneAction->trigger();
        QVERIFY(k.w->kelvaneDriveMode);
        QCOMPARE(k.w->kelvaneTable->rowCount(), 1);
        k.ok();
        QCOMPARE(k.answerer.texts, QStringList{"No program selected!"});
        QVERIFY(k.w->kelvaneWindow->isVisible());

        doubleClickCell(k.w->kelvaneTable, 0);
        QVERIFY(!k.w->kelvaneDriveMode);
        QCOMPARE(k.w->kelvaneFolder, k.stick.path());
        QCOMPARE(k.w->kelvaneTable->columnCount(), 1);
        QCOMPARE(k.w->kelvaneTable->horizontalHeaderItem(0)->text(), QStringLiteral("Program name"));
        QCOMPARE(k.column0(), (QStringList{"..", "Alpha", "bad", "nodata"}));
        QVERIFY(selectedRows(k.w->kelvaneTable).isEmpty());

        clickCell(k.w->kelvaneTable, 0);
        k.ok();   // ".." by OK lists the drives again
        QVERIFY(k.w->kelvaneDriveMode);
        QCOMPARE(k.w->kelvaneTable->columnCount(), 2);
        QCOMPARE(k.w->kelvaneTable->rowCount(), 1);
        QCOMPARE(k.w->kelvaneTable->item(0, 1)->text(), QStringLiteral("STICK"));
        QVERIFY(selectedRows(k.w->kelvaneTable).isEmpty());
        QVERIFY(k.w->kelvaneWindow->isVisible());
        QVERIFY(!k.w->centralPanel->isEnabled());
    }

    void importingAFile_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("programs");   // -1: refused, the loaded list kept
        QTest::newRow("Alpha") << 1 << 4;
        QTest::newRow("not XML") << 2 << -1;
        QTest::newRow("no program list") << 3 << -1;
    }

    void importingAFile()
    {
        QFETCH(int, row);
        QFETCH(int, programs);
        KelvaneImport k;
        const int before = k.w->loadedCount;
        const std::string firstBefore = valueAt(k.w->loadedPrograms[0], progkey::DefaultName);
        const QString sourceBefore = k.w->sourceLabel->text();
        QVERIFY(before > 0);

        k.w->importKelvaneAction->trigger();
        doubleClickCell(k.w->kelvaneTable, 0);
        const QString name = k.column0().at(row);
        const QByteArray out = captureStdout([&] { doubleClickCell(k.w->kelvaneTable, row); });
        QVERIFY(!k.w->kelvaneWindow->isVisible());
        QVERIFY(k.w->centralPanel->isEnabled());

        if (programs < 0) {
            QCOMPARE(k.answerer.texts,
                     QStringList{"The Kelvane file could not be read. The loaded programs were kept."});
            QCOMPARE(k.w->loadedCount, before);
            QCOMPARE(valueAt(k.w->loadedPrograms[0], progkey::DefaultName), firstBefore);
            QCOMPARE(k.w->sourceLabel->text(), sourceBefore);
            return;
        }
        QVERIFY(k.answerer.texts.isEmpty());
        QCOMPARE(out.count("test \n"), 2);
        QCOMPARE(k.w->loadedCount, programs);
        QCOMPARE(k.w->loadedTable->rowCount(), programs);
        QCOMPARE(valueAt(k.w->loadedPrograms[1], progkey::MatName), std::string("Zirkon"));
        QCOMPARE(k.w->sourceLabel->text(), "Kelvane import: " + name + ".kxf");
        QCOMPARE(k.w->activeTable, 1);
        QCOMPARE(selectedRows(k.w->loadedTable), QList<int>{0});
    }
};

QTEST_MAIN(TestKelvane)
#include "tst_kelvane.moc"
