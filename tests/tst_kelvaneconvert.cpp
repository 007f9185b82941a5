// Conversion of Kelvane ".kxf" files without a window: the lift formula, the
// mapping onto program keys, the group names, and files that are refused.
#include "testbase.h"
#include "app/limits.h"
#include "kelvanefixture.h"

#include "programs/programfile.h"
#include "transfer/kelvaneconvert.h"

#include <QtTest>
#include <functional>
#include <sys/stat.h>
#include <vector>

namespace {

// "key=value" pairs
using Changes = QStringList;

// Builds the "key=value" strings that fixturePrograms splits again at the first '=', so a value
// may itself hold '=' but a key may not.
Changes changes(std::initializer_list<std::pair<const char *, const char *>> pairs)
{
    Changes list;
    for (const auto &p : pairs)
        list.append(QString::fromUtf8(p.first) + QLatin1Char('=') + QString::fromUtf8(p.second));
    return list;
}

// Parses a test text into a tree and aborts the whole run through qFatal if it does not parse, so
// a broken fixture can never reach a conversion as an empty document.
Program parsed(const QByteArray &text)
{
    Program doc;
    if (!parseProgramText(text, doc))
        qFatal("test document does not parse");
    return doc;
}

// Concatenates piece the given number of times; zero or a negative count gives an empty array, and
// (" a=\"\"", 3) gives three empty attributes.
QByteArray repeatedText(const QByteArray &piece, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Every call writes to the same name, file.kxf, inside dir, so a later call replaces the earlier
// file; the path is valid only while dir exists. A failed open or a short write aborts the run.
QString writeTemp(QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.path() + QStringLiteral("/file.kxf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file");
    return path;
}

// A document of one program holding the given data items ("name=value").
QByteArray oneProgram(const QStringList &items)
{
    // The nesting is root, data_class, data_list, a group data_class, its data_list, and one
    // Cprogram data_class; names and values go in unescaped, so an item must not hold '"', '<' or
    // '&' unless that markup is meant.
    QByteArray text = "<root><data_class><data_list><data_class><data_list><data_class type=\"Cprogram\">";
    for (const QString &item : items) {
        // Without an '=', indexOf gives -1, so left(-1) and mid(0) both give the whole item; with
        // "predry_lift3=" the name is predry_lift3 and the value is empty.
        const int eq = item.indexOf(QLatin1Char('='));
        text += "<data name=\"" + item.left(eq).toUtf8() + "\" value=\"" + item.mid(eq + 1).toUtf8() + "\"/>";
    }
    text += "</data_class></data_list></data_class></data_list></data_class></root>";
    return text;
}

// The one program converted from such a document.
Program convertedProgram(const QStringList &items)
{
    Program out[1];
    // The output holds one slot and the result must report exactly one program, otherwise the run
    // aborts rather than comparing an unset Program.
    const KelvaneConversion result = convertKelvaneDocument(parsed(oneProgram(items)), templateCopy(), out, 1);
    if (result.programs != 1)
        qFatal("test document holds no program");
    return out[0];
}

} // namespace

// A Qt Test object: each private slot is one test function, and each slot ending in _data fills
// the table that its partner of the same name reads row by row with QFETCH.
class TestKelvaneConvert : public QObject
{
    Q_OBJECT

private slots:
    // Pairs of raw Kelvane lift text and the expected lift; the rows show that 25 and below give 0
    // and 136 gives 100, that leading spaces, a trailing " %" and a leading '+' are still read,
    // and that empty or non-numeric text gives 0.
    void liftConversion_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("lift");
        const std::pair<const char *, const char *> cases[] = {
            {"0", "0"}, {"25", "0"}, {"26", "1"}, {"50", "20"}, {"100", "64"}, {"120", "84"},
            {"135", "99"}, {"136", "100"},
            // beyond the input range: the result stays within 0..100
            {"150", "100"}, {"200", "100"}, {"2147483647", "100"}, {"-300", "0"}, {"-1000", "0"},
            {"  100 %", "64"}, {"-50", "0"}, {"", "0"}, {"abc", "0"}, {"+26", "1"}};
        // Each row is named by its input text itself, so a failing row shows the value that
        // failed.
        for (const auto &c : cases)
            QTest::newRow(c.first) << c.first << c.second;
    }

