// The Kelvane import window driven as a user drives it: drive mode and file
// mode with "..", the import of a file into the left table, and files that
// are refused with the loaded list kept.
#include "testsupport.h"
#include "app/limits.h"
#include "kelvanefixture.h"
#include "programs/programfile.h"

#include "transfer/drives.h"
#include "transfer/kelvaneconvert.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

struct KelvaneImport : WindowFixture
{
    FakeStick stick;

    KelvaneImport()
    {
        folders.writeFile(stick.root + "/Alpha.kxf", kelvaneFixture());
        folders.writeFile(stick.root + "/bad.kxf", "<root><data_class>");
        folders.writeFile(stick.root + "/nodata.kxf", "<root><data_class/></root>");
        folders.writeFile(stick.root + "/readme.txt", "not listed");
        QDir().mkpath(stick.root + "/folder.kxf");
        w->languageActions[1]->trigger();   // English texts
    }

    // Lists the stick's files, then imports the one listed as `listed`.
    void importListed(const QString &listed) { importKelvaneFile(*w, listed); }
    // The loaded list as far as a refused import must keep it: its count
    // and its first program's name.
    std::pair<int, std::string> loadedList() const
    {
        return {w->loadedCount, valueAt(w->loadedPrograms[0], progkey::DefaultName)};
    }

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
        QCOMPARE(k.answerer->texts, QStringList{"No program selected!"});
        QVERIFY(k.w->kelvaneWindow->isVisible());

