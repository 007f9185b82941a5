// Conversion of Kelvane ".kxf" files without a window: the lift formula, the
// mapping onto program keys, the group names, and files that are refused.
#include "testsupport.h"
#include "kelvanefixture.h"

#include "programs/programfile.h"
#include "transfer/kelvaneconvert.h"

#include <QtTest>
#include <sys/stat.h>

namespace {

// "key=value" pairs
using Changes = QStringList;

Changes changes(std::initializer_list<std::pair<const char *, const char *>> pairs)
{
    Changes list;
    for (const auto &p : pairs)
        list.append(QString::fromUtf8(p.first) + QLatin1Char('=') + QString::fromUtf8(p.second));
    return list;
}

Program parsed(const QByteArray &text)
{
    Program doc;
    if (!parseProgramText(text, doc))
        qFatal("test document does not parse");
    return doc;
}

QString writeTemp(QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.path() + QStringLiteral("/file.kxf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file");
    return path;
}

} // namespace

class TestKelvaneConvert : public QObject
{
    Q_OBJECT

private slots:
    void liftConversion_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("lift");
        const std::pair<const char *, const char *> cases[] = {
            {"0", "0"}, {"25", "0"}, {"26", "1"}, {"50", "20"}, {"100", "64"}, {"120", "84"},
            {"135", "99"}, {"136", "100"}, {"150", "114"}, {"200", "171"},
            {"  100 %", "64"}, {"-50", "0"}, {"", "0"}, {"abc", "0"}, {"+26", "1"}};
        for (const auto &c : cases)
            QTest::newRow(c.first) << c.first << c.second;
    }

    void liftConversion()
    {
        QFETCH(QString, value);
        QFETCH(QString, lift);
        QCOMPARE(QString::fromStdString(convertKelvaneLift(value.toStdString())), lift);
    }

    // Each converted program is the template with exactly the listed changes.
    void fixturePrograms_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<Changes>("changes");
        QTest::addColumn<QString>("localizedName");   // every localized name
        QTest::newRow("before its group's name item: no material yet")
            << 0 << changes({{progkey::DefaultName, "Early"},
                       {progkey::MatName, ""}}) << "Early";
        QTest::newRow("one '#' removed, lifts, cooling switch, second heating")
            << 1
            << changes({{progkey::DefaultName, "#Two"},
                       {progkey::MatName, "Zirkon"},
                       {progkey::PreDryLift1, "64"},
                       {progkey::CoolingLift, "0"},
                       {progkey::CoolingEnabled, "true"},
                       {progkey::Heat2HeatingTime, "321"},
                       {progkey::Heat2BurnTemp, "930"},
                       {progkey::Heat2BurnTime, "45"},
                       {"CProgram.VacPeak.<xmlattr>.Pressure", "80"}})
            << "#Two";
        QTest::newRow("later name item wins, 'true' is off, lift 136 gives 100")
            << 2
            << changes({{progkey::DefaultName, "Plain"},
                       {progkey::MatName, "Glass"},
                       {progkey::CoolingEnabled, "false"},
                       {progkey::PreDryLift2, "100"}})
            << "Plain";
        QTest::newRow("no name item keeps the template's names; '01' is off")
            << 3 << changes({{progkey::MatName, "Glass"},
                       {progkey::CoolingEnabled, "false"}})
            << "";
    }

    void fixturePrograms()
    {
        QFETCH(int, index);
        QFETCH(Changes, changes);
        QFETCH(QString, localizedName);
        const Program templ = templateCopy();
        Program out[T47progs::ListSlots];
        const KelvaneConversion result =
            convertKelvaneDocument(parsed(kelvaneFixture()), templ, out, T47progs::ListSlots);
        QVERIFY(result.hasDataList);
        QCOMPARE(result.groups, 2);
        QCOMPARE(result.programs, 4);   // the "CProgram" and the untyped entry are skipped
        QVERIFY(!result.truncated);

        Program expected = templ;
        for (const QString &change : changes) {
            const int eq = change.indexOf('=');
            putValue(expected, change.left(eq).toUtf8().constData(), change.mid(eq + 1).toStdString());
        }
        if (!localizedName.isEmpty()) {
            for (Program *entry : localizedEntries(expected))
                setEntryName(*entry, localizedName.toStdString());
        }
        QCOMPARE(localizedEntries(out[index]).size(), std::size_t(7));
        QCOMPARE(QString::fromUtf8(programFileBytes(out[index])),
                 QString::fromUtf8(programFileBytes(expected)));
        QVERIFY(out[index] == expected);
    }

    void capacity()
    {
        QByteArray text = "<root><data_class><data_list><data_class><data_list>";
        for (int i = 0; i < T47progs::ListSlots + 3; ++i)
            text += "<data_class type=\"Cprogram\"><data name=\"name\" value=\"P" + QByteArray::number(i) + "\"/></data_class>";
        text += "</data_list></data_class></data_list></data_class></root>";
        std::vector<Program> out(T47progs::ListSlots + 1);
        out.back() = namedProgram("beyond");
        const KelvaneConversion result =
            convertKelvaneDocument(parsed(text), templateCopy(), out.data(), T47progs::ListSlots);
        QCOMPARE(result.programs, T47progs::ListSlots);
        QVERIFY(result.truncated);
        QCOMPARE(valueAt(out[T47progs::ListSlots - 1], progkey::DefaultName), std::string("P304"));
        QCOMPARE(valueAt(out.back(), progkey::DefaultName), std::string("beyond"));
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");   // "<fifo>" or "<folder>": no regular file
        QTest::addColumn<bool>("reads");
        QTest::newRow("not XML") << QByteArray("<root><data_class>") << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("too deep") << QByteArray("<root>") + QByteArray("<a>").repeated(40)
                                         + QByteArray("</a>").repeated(40) + "</root>"
                                  << false;
        QTest::newRow("too large") << "<root>" + QByteArray(MaxProgramFileSize, ' ') + "</root>" << false;
        QTest::newRow("a FIFO") << QByteArray("<fifo>") << false;
        QTest::newRow("a folder") << QByteArray("<folder>") << false;
        QTest::newRow("no data list") << QByteArray("<root><data_class><data/></data_class></root>") << true;
    }

    void refusedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, reads);
        QTemporaryDir dir;
        QString path = dir.path() + QStringLiteral("/file.kxf");
        if (content == "<fifo>")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (content == "<folder>")
            QVERIFY(QDir().mkpath(path));
        else
            path = writeTemp(dir, content);

        Program doc = namedProgram("unchanged");
        QString error;
        QCOMPARE(readKelvaneFile(path, doc, &error), reads);
        if (!reads) {
            QVERIFY(!error.isEmpty());
            QCOMPARE(valueAt(doc, progkey::DefaultName), std::string("unchanged"));
            return;
        }
        Program out[1];
        out[0] = namedProgram("kept");
        const KelvaneConversion result = convertKelvaneDocument(doc, templateCopy(), out, 1);
        QVERIFY(!result.hasDataList);
        QCOMPARE(result.programs, 0);
        QCOMPARE(valueAt(out[0], progkey::DefaultName), std::string("kept"));
    }
};

QTEST_GUILESS_MAIN(TestKelvaneConvert)
#include "tst_kelvaneconvert.moc"