    void liftConversion()
    {
        QFETCH(QString, value);
        QFETCH(QString, lift);
        // The lift goes through std::string both ways; the result is compared as a QString so that
        // a mismatch prints readable text.
        QCOMPARE(QString::fromStdString(convertKelvaneLift(value.toStdString())), lift);
    }

    // Each converted program is the template with exactly the listed changes.
    void fixturePrograms_data()
    {
        // index picks the program in the converted output; changes lists the only keys where that
        // program may differ from the template.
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
        // An empty localizedName skips the renaming further down, so the expected program keeps
        // the template's localized names.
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
        // The output holds ListSlots slots, more than the four programs the fixture yields.
        Program out[ListSlots];
        const KelvaneConversion result =
            convertKelvaneDocument(parsed(kelvaneFixture()), templ, out, ListSlots);
        QVERIFY(result.hasDataList);
        QCOMPARE(result.groups, 2);
        QCOMPARE(result.programs, 4);   // the "CProgram" and the untyped entry are skipped
        QVERIFY(!result.truncated);

        // The expected program starts as the template and receives only the listed changes, so any
        // other key the conversion altered makes both comparisons below fail.
        Program expected = templ;
        for (const QString &change : changes) {
            const int eq = change.indexOf('=');
            // The split is at the first '=', so row 0's empty material name is set as an empty
            // value.
            putValue(expected, change.left(eq).toUtf8().constData(), change.mid(eq + 1).toStdString());
        }
        if (!localizedName.isEmpty()) {
            for (Program *entry : localizedEntries(expected))
                setEntryName(*entry, localizedName.toStdString());
        }
        // Every program, whatever its changes, must carry seven localized entries.
        QCOMPARE(localizedEntries(out[index]).size(), std::size_t(7));
        // The serialized files are compared as text first, so that a mismatch prints a readable
        // difference; the tree equality below checks the same program as a whole.
        QCOMPARE(QString::fromUtf8(programFileBytes(out[index])),
                 QString::fromUtf8(programFileBytes(expected)));
        QVERIFY(out[index] == expected);
    }

    // Puts ListSlots + 3 programs, named P0 upward, into one data_list, three more than the output
    // may hold.
    void capacity()
    {
        QByteArray text = "<root><data_class><data_list><data_class><data_list>";
        for (int i = 0; i < ListSlots + 3; ++i)
            text += "<data_class type=\"Cprogram\"><data name=\"name\" value=\"P" + QByteArray::number(i) + "\"/></data_class>";
        text += "</data_list></data_class></data_list></data_class></root>";
        // The vector holds one slot beyond the capacity passed in, and that slot is set to
        // "beyond" so that any write past the capacity shows.
        std::vector<Program> out(ListSlots + 1);
        out.back() = namedProgram("beyond");
        const KelvaneConversion result =
            convertKelvaneDocument(parsed(text), templateCopy(), out.data(), ListSlots);
        QCOMPARE(result.programs, ListSlots);
        QVERIFY(result.truncated);
        // Program i is named P<i>, so the last filled slot, ListSlots - 1, holds P304 only while
        // ListSlots is 305; the first programs were kept and the surplus dropped.
        QCOMPARE(valueAt(out[ListSlots - 1], progkey::DefaultName), std::string("P304"));
        QCOMPARE(valueAt(out.back(), progkey::DefaultName), std::string("beyond"));
    }

    // Collections of realistic size: an import of 300 programs, of more
    // programs than the loaded list holds, and of programs with many more
    // items than the format knows. Each is far larger than one program file
    // and holds more tags, yet nests only as deep as the format.
    void largeCollections_data()
    {
        // programs and items shape the generated collection; converted is how many programs must
        // come out, which is ListSlots once the collection holds more.
        QTest::addColumn<int>("programs");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("converted");
        QTest::addColumn<QByteArray>("doctype");   // after the XML declaration
        QTest::addColumn<QByteArray>("end");       // after the document
        QTest::newRow("300 programs of 20 items") << 300 << 20 << 300 << QByteArray() << QByteArray();
        QTest::newRow("320 programs of 20 items") << 320 << 20 << ListSlots << QByteArray() << QByteArray();
        QTest::newRow("305 programs of 60 items") << 305 << 60 << ListSlots << QByteArray() << QByteArray();
        // A document type declaration and a NUL byte, which ends what the
        // parser reads, as some files come.
        const QByteArray doctype = "<!DOCTYPE root SYSTEM \"kxf.dtd\">\n";
        QTest::newRow("280 programs of 60 items, a DOCTYPE")
            << 280 << 60 << 280 << doctype << QByteArray();
        QTest::newRow("280 programs of 60 items, a DOCTYPE and a NUL at the end")
            << 280 << 60 << 280 << doctype << QByteArray(1, '\0');
        QTest::newRow("280 programs of 60 items, a NUL and text after it")
            << 280 << 60 << 280 << QByteArray() << QByteArray("\0<a><b><c> = = =", 17);
        QTest::newRow("280 programs of 60 items, a DOCTYPE with an internal subset")
            << 280 << 60 << 280
            << QByteArray("<!DOCTYPE root [\n  <!ELEMENT root (data_class)>\n"
                          "  <!ATTLIST data name CDATA #IMPLIED value CDATA \"<a>\">\n"
                          "  <!-- <b><c> -->\n]>\n<!-- <d> -->\n")
            << QByteArray();
    }