        doubleClickCell(k.w->kelvaneTable, 0);
        QVERIFY(!k.w->kelvaneDriveMode);
        QCOMPARE(k.w->kelvaneFolder, k.stick.root);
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
            QCOMPARE(k.answerer->texts,
                     QStringList{"The Kelvane file could not be read. The loaded programs were kept."});
            QCOMPARE(k.w->loadedCount, before);
            QCOMPARE(valueAt(k.w->loadedPrograms[0], progkey::DefaultName), firstBefore);
            QCOMPARE(k.w->sourceLabel->text(), sourceBefore);
            return;
        }
        QVERIFY(k.answerer->texts.isEmpty());
        QCOMPARE(out.count("test \n"), 2);
        QCOMPARE(k.w->loadedCount, programs);
        QCOMPARE(k.w->loadedTable->rowCount(), programs);
        QCOMPARE(valueAt(k.w->loadedPrograms[1], progkey::MatName), std::string("Zirkon"));
        QCOMPARE(k.w->sourceLabel->text(), "Kelvane import: " + name + ".kxf");
        QCOMPARE(k.w->activeTable, 1);
        QCOMPARE(selectedRows(k.w->loadedTable), QList<int>{0});
    }

    // Files as they come: an upper-case extension, and collections of the
    // size the older line writes, up to more programs than the list holds.
    void importsTheListedFile_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<int>("programs");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("upper-case name") << "LAB.KXF" << QByteArray(kelvaneFixture()) << "LAB" << 4 << QStringList();
        QTest::newRow("300 programs") << "Lab 300.kxf" << kelvaneCollection(300, 20) << "Lab 300" << 300
                                      << QStringList();
        QTest::newRow("320 programs")
            << "Lab 320.kxf" << kelvaneCollection(320, 20) << "Lab 320" << ListSlots
            << QStringList{"The Kelvane file holds more programs than fit into the list. Only the first 305 were imported."};
    }

    void importsTheListedFile()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, listed);
        QFETCH(int, programs);
        QFETCH(QStringList, messages);
        KelvaneImport k;
        k.folders.writeFile(k.stick.root + "/" + fileName, content);
        k.importListed(listed);
        QCOMPARE(k.answerer->texts, messages);
        QCOMPARE(k.w->loadedCount, programs);
        QCOMPARE(k.w->loadedTable->rowCount(), programs);
        QCOMPARE(k.w->sourceLabel->text(), "Kelvane import: " + fileName);
        QVERIFY(k.w->centralPanel->isEnabled());
    }

    // The overview of a program whose file gives the pre-drying's total
    // alone, shorter than the template's stages: the stages fit into it.
    void importedStagesFitTheirTotal()
    {
        KelvaneImport k;
        k.folders.writeFile(k.stick.root + "/short.kxf",
                            "<root><data_class><data_list><data_class><data_list>"
                            "<data_class type=\"Cprogram\"><data name=\"name\" value=\"Short\"/>"
                            "<data name=\"predry_time\" value=\"180\"/></data_class>"
                            "</data_list></data_class></data_list></data_class></root>");
        k.importListed("short");
        QCOMPARE(k.w->loadedCount, 1);
        QCOMPARE(k.w->preDryTotalTimeLabel->text(), QStringLiteral("3:00"));
        QCOMPARE(k.w->preDryTime1Label->text(), QStringLiteral("2:00"));
        QCOMPARE(k.w->preDryTime2Label->text(), QStringLiteral("1:00"));
        QCOMPARE(k.w->preDryRestLabel->text(), QStringLiteral("0:00"));
    }

    // Values of an older line's program land as written, in the loaded
    // program and in the bytes an export writes of it, though the
    // template's first heating is on at 900.
    void realisticValuesLandAsWritten()
    {
        KelvaneImport k;
        k.folders.writeFile(k.stick.root + "/older.kxf",
                            "<root><data_class><data_list><data_class><data_list>"
                            "<data_class type=\"Cprogram\"><data name=\"name\" value=\"Older\"/>"
                            "<data name=\"burn_temp\" value=\"850\"/><data name=\"vac_temp\" value=\"600\"/>"
                            "<data name=\"heating_time\" value=\"90\"/><data name=\"vac_pressure\" value=\"12.5\"/>"
                            "</data_class><data_class type=\"Cprogram\"><data name=\"name\" value=\"Other\"/>"
                            "<data name=\"burn_temp\" value=\"910\"/><data name=\"vac_pressure\" value=\"abc\"/>"
                            "</data_class></data_list></data_class></data_list></data_class></root>");
        k.importListed("older");
        QVERIFY(k.answerer->texts.isEmpty());
        QCOMPARE(k.w->loadedCount, 2);
        const Program &first = k.w->loadedPrograms[0];
        QCOMPARE(valueAt(first, progkey::Heat2BurnTemp), std::string("850"));
        QCOMPARE(valueAt(first, progkey::Vac2StartTemp), std::string("600"));
        QCOMPARE(valueAt(first, progkey::Heat2HeatingTime), std::string("90"));
        const QByteArray bytes = programFileBytes(first);
        QVERIFY2(bytes.contains("<HeatBurnPeak Enabled=\"false\" HeatingTime=\"90\" BurnTemp=\"850\""), bytes.constData());
        QVERIFY2(bytes.contains("StartTemp=\"600\""), bytes.constData());
        QVERIFY2(bytes.contains("Pressure=\"12.5\""), bytes.constData());
        const QByteArray other = programFileBytes(k.w->loadedPrograms[1]);
        QVERIFY2(other.contains("BurnTemp=\"910\""), other.constData());
        QVERIFY2(other.contains("Pressure=\"abc\""), other.constData());
    }

    // A collection padded with far more than a real one holds is refused
    // as any unreadable file, the loaded list kept.
    void paddedFileIsRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QByteArray wide = kelvaneCollection(40, 20);
        QByteArray attributes;
        for (int i = 0; i < 1000; ++i)
            attributes += " a" + QByteArray::number(i) + "=\"\"";
        wide.replace("<data_class type=\"Cprogram\">", "<data_class type=\"Cprogram\"" + attributes + ">");
        QTest::newRow("1000 attributes on each program") << wide;
        QByteArray many = kelvaneCollection(40, 20);
        many.insert(many.lastIndexOf("</root>"), QByteArray("<a/>").repeated(MaxKelvaneFileElements));
        QTest::newRow("65536 empty elements more") << many;
    }

    void paddedFileIsRefused()
    {
        QFETCH(QByteArray, content);
        KelvaneImport k;
        const auto before = k.loadedList();
        k.folders.writeFile(k.stick.root + "/padded.kxf", content);
        k.importListed("padded");
        QCOMPARE(k.answerer->texts,
                 QStringList{"The Kelvane file could not be read. The loaded programs were kept."});
        QVERIFY(k.loadedList() == before);
    }

    // Names far longer than any real one, as a file of the older line may
    // hold them: the imported programs, saved as a set through the Save
    // window, load back whole through the Load window.
    void longNamesSaveAndLoadWhole_data()
    {
        QTest::addColumn<QByteArray>("name");   // as it stands in the file
        QTest::newRow("40000 characters") << QByteArray(40000, 'n');
        QTest::newRow("6000 quotes") << QByteArray("&quot;").repeated(6000);
    }

    void longNamesSaveAndLoadWhole()
    {
        QFETCH(QByteArray, name);
        KelvaneImport k;
        k.folders.writeFile(k.stick.root + "/long.kxf",
                            "<root><data_class><data_list><data_class><data name=\"name\" value=\"Glass\"/>"
                            "<data_list><data_class type=\"Cprogram\"><data name=\"name\" value=\"" + name + "\"/>"
                            "</data_class><data_class type=\"Cprogram\"><data name=\"name\" value=\"After\"/>"
                            "</data_class></data_list></data_class></data_list></data_class></root>");
        k.importListed("long");
        QCOMPARE(k.w->loadedCount, 2);
        const std::vector<Program> imported(k.w->loadedPrograms, k.w->loadedPrograms + 2);
        setEditList(*k.w, imported, 0);

        k.w->saveAction->trigger();
        QTest::keyClicks(k.w->setNameEdit, QStringLiteral("Long"));
        QTest::mouseClick(findOkButton(k.w->saveWindow), Qt::LeftButton);
        QVERIFY(!k.w->saveWindow->isVisible());
        k.w->loadAction->trigger();
        int row = 0;
        while (row < k.w->loadSetTable->rowCount() && k.w->loadSetTable->item(row, 0)->text() != "Long")
            ++row;
        QVERIFY(row < k.w->loadSetTable->rowCount());
        doubleClickCell(k.w->loadSetTable, row);
        QCOMPARE(k.answerer->texts, QStringList());
        QCOMPARE(k.w->loadedCount, 2);
        QCOMPARE(programFileBytes(k.w->loadedPrograms[0]), programFileBytes(imported[0]));
        QCOMPARE(valueAt(k.w->loadedPrograms[1], progkey::DefaultName), std::string("After"));
    }

    // A file of the greatest size whose program or material name fills it:
    // the left table, and the window after a click on the program, are
    // drawn at once.
    void hugeNamesDrawAtOnce_data()
    {
        QTest::addColumn<QByteArray>("material");
        QTest::addColumn<QByteArray>("name");
        const QByteArray huge(MaxKelvaneFileSize - 4096, 'W');
        QTest::newRow("program name") << QByteArray("Glass") << huge;
        QTest::newRow("material name") << huge << QByteArray("Huge");
    }

    void hugeNamesDrawAtOnce()
    {
        QFETCH(QByteArray, material);
        QFETCH(QByteArray, name);
        KelvaneImport k;
        k.folders.writeFile(k.stick.root + "/huge.kxf",
                            "<root><data_class><data_list><data_class><data name=\"name\" value=\"" + material
                                + "\"/><data_list><data_class type=\"Cprogram\"><data name=\"name\" value=\"" + name
                                + "\"/></data_class></data_list></data_class></data_list></data_class></root>");
        k.importListed("huge");
        QCOMPARE(k.w->loadedCount, 1);
        QElapsedTimer timer;
        timer.start();
        k.w->loadedTable->grab();
        const qint64 table = timer.restart();
        clickCell(k.w->loadedTable, 0);
        k.w->grab();
        const qint64 click = timer.elapsed();
        QVERIFY2(table < 200 && click < 500,
                 qPrintable(QStringLiteral("table %1 ms, click and window %2 ms").arg(table).arg(click)));
    }

    // Without a readable template nothing can be converted: the message
    // names the template, and the loaded list stays.
    void templateMissing_data()
    {
        QTest::addColumn<QByteArray>("content");   // "<missing>", "<folder>" or the file's bytes
        QTest::newRow("missing") << QByteArray("<missing>");
        QTest::newRow("a folder") << QByteArray("<folder>");
        QTest::newRow("not XML") << QByteArray("<CProgram><PreDry");
        QTest::newRow("no program") << QByteArray("<other/>");
        QByteArray padded = TestFolders::readFile(builtDataDir() + "/empty.xml");
        padded.replace("</CProgram>", QByteArray("<a/>").repeated(MaxProgramFileElements) + "</CProgram>");
        QTest::newRow("padded with empty elements") << padded;
    }

    void templateMissing()
    {
        QFETCH(QByteArray, content);
        KelvaneImport k;
        const auto before = k.loadedList();
        const QString templ = k.folders.start() + "/data/empty.xml";
        QVERIFY(QFile::remove(templ));
        if (content == "<folder>")
            QVERIFY(QDir().mkpath(templ));
        else if (content != "<missing>")
            k.folders.writeFile(templ, content);

        k.importListed("Alpha");
        QCOMPARE(k.answerer->texts, QStringList{"The template program ./data/empty.xml could not be read. "
                                                "The Kelvane file was not imported."});
        QVERIFY(k.loadedList() == before);
        QVERIFY(k.w->centralPanel->isEnabled());
    }

    // The window opens with the drive column at least 100 pixels wide; ".."
    // lists the drives again with both columns as wide as their contents.
    void backToTheDrivesFitsTheColumns()
    {
        KelvaneImport k;
        const FakeStick root(QStringLiteral("R"), QStringLiteral("/"));   // a short name, and no ".kxf" files
        k.w->importKelvaneAction->trigger();
        QTableWidget *table = k.w->kelvaneTable;
        QVERIFY(table->columnWidth(0) >= 100);
        doubleClickCell(table, 0);
        QCOMPARE(k.column0(), QStringList{".."});
        doubleClickCell(table, 0);
        QVERIFY(k.w->kelvaneDriveMode);
        QCOMPARE(k.column0(), QStringList{"/"});
        // Sizing the drive column to its contents once more changes nothing.
        const int shown = table->columnWidth(0);
        table->resizeColumnToContents(0);
        QCOMPARE(shown, table->columnWidth(0));
        QVERIFY2(shown < 100, "the drive's name and the header are narrow");
    }
};

QTEST_MAIN(TestKelvane)
#include "tst_kelvane.moc"
