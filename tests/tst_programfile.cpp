// Program files and program sets: the byte layout of the writer, the set
// folder numbering, and the reader's limits.
#include <algorithm>
#include "testsupport.h"

#include "app/limits.h"
#include "programs/programfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A fixture text that does not parse stops the whole run through qFatal, rather than letting the
// tests go on with an empty program.
Program parsed(const QByteArray &text)
{
    Program p;
    QString error;
    if (!parseProgramText(text, p, &error))
        qFatal("test program does not parse: %s", qPrintable(error));
    return p;
}

QStringList filesIn(const QString &folder)
{
    // Hidden entries and folders are listed too, sorted by name. A comparison with an expected
    // list therefore catches any stray entry a write leaves behind.
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

// Yields the file names for numbers 1 to count, for example "pro_001.xml" first; a count of 0
// gives an empty list.
QStringList numberedNames(int count)
{
    QStringList names;
    for (int k = 1; k <= count; ++k)
        names << programFileName(k);
    return names;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // The file is truncated first, and a short write is fatal, so a test never reads back a
    // partial fixture.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Every attribute of a program as "element path.name=value", in tree order
// (the text between elements is not part of a program).
QStringList attributeValues(const Program &node, const QString &path = QString())
{
    // Each element's attributes sit under its "<xmlattr>" child, and every other child is an
    // element that is walked recursively. A path thus reads like
    // "/CProgram/Identification.DefaultName= A&B <1>". Repeated elements each contribute their own
    // entries in order.
    QStringList values;
    for (const auto &child : node) {
        const QString name = QString::fromStdString(child.first);
        if (name == "<xmlattr>") {
            for (const auto &attribute : child.second)
                values << path + "." + QString::fromStdString(attribute.first) + "="
                              + QString::fromStdString(attribute.second.data());
        } else {
            values += attributeValues(child.second, path + "/" + name);
        }
    }
    return values;
}

QByteArray repeated(const char *piece, int times)
{
    // A count of zero or less gives an empty array.
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// A program read from a hand-made file: a declaration, LF line ends, the
// attributes in another order, an unknown attribute and element, references
// in values, a leading blank, UTF-8 and three localized names.
const char InputFile[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<CProgram Version=\"2\" xmlns=\"urn:x\" xmlns:xsi=\"xsi-uri\" xmlns:xsd=\"xsd-uri\" Extra=\"dropped\">\n"
    "  <Identification Changed=\"false\" Locked=\"true\" MatName=\"Glas &quot;K&quot;\" DefaultName=\" A&amp;B &lt;1&gt;\">\n"
    "    <LocalizedName Name=\"Zahn \xc3\xbc\" Language=\"de\" />\n"
    "    <LocalizedName Language=\"en\" Name=\"Tooth\" />\n"
    "    <LocalizedName Language=\"zh\" Name=\"\xe7\x89\x99\xe9\xbd\xbf\" />\n"
    "  </Identification>\n"
    "  <PreDry Lift3=\"100\" Enabled=\"true\" Temp=\"403\" TotalTime=\"360\" Lift1=\"30\" Time1=\"120\" Lift2=\"60\" Time2=\"120\" />\n"
    "  <HeatBurnPlateau Enabled=\"1\" HeatingTime=\"280\" BurnTemp=\"820\" BurnTime=\"10\" />\n"
    "  <VacPlateau Enabled=\"true\" StartTemp=\"550\" Time=\"180\" Pressure=\"50\" />\n"
    "  <Unknown A=\"1\" />\n"
    "  <HeatBurnPeak Enabled=\"false\" HeatingTime=\"40\" BurnTemp=\"840\" BurnTime=\"420\" />\n"
    "  <VacPeak Enabled=\"false\" StartTemp=\"820\" Time=\"40\" Pressure=\"7\" />\n"
    "  <Cooling Enabled=\"true\" Temp=\"700\" Time=\"120\" Lift=\" 50\" />\n"
    "</CProgram>\n";

// The bytes expected when InputFile is written. The declaration is dropped and lines end in CRLF,
// while the unknown attribute and element are dropped. The attributes come in a fixed order.
// Changed is written as true, and ">" stays raw while "<", "&" and quotes are escaped. The leading
// blanks in DefaultName and Lift survive.
const char ExpectedFile[] =
    "<CProgram xmlns:xsi=\"xsi-uri\" xmlns:xsd=\"xsd-uri\" Version=\"2\" xmlns=\"urn:x\">\r\n"
    "  <Identification DefaultName=\" A&amp;B &lt;1>\" MatName=\"Glas &quot;K&quot;\" Locked=\"true\" Changed=\"true\">\r\n"
    "    <LocalizedName Language=\"de\" Name=\"Zahn \xc3\xbc\" />\r\n"
    "    <LocalizedName Language=\"en\" Name=\"Tooth\" />\r\n"
    "    <LocalizedName Language=\"zh\" Name=\"\xe7\x89\x99\xe9\xbd\xbf\" />\r\n"
    "  </Identification>\r\n"
    "  <PreDry Enabled=\"true\" Temp=\"403\" TotalTime=\"360\" Lift1=\"30\" Time1=\"120\" Lift2=\"60\" Time2=\"120\" Lift3=\"100\" />\r\n"
    "  <HeatBurnPlateau Enabled=\"1\" HeatingTime=\"280\" BurnTemp=\"820\" BurnTime=\"10\" />\r\n"
    "  <VacPlateau Enabled=\"true\" StartTemp=\"550\" Time=\"180\" Pressure=\"50\" />\r\n"
    "  <HeatBurnPeak Enabled=\"false\" HeatingTime=\"40\" BurnTemp=\"840\" BurnTime=\"420\" />\r\n"
    "  <VacPeak Enabled=\"false\" StartTemp=\"820\" Time=\"40\" Pressure=\"7\" />\r\n"
    "  <Cooling Enabled=\"true\" Temp=\"700\" Time=\"120\" Lift=\" 50\" />\r\n"
    "</CProgram>\r\n";

} // namespace

// One window serves all slots, being opened once and closed at the end. Each test therefore sets
// editPrograms, editCount or loadedCount itself before using them.
class TestProgramFile : public MainWindowTest
{
    Q_OBJECT

private:
    void fillEditList(int count)
    {
        for (int k = 0; k < count; ++k)
            w->editPrograms[k] = namedProgram("P" + std::to_string(k + 1));
        // Programs are named P1 upward in list order, so a written file's content shows which list
        // entry it came from.
        w->editCount = count;
    }

    // A set folder of named programs with the given numbers.
    static void writeSet(const QString &folder, const QList<int> &numbers)
    {
        // The folder path is created first. Each file holds a program whose DefaultName is "P"
        // plus its number, so a loaded program reveals its source file.
        QDir().mkpath(folder);
        for (int n : numbers)
            writeBytes(folder + QLatin1Char('/') + programFileName(n),
                       programFileBytes(namedProgram("P" + std::to_string(n))));
    }

private slots:
    void initTestCase()
    {
        openWindow(TestFolders::WithData, false);   // the tests answer their boxes themselves
        // The padding tests compare extra files against the built data's empty.xml, so the
        // template must have loaded.
        QVERIFY(w->templateLoaded);
    }

    void cleanupTestCase() { closeWindow(); }

    void writesTheFixedLayout()
    {
        QTemporaryDir target;
        w->editPrograms[0] = parsed(InputFile);
        w->editCount = 1;
        QVERIFY(w->writeProgramSet(false, target.path()));
        QCOMPARE(filesIn(target.path()), QStringList{"pro_001.xml"});
        const QByteArray written = TestFolders::readFile(target.filePath("pro_001.xml"));
        // A single program yields a single file, whose bytes must match ExpectedFile exactly, line
        // ends included.
        QCOMPARE(written, QByteArray(ExpectedFile));

        // Read back: every value as it was, and written again unchanged.
        Program back;
        QVERIFY(readProgramFile(target.filePath("pro_001.xml"), back));
        // Entities are decoded on reading and the leading blank is kept as part of the value.
        QCOMPARE(valueAt(back, progkey::DefaultName), std::string(" A&B <1>"));
        QCOMPARE(valueAt(back, progkey::MatName), std::string("Glas \"K\""));
        QCOMPARE(valueAt(back, progkey::CoolingLift), std::string(" 50"));
        // The raw text keeps its leading blank, but the number read from it is still 50.
        QCOMPARE(numberAt(back, progkey::CoolingLift), 50);
        // Index 2 picks the third localized name, which is the one read from the multi-byte name.
        QCOMPARE(displayName(back, 2), std::string("\xe7\x89\x99\xe9\xbd\xbf"));
        // Writing the read-back program gives the same bytes, so a load and save cycle is stable.
        QCOMPARE(programFileBytes(back), written);
        // Writing a set must leave the process's current folder where it was.
        QCOMPARE(QDir::currentPath(), folders->start());
    }

    void oneLinePerLocalizedName_data()
    {
        QTest::addColumn<int>("children");
        QTest::newRow("three") << 3;
        QTest::newRow("eight") << 8;
    }

    void oneLinePerLocalizedName()
    {
        QFETCH(int, children);
        Program p = templateCopy();
        Program &ident = p.get_child("CProgram.Identification");
        // The template's localized names are trimmed or extended to the wanted count. Children are
        // popped from the end of Identification, or copies of its last child are appended, then
        // each is renamed N1, N2 and so on.
        while (localizedEntries(p).size() > static_cast<size_t>(children))
            ident.pop_back();
        while (localizedEntries(p).size() < static_cast<size_t>(children))
            ident.push_back(std::make_pair("LocalizedName", ident.back().second));
        int k = 0;
        for (Program *entry : localizedEntries(p))
            setEntryName(*entry, "N" + std::to_string(++k));

        QTemporaryDir target;
        w->editPrograms[0] = p;
        w->editCount = 1;
        QVERIFY(w->writeProgramSet(false, target.path()));
        const QByteArray bytes = TestFolders::readFile(target.filePath("pro_001.xml"));
        // Counting lines that begin with four blanks and a Language attribute shows that each name
        // is written on its own line, even when there are more than seven.
        QCOMPARE(bytes.count("    <LocalizedName Language="), children);
        Program back;
        QVERIFY(readProgramFile(target.filePath("pro_001.xml"), back));
        const auto entries = localizedEntries(back);
        QCOMPARE(static_cast<int>(entries.size()), children);
        QCOMPARE(entryName(*entries.back()), "N" + std::to_string(children));
    }

    // A file made by hand with many more localized names than the seven
    // used, none with a Language: loaded, saved and loaded back whole.
    void manyLocalizedNamesLoadBackWhole()
    {
        QByteArray names;
        for (int k = 1; k <= 300; ++k)
            names += "    <LocalizedName Name=\"N" + QByteArray::number(k) + "\" />\r\n";
        // The block from the first LocalizedName line up to the closing Identification line is
        // replaced by the 300 generated lines.
        QByteArray text = ExpectedFile;
        const int from = text.indexOf("    <LocalizedName");
        text.replace(from, text.indexOf("  </Identification>") - from, names);
        QTemporaryDir set, saved;
        writeBytes(set.filePath(programFileName(1)), text);

        // The answerer records any message box text, so an empty list proves both reads went
        // through silently.
        MessageAnswerer answerer;
        w->readProgramSet(set.path());
        QCOMPARE(w->loadedCount, 1);
        w->editPrograms[0] = w->loadedPrograms[0];
        w->editCount = 1;
        QVERIFY(w->writeProgramSet(false, saved.path()));
        w->readProgramSet(saved.path());
        QCOMPARE(answerer.texts, QStringList());
        QCOMPARE(w->loadedCount, 1);
        // Index 6 gives the seventh entry, "N7", even though no entry carries a Language.
        QCOMPARE(displayName(w->loadedPrograms[0], 6), std::string("N7"));
        // Both sides come from the reader, so equal bytes show that a save and reload lose nothing
        // further.
        QCOMPARE(programFileBytes(w->loadedPrograms[0]), programFileBytes(w->editPrograms[0]));
    }

    // A value longer than any real one is cut where it is read, at a
    // character boundary, never inside a character of several bytes.
    void longValuesAreCutWhereRead_data()
    {
        // The value is given as raw file text and compared in decoded bytes. The "quotes" row,
        // whose 1000 entities decode to 1000 quote characters, shows that the cut counts decoded
        // bytes, not file bytes.
        QTest::addColumn<QByteArray>("raw");   // as it stands in the file
        QTest::addColumn<QByteArray>("kept");
        const QByteArray two = "\xc3\xa4", three = "\xe7\x89\x99", four = "\xf0\x9f\x98\x80";
        QTest::newRow("at the limit") << QByteArray(MaxTextValueBytes, 'x') << QByteArray(MaxTextValueBytes, 'x');
        QTest::newRow("one byte more") << QByteArray(MaxTextValueBytes + 1, 'x') << QByteArray(MaxTextValueBytes, 'x');
        QTest::newRow("10000 bytes") << QByteArray(10000, 'x') << QByteArray(MaxTextValueBytes, 'x');
        QTest::newRow("quotes") << QByteArray("&quot;").repeated(1000) << QByteArray(MaxTextValueBytes, '"');
        // Only whole characters fit after the "a". With a limit of 10, for example, "a" plus four
        // two-byte characters keeps 9 bytes, because a fifth character would end at byte 11.
        QTest::newRow("two-byte character across the limit")
            << "a" + two.repeated(1000) << "a" + two.repeated((MaxTextValueBytes - 1) / 2);
        QTest::newRow("three-byte characters") << three.repeated(1000) << three.repeated(MaxTextValueBytes / 3);
        QTest::newRow("four-byte characters") << four.repeated(1000) << four.repeated(MaxTextValueBytes / 4);
        QTest::newRow("four-byte character across the limit")
            << "ab" + four.repeated(1000) << "ab" + four.repeated((MaxTextValueBytes - 2) / 4);
    }

    void longValuesAreCutWhereRead()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QByteArray, kept);
        QTemporaryDir dir;
        QByteArray text = ExpectedFile;
        // The long value goes into both the "en" localized name and the cooling temperature, so
        // the cut is checked for names and phase values alike.
        text.replace("Name=\"Tooth\"", "Name=\"" + raw + "\"");
        text.replace("Temp=\"700\"", "Temp=\"" + raw + "\"");
        writeBytes(dir.filePath("p.xml"), text);
        Program p;
        QVERIFY(readProgramFile(dir.filePath("p.xml"), p));
        QCOMPARE(QByteArray::fromStdString(displayName(p, 1)), kept);
        QCOMPARE(QByteArray::fromStdString(valueAt(p, progkey::CoolingTemp)), kept);
        // The neighbouring "zh" name is still whole, so cutting one value does not disturb the
        // next.
        QCOMPARE(displayName(p, 2), std::string("\xe7\x89\x99\xe9\xbd\xbf"));
    }

    // The largest program the reader hands out: as many localized names as
    // it keeps, each with a Language, and every value of the layout as long
    // as it keeps, of the character the writer writes most widely. Written,
    // it is within the bounds of a program file read and reads back equal.
    void largestProgramReadIsWrittenReadably()
    {
        QByteArray names;
        // Eight more names are written than the reader keeps, so the reader's cap on localized
        // names is reached.
        for (int k = 0; k < MaxLocalizedNames + 8; ++k)
            names += "    <LocalizedName Language=\"x\" Name=\"x\" />\r\n";
        QByteArray text = ExpectedFile;
        const int from = text.indexOf("    <LocalizedName");
        text.replace(from, text.indexOf("  </Identification>") - from, names);
        // Every attribute value in the file, including the namespace and Language values, becomes
        // more than MaxTextValueBytes "&quot;" entities. Each decodes to a quote and is cut back
        // to the limit, while the writer spends six bytes on every quote.
        text = QString::fromUtf8(text)
                   .replace(QRegularExpression("=\"[^\"]*\""),
                            "=\"" + QString("&quot;").repeated(MaxTextValueBytes + 8) + "\"")
                   .toUtf8();
        // The input must fit within MaxProgramFileSize, so that only the limits under test decide
        // what is kept.
        QVERIFY(text.size() <= MaxProgramFileSize);
        QTemporaryDir dir;
        writeBytes(dir.filePath("in.xml"), text);
        Program p;
        QVERIFY(readProgramFile(dir.filePath("in.xml"), p));
        QCOMPARE(static_cast<int>(localizedEntries(p).size()), MaxLocalizedNames);

        // The writer always writes Changed as true, so setting it here lets the read-back
        // attributes compare equal.
        putValue(p, "CProgram.Identification.<xmlattr>.Changed", "true");   // as the writer writes it
        const QByteArray written = programFileBytes(p);
        // Full-length values: 4 on the root, 3 on Identification besides Changed, 2 per localized
        // name, and 28 across the six phase elements (8 on PreDry and 4 on each of the other
        // five).
        QCOMPARE(written.count(QByteArray("&quot;").repeated(MaxTextValueBytes) + "\""), 4 + 3 + 2 * MaxLocalizedNames + 28);
        QString error;
        // The largest program the reader produces, once written, passes the same XML limits that a
        // program file is checked against.
        QVERIFY2(withinXmlBounds(written, ProgramFileBounds, &error), qPrintable(error));
        writeBytes(dir.filePath("out.xml"), written);
        Program back;
        QVERIFY(readProgramFile(dir.filePath("out.xml"), back));
        // Attribute values are compared in tree order, then the bytes are compared again, so
        // nothing is lost or reordered by the second read.
        QCOMPARE(attributeValues(back), attributeValues(p));
        QCOMPARE(programFileBytes(back), written);
    }

    void writesOneFilePerProgramOrPadsTo300_data()
    {
        QTest::addColumn<int>("programs");
        QTest::addColumn<bool>("padTo300");
        QTest::addColumn<int>("files");
        QTest::newRow("7 programs") << 7 << false << 7;
        // With padding on, the set always holds MaxEditPrograms files, whether the list holds 7
        // programs, none, or is already full.
        QTest::newRow("7 programs padded") << 7 << true << MaxEditPrograms;
        QTest::newRow("empty list") << 0 << false << 0;
        QTest::newRow("empty list padded") << 0 << true << MaxEditPrograms;
        QTest::newRow("300 programs padded") << MaxEditPrograms << true << MaxEditPrograms;
    }

    void writesOneFilePerProgramOrPadsTo300()
    {
        QFETCH(int, programs);
        QFETCH(bool, padTo300);
        QFETCH(int, files);
        QTemporaryDir target;
        fillEditList(programs);
        QVERIFY(w->writeProgramSet(padTo300, target.path()));
        QCOMPARE(filesIn(target.path()), numberedNames(files));
        // Files beyond the list's programs are byte copies of the template file empty.xml from the
        // built data folder.
        const QByteArray templateBytes = TestFolders::readFile(builtDataDir() + "/empty.xml");
        for (int k = 1; k <= files; ++k) {
            const QByteArray bytes = TestFolders::readFile(target.filePath(programFileName(k)));
            if (k <= programs)
                QCOMPARE(bytes, programFileBytes(w->editPrograms[k - 1]));
            else
                QCOMPARE(bytes, templateBytes);
        }
        QCOMPARE(QDir::currentPath(), folders->start());
    }

    void unreachableFolderWritesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("padTo300");
        QTest::addColumn<int>("programs");
        QTest::newRow("missing folder") << "missing" << false << 3;
        QTest::newRow("missing folder, padded") << "missing" << true << 3;
        QTest::newRow("missing folder, empty list") << "missing" << false << 0;
        QTest::newRow("a file in its place") << "file" << false << 3;
    }

    void unreachableFolderWritesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(bool, padTo300);
        QFETCH(int, programs);
        QTemporaryDir parent;
        const QString targetPath = parent.filePath("set");
        // The target is either absent or a plain file standing where the folder should be.
        if (kind == "file")
            writeBytes(targetPath, "x");
        const QStringList startBefore = filesIn(folders->start());
        fillEditList(programs);

        // The write fails without creating the folder or any file. The parent keeps only what was
        // there, and the start folder gains nothing from writes made relative to the current
        // folder.
        QVERIFY(!w->writeProgramSet(padTo300, targetPath));

        QCOMPARE(filesIn(parent.path()), kind == "file" ? QStringList{"set"} : QStringList());
        QCOMPARE(filesIn(folders->start()), startBefore);
        QCOMPARE(QDir::currentPath(), folders->start());
    }

    void readsUpToTheFirstMissingNumber_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("loaded");
        // Reading stops at the first number without a file: 1, 2, 4 loads two programs, and a set
        // without 001 loads none. The unrelated notes.txt is ignored throughout.
        QTest::newRow("001 002 003") << QList<int>{1, 2, 3} << 3;
        QTest::newRow("001 002 004") << QList<int>{1, 2, 4} << 2;
        QTest::newRow("only 002") << QList<int>{2} << 0;
        QTest::newRow("no files") << QList<int>{} << 0;
    }

    void readsUpToTheFirstMissingNumber()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(int, loaded);
        QTemporaryDir set;
        writeSet(set.path(), numbers);
        writeBytes(set.filePath("notes.txt"), "not a program");
        // A value of 99 shows that the count is reset even when the read loads nothing.
        w->loadedCount = 99;
        w->readProgramSet(set.path());
        QCOMPARE(w->loadedCount, loaded);
        for (int k = 1; k <= loaded; ++k)
            QCOMPARE(valueAt(w->loadedPrograms[k - 1], progkey::DefaultName),
                     "P" + std::to_string(k));
        QCOMPARE(QDir::currentPath(), folders->start());
    }

    void lineEndsAndDeclarationReadAlike()
    {
        // The reference is the writer's own output for InputFile, so the unknown attribute and
        // element are already gone.
        const QByteArray crlf = programFileBytes(parsed(InputFile));
        QByteArray lf = crlf;
        lf.replace("\r\n", "\n");
        const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";
        const Program reference = parsed(crlf);
        // 4 root attributes, 4 on Identification, 2 on each of 3 localized names and 28 on the
        // phases.
        QCOMPARE(attributeValues(reference).size(), 4 + 4 + 3 * 2 + 28);
        // Entry 4 is the first Identification attribute after the four on the root, with its
        // entities decoded and its leading blank kept.
        QCOMPARE(attributeValues(reference)[4], QString("/CProgram/Identification.DefaultName= A&B <1>"));
        // LF line ends and a leading declaration, alone or together, must read to the same
        // attribute list as the plain CRLF file.
        for (const QByteArray &variant : {lf, declaration + crlf, declaration + lf}) {
            QTemporaryDir dir;
            writeBytes(dir.filePath("p.xml"), variant);
            Program p;
            QVERIFY(readProgramFile(dir.filePath("p.xml"), p));
            QCOMPARE(attributeValues(p), attributeValues(reference));
        }
    }

    void refusedSecondFileEndsTheSet_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("loaded");
        const QByteArray valid = programFileBytes(namedProgram("P2"));
        QByteArray deepButAllowed = valid;
        // 29 nested elements inside CProgram still pass the depth limit, so the set loads all
        // three files.
        deepButAllowed.replace("</CProgram>",
                               repeated("<a>", 29) + repeated("</a>", 29) + "</CProgram>");
        // Files 001 and 003 are always valid. A loaded count of 3 means file 002 was accepted, and
        // 1 means the set stopped at it.
        QTest::newRow("valid") << valid << 3;
        QTest::newRow("30 levels deep") << deepButAllowed << 3;
        QTest::newRow("not XML") << QByteArray("<CProgram><Identification></CProgram") << 1;
        QTest::newRow("empty file") << QByteArray() << 1;
        QTest::newRow("no CProgram element") << QByteArray("<Other Name=\"x\" />\r\n") << 1;
        // Well-formed programs nested too deeply; the scan for the depth must
        // not be misled by what the parser skips.
        QTest::newRow("5000 levels deep")
            << "<CProgram>" + repeated("<a>", 5000) + repeated("</a>", 5000) + "</CProgram>" << 1;
        // The closing tags inside a comment, and inside CDATA below, would drive a naive count of
        // open tags below zero. The nesting that follows must still be measured as 5000 deep.
        QTest::newRow("deep after closing tags in a comment")
            << "<CProgram><!-- " + repeated("</a>", 6000) + " -->" + repeated("<a>", 5000)
                   + repeated("</a>", 5000) + "</CProgram>"
            << 1;
        QTest::newRow("deep after closing tags in CDATA")
            << "<CProgram><![CDATA[" + repeated("</a>", 6000) + "]]>" + repeated("<a>", 5000)
                   + repeated("</a>", 5000) + "</CProgram>"
            << 1;
        // A "/>" inside a value must not be taken for the end of an empty element, or every open
        // tag would appear closed at once.
        QTest::newRow("deep with '/>' in attribute values")
            << "<CProgram>" + repeated("<a x=\"/>\">", 5000) + repeated("</a>", 5000)
                   + "</CProgram>"
            << 1;
        QByteArray oversized = valid;
        // A DefaultName of MaxProgramFileSize bytes by itself pushes the file past the size limit.
        oversized.replace("DefaultName=\"P2\"",
                          "DefaultName=\"" + QByteArray(MaxProgramFileSize, 'x') + "\"");
        QTest::newRow("oversized") << oversized << 1;
        // Within the size, but padded far beyond what a real program holds.
        QByteArray attributes;
        for (int i = 0; i < 40000; ++i)
            attributes += " a=\"\"";
        QByteArray wide = valid;
        wide.replace("<Cooling", "<Cooling" + attributes);
        QTest::newRow("40000 attributes") << wide << 1;
        QByteArray wideOne = valid;
        // Cooling already has 4 attributes, and MaxAttributesPerElement - 3 more makes the element
        // exceed the per-element limit by exactly one.
        wideOne.replace("<Cooling", "<Cooling" + attributes.left(5 * (MaxAttributesPerElement - 3)));
        QTest::newRow("one element of too many attributes") << wideOne << 1;
        QByteArray spread = valid;
        // 80 elements of 6 attributes each spread 480 extra attributes that no single element
        // could hold. The file is refused all the same.
        spread.replace("</CProgram>", repeated("<a b=\"\" c=\"\" d=\"\" e=\"\" f=\"\" g=\"\" />", 80) + "</CProgram>");
        QTest::newRow("480 attributes more over 80 elements") << spread << 1;
        QByteArray empties = valid;
        empties.replace("</CProgram>", repeated("<a/>", 16000) + "</CProgram>");
        QTest::newRow("16000 empty elements") << empties << 1;
        QByteArray fewMore = valid;
        // 400 elements of one attribute each stay within every limit, so the file loads.
        fewMore.replace("</CProgram>", repeated("<a b=\"1\"/>", 400) + "</CProgram>");
        QTest::newRow("400 small elements more") << fewMore << 3;
    }

    void refusedSecondFileEndsTheSet()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, loaded);
        QTemporaryDir set;
        writeSet(set.path(), {1, 3});
        writeBytes(set.filePath(programFileName(2)), content);

        // When a read is refused, the target program must keep its earlier content rather than a
        // partial one.
        Program direct = namedProgram("unchanged");
        QCOMPARE(readProgramFile(set.filePath(programFileName(2)), direct), loaded == 3);
        if (loaded != 3)
            QCOMPARE(valueAt(direct, progkey::DefaultName), std::string("unchanged"));

        MessageAnswerer answerer;
        w->readProgramSet(set.path());
        QCOMPARE(w->loadedCount, loaded);
        // File 001 is loaded in every case, since only file 002 varies.
        QCOMPARE(valueAt(w->loadedPrograms[0], progkey::DefaultName), std::string("P1"));
        QCOMPARE(QDir::currentPath(), folders->start());
        // A set cut short says which file ended it, once.
        if (loaded == 3) {
            QVERIFY(answerer.texts.isEmpty());
        } else {
            QCOMPARE(answerer.texts.size(), 1);
            // The message names file 002 by its native path, and the message box carries the
            // object name "m1".
            QVERIFY2(answerer.texts[0].contains(QDir::toNativeSeparators(set.filePath(programFileName(2)))),
                     qPrintable(answerer.texts[0]));
            QCOMPARE(answerer.objectNames[0], QString("m1"));
        }
    }

    void folderInPlaceOfAFileEndsTheSet()
    {
        QTemporaryDir set;
        writeSet(set.path(), {1, 3});
        // A folder named like file 002 stops the set after one program, with a single message.
        QVERIFY(QDir(set.path()).mkdir(programFileName(2)));
        MessageAnswerer answerer;
        w->readProgramSet(set.path());
        QCOMPARE(w->loadedCount, 1);
        QCOMPARE(answerer.texts.size(), 1);
    }

    void readsAtMost305Programs()
    {
        QTemporaryDir set;
        QList<int> numbers;
        for (int n = 1; n <= 310; ++n)
            numbers << n;
        writeSet(set.path(), numbers);
        MessageAnswerer answerer;
        w->readProgramSet(set.path());
        // Of 310 numbered files only ListSlots are loaded. The rest are left out without any
        // message.
        QCOMPARE(w->loadedCount, ListSlots);
        QVERIFY(answerer.texts.isEmpty());
        for (int n = 1; n <= ListSlots; ++n)
            QCOMPARE(valueAt(w->loadedPrograms[n - 1], progkey::DefaultName),
                     "P" + std::to_string(n));
    }

    // The key lookups that the tables and the overview use find what
    // get_child() finds: the first child of each name, wherever it stands.
    void lookupsFindWhatGetChildFinds_data()
    {
        QTest::addColumn<QByteArray>("identification");
        QTest::addColumn<QString>("name");
        const QByteArray fillers = "<a/><b/><c/><d/><e/><f/><g/><h/><i/>";
        QTest::newRow("first") << QByteArray("<Identification DefaultName=\"N\" MatName=\"M\">"
                                              "<LocalizedName Language=\"de\" Name=\"D\"/>"
                                              "<LocalizedName Language=\"en\" Name=\"E\"/>"
                                              "</Identification>")
                               << "E";
        // Identification stands after nine other siblings and holds nine more elements before its
        // names. Lookups must not depend on a child's position.
        QTest::newRow("after nine others")
            << QByteArray(fillers + "<Identification DefaultName=\"N\" MatName=\"M\">" + fillers
                          + "<LocalizedName Name=\"D\"/><LocalizedName Name=\"E\"/>"
                            "</Identification>" + fillers)
            << "E";
        // Of two Identification elements only the first is used, for the names as for DefaultName
        // and MatName.
        QTest::newRow("twice: the first counts")
            << QByteArray("<Identification DefaultName=\"N\"><LocalizedName Name=\"D\"/>"
                          "<LocalizedName Name=\"E\"/></Identification>"
                          "<Identification DefaultName=\"Second\" MatName=\"M2\"/>")
            << "E";
        QTest::newRow("missing among many")
            << QByteArray("<Other/>" + fillers + fillers) << "";
    }

    void lookupsFindWhatGetChildFinds()
    {
        QFETCH(QByteArray, identification);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath("p.xml");
        writeBytes(path, "<CProgram>" + identification + "<PreDry Temp=\"650\"/></CProgram>");
        Program p;
        QVERIFY(readProgramFile(path, p));
        for (const char *key : {progkey::DefaultName, progkey::MatName, progkey::PreDryTemp,
                                progkey::Identification}) {
            // For each key, presence and value must agree with get_child_optional. A missing key
            // gives an empty string, and the Identification element itself has no text of its own.
            const auto expected = p.get_child_optional(key);
            QCOMPARE(hasKey(p, key), bool(expected));
            QCOMPARE(valueAt(p, key), expected ? expected->data() : std::string());
        }
        // A program is listed only when it has a DefaultName. The material is then MatName and the
        // name is the localized name at index 1.
        const ListedTexts texts = listedTexts(p, 1);
        QCOMPARE(texts.listed, bool(p.get_child_optional(progkey::DefaultName)));
        if (texts.listed) {
            QCOMPARE(*texts.material, valueAt(p, progkey::MatName));
            QCOMPARE(QString::fromStdString(*texts.name), name.isEmpty() ? QString("N") : name);
        }
    }

    // A table reads the texts of all its programs together, level by level;
    // each row must read as the program alone does.
    void tableTextsOfManyProgramsReadAsEachAlone()
    {
        const QByteArray fillers = "<a/><b/><c/><d/><e/><f/><g/><h/><i/>";
        // The bodies cover an empty name, no DefaultName, a LocalizedName without Name, no
        // Identification at all, and an empty DefaultName, which still counts as present.
        const QList<QByteArray> bodies = {
            "<Identification DefaultName=\"N1\" MatName=\"M1\"><LocalizedName Name=\"D1\"/>"
            "<LocalizedName Name=\"E1\"/><LocalizedName Name=\"\"/></Identification>",
            "<Identification MatName=\"nameless\"><LocalizedName Name=\"D2\"/></Identification>",
            fillers + "<Identification DefaultName=\"N3\">" + fillers
                + "<LocalizedName Name=\"D3\"/><LocalizedName/></Identification>",
            "<Other/>",
            "<Identification DefaultName=\"\" MatName=\"M5\"/>",
        };
        QTemporaryDir dir;
        std::vector<Program> programs;
        for (const QByteArray &body : bodies) {
            // One path serves every program: each file is written, then read in full, before the
            // next overwrites it.
            const QString path = dir.filePath("p.xml");
            writeBytes(path, "<CProgram>" + body + "</CProgram>");
            programs.emplace_back();
            QVERIFY(readProgramFile(path, programs.back()));
        }
        // Indexes from -1 to 7 run past both ends of every program's localized names. Each row
        // must still equal what displayName gives for that program alone.
        for (int lang = -1; lang <= 7; ++lang) {
            const std::vector<ListedTexts> rows = listedTexts(programs.data(), int(programs.size()), lang);
            QCOMPARE(rows.size(), programs.size());
            for (size_t r = 0; r < programs.size(); ++r) {
                const Program &p = programs[r];
                QCOMPARE(rows[r].listed, hasKey(p, progkey::DefaultName));
                if (!rows[r].listed)
                    continue;
                QCOMPARE(*rows[r].material, valueAt(p, progkey::MatName));
                QCOMPARE(*rows[r].name, displayName(p, lang));
            }
        }
    }

    // Large sets are read several files at a time; the set still ends at the
    // first file that cannot be read, whatever comes after it.
    void refusedFileInALargeSet_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<QList<int>>("refused");
        QTest::newRow("first of 300") << 300 << QList<int>{1};
        QTest::newRow("150th of 300") << 300 << QList<int>{150};
        QTest::newRow("last of 300") << 300 << QList<int>{300};
        // Two files are refused, 70 and 7; loading still ends at 7, after 6 programs.
        QTest::newRow("70th and 7th of 100") << 100 << QList<int>{70, 7};
    }

    void refusedFileInALargeSet()
    {
        QFETCH(int, files);
        QFETCH(QList<int>, refused);
        QTemporaryDir set;
        QList<int> numbers;
        for (int n = 1; n <= files; ++n)
            numbers << n;
        writeSet(set.path(), numbers);
        for (int n : refused)
            writeBytes(set.filePath(programFileName(n)), "<CProgram><Identification");
        // The set ends at the lowest refused number, wherever that appears in the list.
        const int first = *std::min_element(refused.begin(), refused.end());

        MessageAnswerer answerer;
        w->readProgramSet(set.path());
        QCOMPARE(w->loadedCount, first - 1);
        for (int n = 1; n < first; ++n)
            QCOMPARE(valueAt(w->loadedPrograms[n - 1], progkey::DefaultName),
                     "P" + std::to_string(n));
        // Only the first refused file is reported, even when a later one is also broken.
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY2(answerer.texts[0].contains(QDir::toNativeSeparators(set.filePath(programFileName(first)))),
                 qPrintable(answerer.texts[0]));
    }
};

// The moc include below is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(TestProgramFile)
#include "tst_programfile.moc"