    // Each row writes the collection to a file and reads it through readKelvaneFile, so the size
    // and shape checks run on the way from disk, and not only on the parser.
    void largeCollections()
    {
        QFETCH(int, programs);
        QFETCH(int, items);
        QFETCH(int, converted);
        QFETCH(QByteArray, doctype);
        QFETCH(QByteArray, end);
        QTemporaryDir dir;
        QByteArray text = kelvaneCollection(programs, items);
        // Inserts the doctype right after the first newline, the end of the XML declaration line;
        // an empty doctype inserts nothing.
        text.insert(text.indexOf('\n') + 1, doctype);
        text += end;
        // The file must exceed the limit of an ordinary program file, so the row proves that the
        // Kelvane reader accepts larger files.
        QVERIFY(text.size() > MaxProgramFileSize);
        const QString path = writeTemp(dir, text);

        Program doc;
        QString error;
        // QVERIFY2 prints the reader's error text when the read fails.
        QVERIFY2(readKelvaneFile(path, doc, &error), qPrintable(error));
        std::vector<Program> out(ListSlots);
        const KelvaneConversion result =
            convertKelvaneDocument(doc, templateCopy(), out.data(), ListSlots);
        QVERIFY(result.hasDataList);
        // Groups hold 20 programs each, rounded up: 300 gives 15, 305 and 320 give 16, 280 gives
        // 14.
        QCOMPARE(result.groups, (programs + 19) / 20);
        QCOMPARE(result.programs, converted);
        QCOMPARE(result.truncated, converted < programs);
        // The last filled slot is converted - 1, since slots fill from 0.
        const Program &last = out[static_cast<size_t>(converted - 1)];
        // Names in the collection count from 1, so the 300th program is P300.
        QCOMPARE(valueAt(last, progkey::DefaultName), "P" + std::to_string(converted));
        // The group index of program n is (n - 1) / 20: the 300th program is in "Material 14", the
        // 305th in "Material 15".
        QCOMPARE(valueAt(last, progkey::MatName), "Material " + std::to_string((converted - 1) / 20));
        QCOMPARE(valueAt(last, progkey::Heat2BurnTemp), std::string("960"));
    }

    // What the check before parsing finds, read as the parser reads: a
    // "<" in a comment, a declaration or a processing instruction is no
    // element; a document type declaration, with or without an internal
    // subset, is skipped; a NUL byte outside the elements ends the text.
    // Where the check follows a text to its end, the parser reads it and
    // builds as many elements and comments as the check counted.
    void checkReadsAsTheParser_data()
    {
        // followed says whether the pre-parse check reached the end of the text; when it did not,
        // the counts are what it saw before stopping.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("followed");
        QTest::addColumn<int>("tags");         // elements and comments
        QTest::addColumn<int>("attributes");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("widest");
        // In this row the elements root and d and the comment make 3 tags; the only attribute is
        // d's x, and the depth is 2.
        QTest::newRow("comment holding '<'")
            << QByteArray("<root><!-- <a><b x=\"1\"><c> --><d x=\"1\"/></root>") << true << 3 << 1 << 2 << 1;
        QTest::newRow("DOCTYPE after the declaration")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE root SYSTEM \"kxf.dtd\">\n<root a=\"1\" b=\"2\"/>")
            << true << 1 << 2 << 1 << 2;
        QTest::newRow("DOCTYPE with an internal subset")
            << QByteArray("<!DOCTYPE root [ <!ELEMENT root (a)*> <!ATTLIST a x CDATA \"y>\"> [<z>] ]>"
                          "<root><a x=\"1\"/></root>")
            << true << 2 << 1 << 2 << 1;
        QTest::newRow("other declaration")
            << QByteArray("<!ELEMENT x <y>\n<root><a/></root>") << true << 2 << 0 << 2 << 0;
        QTest::newRow("processing instruction holding '<'")
            << QByteArray("<?pi <a><b> ?><root><?x <c> ?></root>") << true << 1 << 0 << 1 << 0;
        QTest::newRow("CDATA holding '<'")
            << QByteArray("<root><![CDATA[<a><b>]]></root>") << true << 1 << 0 << 1 << 0;
        // The explicit length 34 keeps the bytes after the NUL in the array, since a plain char
        // literal would end at the NUL; the b elements past it are not counted.
        QTest::newRow("NUL after the document")
            << QByteArray("<root><a/></root>\n\0<b x=\"1\"><b><b>", 34) << true << 2 << 0 << 2 << 0;
        // A NUL inside root ends the text before root is closed, so neither the check nor the
        // parser follows it, and only root and a are counted.
        QTest::newRow("NUL inside an element")
            << QByteArray("<root><a/>\0</root><b x=\"1\">", 27) << false << 2 << 0 << 2 << 0;
        QTest::newRow("NUL in a comment")
            << QByteArray("<root><!-- \0 --></root>", 23) << false << 2 << 0 << 1 << 0;
        QTest::newRow("DOCTYPE without its end")
            << QByteArray("<!DOCTYPE root [ <a> <b>") << false << 3 << 0 << 0 << 0;
        QTest::newRow("comment without its end")
            << QByteArray("<root><!-- <a> = </root>") << false << 3 << 1 << 1 << 0;
    }

    void checkReadsAsTheParser()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, followed);
        QFETCH(int, tags);
        QFETCH(int, attributes);
        QFETCH(int, depth);
        QFETCH(int, widest);
        const XmlShape shape = measureXml(text);
        QCOMPARE(shape.followed, followed);
        QCOMPARE(shape.tags, tags);
        QCOMPARE(shape.attributes, attributes);
        QCOMPARE(shape.depth, depth);
        QCOMPARE(shape.widestElement, widest);
        Program doc;
        // The parser must succeed exactly where the check followed the text to its end.
        QCOMPARE(parseProgramText(text, doc), followed);
        if (followed) {
            // std::function lets the lambda call itself; it counts every child node except
            // "<xmlattr>", which holds attributes, adding each child's own descendants.
            std::function<int(const Program &)> nodes = [&](const Program &node) {
                int count = 0;
                for (const auto &child : node) {
                    if (child.first != "<xmlattr>")
                        count += 1 + nodes(child.second);
                }
                return count;
            };
            QCOMPARE(nodes(doc), tags);
        }
    }

    // Texts far longer than any real one are cut where they enter the
    // program, at a character boundary: the program name (without its
    // "#", in every localized name too), the group's material name and the
    // pressure copied through.
    void longTextsAreCut()
    {
        // A two-byte UTF-8 character; the name is a '#' and then 20000 of these, 40000 bytes.
        const QByteArray umlaut = "\xc3\xa4";
        // The material name of 40000 'm' sits on the group's own data item, and each "&quot;" in
        // the pressure becomes one '"', giving 6000 bytes after decoding.
        QByteArray text = "<root><data_class><data_list><data_class><data name=\"name\" value=\""
                          + QByteArray(40000, 'm') + "\"/><data_list><data_class type=\"Cprogram\">"
                          "<data name=\"name\" value=\"#" + umlaut.repeated(20000) + "\"/>"
                          "<data name=\"vac_pressure\" value=\"" + QByteArray("&quot;").repeated(6000) + "\"/>"
                          "</data_class></data_list></data_class></data_list></data_class></root>";
        Program out[1];
        QCOMPARE(convertKelvaneDocument(parsed(text), templateCopy(), out, 1).programs, 1);
        // MaxTextValueBytes / 2 whole two-byte characters: when the limit is odd, the integer
        // division drops the last byte, so no character is split.
        const std::string name = umlaut.repeated(MaxTextValueBytes / 2).toStdString();
        QCOMPARE(valueAt(out[0], progkey::DefaultName), name);
        QCOMPARE(localizedEntries(out[0]).size(), std::size_t(7));
        for (const Program *entry : localizedEntries(out[0]))
            QCOMPARE(entryName(*entry), name);
        // A one-byte text is cut to exactly MaxTextValueBytes bytes.
        QCOMPARE(valueAt(out[0], progkey::MatName), std::string(MaxTextValueBytes, 'm'));
        // The pressure is stored as the decoded quote characters and is cut like the other texts.
        QCOMPARE(valueAt(out[0], "CProgram.VacPeak.<xmlattr>.Pressure"), std::string(MaxTextValueBytes, '"'));
    }

    // Each converted value is held only within the fixed range of its
    // window's box, never against the phases the import leaves as the
    // template has them (the first heating on at 900, the second heating
    // off at 950); a value that is no number keeps the template's value, and
    // the pressure, which no window edits, is copied as written.
    void outOfRangeValues_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // An item may hold several comma-separated items, all converted into one program; the rows
        // that give no number record the template's values, such as 30 for PreDryLift1, 400 for
        // PreDryTemp and 950 for Heat2BurnTemp.
        const char *const cases[][3] = {
            // values of the older line's programs, below the template's first heating
            {"burn_temp=850", progkey::Heat2BurnTemp, "850"},
            {"burn_temp=910", progkey::Heat2BurnTemp, "910"},
            {"vac_temp=600", progkey::Vac2StartTemp, "600"},
            {"burn_temp=1200,heating_time=60", progkey::Heat2HeatingTime, "60"},
            {"predry_temp=880", progkey::PreDryTemp, "800"},
            {"vac_time=900", progkey::Vac2Time, "900"},
            {"cool_temp=1000", progkey::CoolingTemp, "1000"},
            {"vac_pressure=12.5", "CProgram.VacPeak.<xmlattr>.Pressure", "12.5"},
            {"vac_pressure=abc", "CProgram.VacPeak.<xmlattr>.Pressure", "abc"},
            {"vac_pressure=NaN", "CProgram.VacPeak.<xmlattr>.Pressure", "NaN"},
            {"vac_pressure=80", "CProgram.VacPeak.<xmlattr>.Pressure", "80"},
            // lifts: the formula within its input range, its result in 0..100
            {"predry_lift1=-1000", progkey::PreDryLift1, "0"},
            {"predry_lift2=-2147483649", progkey::PreDryLift2, "0"},
            {"predry_lift3=99999", progkey::PreDryLift3, "100"},
            {"cool_pos=-5000", progkey::CoolingLift, "0"},
            {"cool_pos=150", progkey::CoolingLift, "100"},
            {"predry_lift1=NaN", progkey::PreDryLift1, "30"},
            {"cool_pos=inf", progkey::CoolingLift, "50"},
            {"predry_lift3=", progkey::PreDryLift3, "100"},
            // pre-drying: 60..800
            {"predry_temp=5000", progkey::PreDryTemp, "800"},
            {"predry_temp=-40", progkey::PreDryTemp, "60"},
            {"predry_temp=-2147483649", progkey::PreDryTemp, "60"},
            {"predry_temp=NaN", progkey::PreDryTemp, "400"},
            {"predry_temp=abc", progkey::PreDryTemp, "400"},
            {"predry_time=99999", progkey::PreDryTotalTime, "2400"},
            {"predry_time=-5", progkey::PreDryTotalTime, "0"},
            {"predry_time=inf", progkey::PreDryTotalTime, "600"},
            {"predry_time2=-30", progkey::PreDryTime2, "0"},
            // second heating: 60..1200, times 0..2:00:00 and 0..40:00
            {"burn_temp=99999", progkey::Heat2BurnTemp, "1200"},
            {"burn_temp=-1000", progkey::Heat2BurnTemp, "60"},
            {"burn_temp=-nan", progkey::Heat2BurnTemp, "950"},
            {"heating_time=99999", progkey::Heat2HeatingTime, "7200"},
            {"heating_time=-1", progkey::Heat2HeatingTime, "0"},
            {"burn_time=99999", progkey::Heat2BurnTime, "2400"},
            {"burn_time=-1", progkey::Heat2BurnTime, "0"},
            // second vacuum: 60..1200, up to the longest heating and hold
            {"vac_temp=-5000", progkey::Vac2StartTemp, "60"},
            {"vac_temp=99999", progkey::Vac2StartTemp, "1200"},
            {"vac_time=99999", progkey::Vac2Time, "9600"},
            {"vac_time=-7", progkey::Vac2Time, "0"},
            // cooling: 60..1200, 0..40:00
            {"cool_temp=5000", progkey::CoolingTemp, "1200"},
            {"cool_temp=-5000", progkey::CoolingTemp, "60"},
            {"cool_temp=inf", progkey::CoolingTemp, "700"},
            {"cool_time=99999", progkey::CoolingTime, "2400"},
            {"cool_time=-1", progkey::CoolingTime, "0"},
        };
        // Each row is named by its item text, so it must be unique within the table.
        for (const auto &c : cases)
            QTest::newRow(c[0]) << c[0] << c[1] << c[2];
    }

    void outOfRangeValues()
    {
        QFETCH(QString, item);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // The split on ',' turns "burn_temp=1200,heating_time=60" into two items of one program.
        const Program program = convertedProgram(item.split(QLatin1Char(',')));
        QCOMPARE(QString::fromStdString(valueAt(program, key.toUtf8().constData())), expected);
        // What an export would write holds the same.
        QVERIFY(QString::fromUtf8(programFileBytes(program)).contains(
            key.section(QLatin1Char('.'), -1) + QStringLiteral("=\"") + expected + QLatin1Char('"')));
    }

    // The stage times of the pre-drying fit inside its total, the first
    // stage first (the template's stages are 2:00 and 3:00 of 10:00).
    void stageTimesFitTheTotal_data()
    {
        // The rows show the fitting: a total of 180 alone keeps the first stage at 120 and cuts
        // the second to 60, a total of 90 cuts the first stage to 90 and the second to 0, and
        // stages given before their total are still fitted to it.
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("time1");
        QTest::addColumn<int>("time2");
        QTest::newRow("a total alone, shorter than the stages") << QStringList{"predry_time=180"} << 180 << 120 << 60;
        QTest::newRow("a total alone, shorter than the first stage") << QStringList{"predry_time=90"} << 90 << 90 << 0;
        QTest::newRow("a total alone, long enough") << QStringList{"predry_time=300"} << 300 << 120 << 180;
        QTest::newRow("a total and the first stage")
            << QStringList{"predry_time=180", "predry_time1=60"} << 180 << 60 << 120;
        QTest::newRow("stages given before the total")
            << QStringList{"predry_time1=200", "predry_time2=200", "predry_time=300"} << 300 << 200 << 100;
        QTest::newRow("all three fitting") << QStringList{"predry_time=900", "predry_time1=300", "predry_time2=400"}
                                            << 900 << 300 << 400;
    }

    void stageTimesFitTheTotal()
    {
        QFETCH(QStringList, items);
        QFETCH(int, total);
        QFETCH(int, time1);
        QFETCH(int, time2);
        const Program program = convertedProgram(items);
        // numberAt reads the stored values as integers, in seconds, the same unit as the items.
        QCOMPARE(numberAt(program, progkey::PreDryTotalTime), total);
        QCOMPARE(numberAt(program, progkey::PreDryTime1), time1);
        QCOMPARE(numberAt(program, progkey::PreDryTime2), time2);
    }

    // reads says whether readKelvaneFile must succeed; rows that read still hold no data list, so
    // the conversion must find none.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");   // "<fifo>" or "<folder>": no regular file
        QTest::addColumn<bool>("reads");
        QTest::newRow("not XML") << QByteArray("<root><data_class>") << false;
        QTest::newRow("empty") << QByteArray() << true;
        // root and 40 levels of a give 41 levels of nesting, which the reader must refuse.
        QTest::newRow("too deep") << QByteArray("<root>") + QByteArray("<a>").repeated(40)
                                         + QByteArray("</a>").repeated(40) + "</root>"
                                  << false;
        // The spaces alone reach MaxKelvaneFileSize, so the tags push the file past the limit.
        QTest::newRow("too large") << "<root>" + QByteArray(MaxKelvaneFileSize, ' ') + "</root>" << false;
        QTest::newRow("a FIFO") << QByteArray("<fifo>") << false;
        QTest::newRow("a folder") << QByteArray("<folder>") << false;
        QTest::newRow("no data list") << QByteArray("<root><data_class><data/></data_class></root>") << true;
        // A large file that is flat and valid receives one branch 40 levels deep before its last
        // </root>, so the depth check must cover the whole file.
        QByteArray deepBranch = kelvaneCollection(300, 20);
        deepBranch.insert(deepBranch.lastIndexOf("</root>"),
                          QByteArray("<a>").repeated(40) + QByteArray("</a>").repeated(40));
        QTest::newRow("a deep branch in a large flat file") << deepBranch << false;
        QByteArray wideItem = kelvaneCollection(20, 20);
        // One burn_temp item receives MaxAttributesPerElement empty attributes besides its own
        // name and value, so it exceeds the limit per element.
        wideItem.replace("<data name=\"burn_temp\"", "<data" + repeatedText(" a=\"\"", MaxAttributesPerElement) + " name=\"burn_temp\"");
        // Nesting hidden from a reader that skips too little or too much.
        const QByteArray deep = repeatedText("<a>", 40) + repeatedText("</a>", 40);
        // Each of these rows hides 40 levels of nesting behind text that a reader would misread if
        // it took a comment, CDATA, an attribute value or a quoted name as markup.
        QTest::newRow("deep after end tags in a comment") << "<root><!-- " + repeatedText("</a>", 50) + " -->" + deep + "</root>" << false;
        QTest::newRow("deep after end tags in CDATA") << "<root><![CDATA[" + repeatedText("</a>", 50) + "]]>" + deep + "</root>" << false;
        QTest::newRow("deep with '/>' in attribute values")
            << "<root>" + repeatedText("<a x=\"/>\">", 40) + repeatedText("</a>", 40) + "</root>" << false;
        QTest::newRow("deep with an end tag in a quoted name")
            << "<root><b\"</b>\">" + deep + "</b\"></root>" << false;
        QTest::newRow("an item of too many attributes") << wideItem << false;
        QByteArray manyElements = kelvaneCollection(20, 20);
        // MaxKelvaneFileElements empty elements on top of the collection's own elements push the
        // total past the limit.
        manyElements.insert(manyElements.lastIndexOf("</root>"), repeatedText("<a/>", MaxKelvaneFileElements));
        QTest::newRow("too many elements") << manyElements << false;
        QByteArray manyAttributes = kelvaneCollection(20, 20);
        manyAttributes.insert(manyAttributes.lastIndexOf("</root>"),
                              repeatedText("<a" + repeatedText(" b=\"\"", 40) + "/>", MaxKelvaneFileAttributes / 40));
        QTest::newRow("too many attributes") << manyAttributes << false;
        // An unknown entity alone does not refuse the file; the next row shows that the depth
        // check still runs past one.
        QTest::newRow("an entity the reader does not know")
            << QByteArray("<root name=\"&nbsp;\"><data_class/></root>") << true;
        QTest::newRow("too deep after an entity the reader does not know")
            << QByteArray("<root>&nbsp;") + QByteArray("<a>").repeated(40) + QByteArray("</a>").repeated(40) + "</root>"
            << false;
    }

    void refusedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, reads);
        QTemporaryDir dir;
        QString path = dir.path() + QStringLiteral("/file.kxf");
        // mkfifo makes a named pipe at the file's path with mode 0600; the call must succeed for
        // the row to mean anything.
        if (content == "<fifo>")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (content == "<folder>")
            QVERIFY(QDir().mkpath(path));
        else
            path = writeTemp(dir, content);

        // The document is filled beforehand, so a refused read must leave it exactly as it was.
        Program doc = namedProgram("unchanged");
        QString error;
        QCOMPARE(readKelvaneFile(path, doc, &error), reads);
        if (!reads) {
            QVERIFY(!error.isEmpty());
            QCOMPARE(valueAt(doc, progkey::DefaultName), std::string("unchanged"));
            return;
        }
        Program out[1];
        // The slot is filled beforehand, so a document without a data list must write nothing into
        // the output.
        out[0] = namedProgram("kept");
        const KelvaneConversion result = convertKelvaneDocument(doc, templateCopy(), out, 1);
        QVERIFY(!result.hasDataList);
        QCOMPARE(result.programs, 0);
        QCOMPARE(valueAt(out[0], progkey::DefaultName), std::string("kept"));
    }
};

// QTEST_GUILESS_MAIN supplies main with a QCoreApplication and runs every test slot without a
// window.
QTEST_GUILESS_MAIN(TestKelvaneConvert)
#include "tst_kelvaneconvert.moc"
