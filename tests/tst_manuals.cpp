// The manuals beside the program: a manual ("man") and short instructions
// ("howto") for each of the seven languages, built as PDF from their HTML
// sources. The sources must stay parallel across the languages and quote the
// program's own texts as the translation files give them, list every message
// of the program in their table of messages, and keep the typography of their
// language; the built PDFs must be real documents (the Chinese one with a CJK
// font embedded) that draw each line of text once.
#include <algorithm>
#include <cctype>
#include <cstring>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextDocument>
#include <QTransform>
#include <QXmlStreamReader>

#include "sourcetexts.h"
#include "testbase.h"
#include "app/languages.h"

namespace {

static_assert(LanguageTableSize == 7, "the program speaks seven languages");

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The PDF beside the program, or nothing when it was not built.
QByteArray builtPdf(const QString &doc, const QString &lang)
{
    QFile file(builtDataDir() + QStringLiteral("/pdf/%1_%2.pdf").arg(doc, lang));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString htmlSource(const QString &doc, const QString &lang)
{
    return readText(QStringLiteral(T47_SOURCE_DIR "/data/manual/%1_%2.html").arg(doc, lang));
}

QStringList matches(const QString &text, const QString &pattern)
{
    QStringList found;
    auto it = QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured(1));
    return found;
}

// The text of a piece of HTML with its white space collapsed; no-break spaces
// are text and stay as they are.
QString plain(QString html)
{
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QStringLiteral("&nbsp;"), QString(QChar(0x00a0)));
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    html.replace(QRegularExpression(QStringLiteral("[ \\t\\r\\n]+")), QStringLiteral(" "));
    html.remove(QRegularExpression(QStringLiteral("^ | $")));
    return html;
}

// The text of a piece of HTML as plain() gives it, with the spans of the
// given classes ("msg|ui") marked: \x01 where one begins, \x02 where it ends.
QString markSpans(QString html, const QString &classes)
{
    html.replace(QRegularExpression(QStringLiteral("<span class=\"(?:%1)\">(.*?)</span>").arg(classes),
                                    QRegularExpression::DotMatchesEverythingOption),
                 QStringLiteral("\x01\\1\x02"));
    return plain(html);
}

// The quotation marks in which a language quotes a message: opening, closing.
QPair<QString, QString> quotationMarksOf(const QString &lang)
{
    if (lang == QLatin1String("de"))
        return {QString::fromUtf8("„"), QString::fromUtf8("“")};
    if (lang == QLatin1String("fr"))
        return {QString::fromUtf8("«\u00a0"), QString::fromUtf8("\u00a0»")};
    if (lang == QLatin1String("zh"))
        return {QString::fromUtf8("“"), QString::fromUtf8("”")};
    if (lang == QLatin1String("en"))
        return {QStringLiteral("\""), QStringLiteral("\"")};
    return {QString::fromUtf8("«"), QString::fromUtf8("»")};
}

// The characters that a set name must not hold, as the manuals list them.
const char *const forbiddenList = "\\ / + ~ . , ; : * ? \" $ & ( ) { }";

// The source texts and their translations in one language, as shown: menu
// accelerators removed (English: the source texts themselves).
QList<QPair<QString, QString>> shownTexts(const QString &lang)
{
    QList<QPair<QString, QString>> texts;
    QFile file(QStringLiteral(T47_SOURCE_DIR "/data/lang/t47tool_%1.ts").arg(lang));
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    auto shown = [](QString text) {
        text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
        text.remove(QLatin1Char('&'));
        return text;
    };
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = shown(xml.readElementText());
        else if (xml.name() == QLatin1String("translation"))
            texts.append({source, lang == QLatin1String("en") ? source : shown(xml.readElementText())});
    }
    return texts;
}

// The program texts that a manual quotes, in order: messages and window texts
// (pieces of <span class="msg|ui">) and menu entries (pieces of "File › Load T47").
QStringList quotedTexts(const QString &html, QStringList *menuEntries)
{
    QStringList quotes;
    for (const QString &quote : matches(html, QStringLiteral("class=\"(?:msg|ui)\">(.*?)</(?:span|td)>")))
        for (QString piece : plain(quote).split(QStringLiteral(" / "))) {
            piece.remove(QRegularExpression(QStringLiteral("^… ")));
            quotes.append(piece);
        }
    for (const QString &entry : matches(html, QStringLiteral("<b>([^<]*›[^<]*)</b>")))
        for (QString piece : plain(entry).split(QStringLiteral(" › "))) {
            piece.remove(QRegularExpression(QStringLiteral(" (T47|PC)$")));
            menuEntries->append(piece);
        }
    return quotes;
}

// ---- Text of the built PDF files

// A reader for the PDF files that Qt's PDF writer makes (the manuals are
// rendered with it): the cross-reference table, Flate-compressed streams,
// Type0 fonts with a ToUnicode map, and page contents that place each glyph
// with Td and show it with Tj. Enough to read back which text a page draws.
class PdfText
{
public:
    explicit PdfText(const QByteArray &pdf) : pdf(pdf) { readXref(); }

    QString error;

    // The lines of text of each page, in the order they are drawn: glyphs
    // that follow each other on one baseline, left to right, form a line.
    QList<QStringList> pageLines()
    {
        QList<QStringList> pages;
        const int root = reference(dictionary(trailer), "/Root");
        const int tree = reference(dictionary(object(root)), "/Pages");
        for (int page : references(arrayAfter(dictionary(object(tree)), "/Kids"))) {
            const QByteArray dict = dictionary(object(page));
            pages.append(lines(stream(reference(dict, "/Contents")), fonts(reference(dict, "/Resources"))));
            if (!error.isEmpty())
                break;
        }
        if (pages.isEmpty() && error.isEmpty())
            error = QStringLiteral("no pages");
        return pages;
    }

private:
    void fail(const QString &why)
    {
        if (error.isEmpty())
            error = why;
    }

    void readXref()
    {
        const int at = pdf.lastIndexOf("startxref");
        if (at < 0)
            return fail(QStringLiteral("no startxref"));
        const QList<QByteArray> words = pdf.mid(at + 9, 40).simplified().split(' ');
        const int xref = words.value(0).toInt();
        const int end = pdf.indexOf("trailer", xref);
        if (!pdf.mid(xref).startsWith("xref") || end < 0)
            return fail(QStringLiteral("no cross-reference table"));
        const QList<QByteArray> table = pdf.mid(xref + 4, end - xref - 4).simplified().split(' ');
        for (int i = 0; i + 1 < table.size();) {
            const int first = table[i].toInt(), count = table[i + 1].toInt();
            i += 2;
            for (int n = 0; n < count && i + 2 < table.size(); ++n, i += 3)
                if (table[i + 2] == "n")
                    offsets.insert(first + n, table[i].toInt());
        }
        trailer = pdf.mid(end, pdf.indexOf("startxref", end) - end);
    }

    // The text of an object between "obj" and "endobj" (streams: up to "stream").
    QByteArray object(int number)
    {
        if (!offsets.contains(number)) {
            fail(QStringLiteral("object %1 missing").arg(number));
            return QByteArray();
        }
        const int start = pdf.indexOf("obj", offsets[number]) + 3;
        const int end = pdf.indexOf("endobj", start);
        const int data = pdf.indexOf("stream", start);
        return pdf.mid(start, (data >= 0 && data < end ? data : end) - start);
    }

    static QByteArray dictionary(const QByteArray &text)
    {
        const int open = text.indexOf("<<");
        const int close = text.lastIndexOf(">>");
        return open < 0 || close < open ? text : text.mid(open, close + 2 - open);
    }

    // The object number that `key` refers to ("/Key 12 0 R").
    int reference(const QByteArray &dict, const char *key)
    {
        const QRegularExpressionMatch m =
            QRegularExpression(QRegularExpression::escape(QLatin1String(key)) + QStringLiteral("\\s+(\\d+)\\s+0\\s+R"))
                .match(QString::fromLatin1(dict));
        if (!m.hasMatch())
            fail(QStringLiteral("no %1 in %2").arg(QLatin1String(key), QString::fromLatin1(dict.left(200))));
        return m.captured(1).toInt();
    }

    static QByteArray arrayAfter(const QByteArray &dict, const char *key)
    {
        const int at = dict.indexOf(key);
        const int open = dict.indexOf('[', at);
        return at < 0 || open < 0 ? QByteArray() : dict.mid(open, dict.indexOf(']', open) - open);
    }

    static QList<int> references(const QByteArray &text)
    {
        QList<int> found;
        auto it = QRegularExpression(QStringLiteral("(\\d+)\\s+0\\s+R")).globalMatch(QString::fromLatin1(text));
        while (it.hasNext())
            found.append(it.next().captured(1).toInt());
        return found;
    }

    // The decoded data of a stream object.
    QByteArray stream(int number)
    {
        const QByteArray dict = dictionary(object(number));
        if (!error.isEmpty())
            return QByteArray();
        const QRegularExpressionMatch length =
            QRegularExpression(QStringLiteral("/Length\\s+(\\d+)(\\s+0\\s+R)?")).match(QString::fromLatin1(dict));
        int size = length.captured(1).toInt();
        if (!length.captured(2).isEmpty())
            size = object(size).trimmed().toInt();
        int start = pdf.indexOf("stream", offsets[number]) + 6;
        if (start < 6 || start + 1 >= pdf.size()) {
            fail(QStringLiteral("stream %1 missing").arg(number));
            return QByteArray();
        }
        if (pdf.at(start) == '\r')
            ++start;
        if (pdf.at(start) == '\n')
            ++start;
        QByteArray data = pdf.mid(start, size);
        if (!dict.contains("/FlateDecode"))
            return data;
        // qUncompress() wants the expected size in front; it grows as needed.
        const quint32 guess = quint32(data.size()) * 4 + 64;
        data.prepend(char(guess & 0xff)).prepend(char((guess >> 8) & 0xff));
        data.prepend(char((guess >> 16) & 0xff)).prepend(char(guess >> 24));
        const QByteArray inflated = qUncompress(data);
        if (inflated.isEmpty())
            fail(QStringLiteral("stream %1 does not inflate").arg(number));
        return inflated;
    }

    using CharMap = QHash<quint16, QString>;

    static QString utf16(const QByteArray &hex)
    {
        const QByteArray bytes = QByteArray::fromHex(hex);
        QString text;
        for (int i = 0; i + 1 < bytes.size(); i += 2)
            text.append(QChar(ushort((uchar(bytes[i]) << 8) | uchar(bytes[i + 1]))));
        return text;
    }

    // A ToUnicode map: "<src> <dst>" pairs and "<lo> <hi> <dst>" or
    // "<lo> <hi> [<dst> ...]" ranges.
    static CharMap toUnicode(const QByteArray &cmap)
    {
        CharMap map;
        const QString text = QString::fromLatin1(cmap);
        auto chars = QRegularExpression(QStringLiteral("beginbfchar(.*?)endbfchar"),
                                        QRegularExpression::DotMatchesEverythingOption).globalMatch(text);
        while (chars.hasNext()) {
            auto pair = QRegularExpression(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"))
                            .globalMatch(chars.next().captured(1));
            while (pair.hasNext()) {
                const QRegularExpressionMatch m = pair.next();
                map.insert(quint16(m.captured(1).toUInt(nullptr, 16)), utf16(m.captured(2).toLatin1()));
            }
        }
        auto ranges = QRegularExpression(QStringLiteral("beginbfrange(.*?)endbfrange"),
                                         QRegularExpression::DotMatchesEverythingOption).globalMatch(text);
        while (ranges.hasNext()) {
            auto range = QRegularExpression(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*"
                                                           "(?:<([0-9A-Fa-f]+)>|\\[([^\\]]*)\\])"))
                             .globalMatch(ranges.next().captured(1));
            while (range.hasNext()) {
                const QRegularExpressionMatch m = range.next();
                const uint lo = m.captured(1).toUInt(nullptr, 16), hi = m.captured(2).toUInt(nullptr, 16);
                if (!m.captured(3).isEmpty()) {
                    const QString first = utf16(m.captured(3).toLatin1());
                    for (uint code = lo; code <= hi && !first.isEmpty(); ++code)
                        map.insert(quint16(code), first.left(first.size() - 1)
                                                      + QChar(ushort(first.back().unicode() + (code - lo))));
                } else {
                    auto each = QRegularExpression(QStringLiteral("<([0-9A-Fa-f]+)>")).globalMatch(m.captured(4));
                    for (uint code = lo; code <= hi && each.hasNext(); ++code)
                        map.insert(quint16(code), utf16(each.next().captured(1).toLatin1()));
                }
            }
        }
        return map;
    }

    // The fonts of a page by resource name, as maps from glyph to text.
    QHash<QByteArray, CharMap> fonts(int resources)
    {
        QHash<QByteArray, CharMap> found;
        const QByteArray dict = object(resources);
        const int at = dict.indexOf("/Font");
        const QByteArray fontDict = at < 0 ? QByteArray() : dict.mid(at, dict.indexOf(">>", at) - at);
        auto it = QRegularExpression(QStringLiteral("/(\\w+)\\s+(\\d+)\\s+0\\s+R"))
                      .globalMatch(QString::fromLatin1(fontDict.mid(5)));
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const int cmap = reference(dictionary(object(m.captured(2).toInt())), "/ToUnicode");
            found.insert(m.captured(1).toLatin1(), toUnicode(stream(cmap)));
        }
        return found;
    }

    // Runs a content stream: the graphics state's matrix (q, Q, cm), the text
    // matrix (BT, Tm, Td), the font (Tf) and the glyphs shown (Tj).
    QStringList lines(const QByteArray &content, const QHash<QByteArray, CharMap> &fontMaps)
    {
        QStringList result;
        QTransform ctm, textLine;
        QList<QTransform> saved;
        const CharMap *font = nullptr;
        QList<QByteArray> operands;
        QPointF last;
        bool open = false;
        QHash<QString, QList<QPointF>> drawnAt;
        const int n = content.size();
        auto number = [&](int back) { return operands.value(operands.size() - back).toDouble(); };
        for (int i = 0; i < n;) {
            const char c = content.at(i);
            if (isspace(uchar(c))) {
                ++i;
            } else if (c == '%') {
                while (i < n && content.at(i) != '\n')
                    ++i;
            } else if (c == '<' && i + 1 < n && content.at(i + 1) != '<') {
                const int end = content.indexOf('>', i);
                operands.append(content.mid(i, end - i + 1));
                i = end + 1;
            } else if (c == '(') {
                int depth = 0, j = i;
                for (; j < n; ++j) {
                    if (content.at(j) == '\\')
                        ++j;
                    else if (content.at(j) == '(')
                        ++depth;
                    else if (content.at(j) == ')' && --depth == 0)
                        break;
                }
                operands.append(content.mid(i, j - i + 1));
                i = j + 1;
            } else if (c == '[' || c == ']' || c == '<' || c == '>' || c == '{' || c == '}') {
                ++i;
            } else {
                int j = i + 1;
                while (j < n && !isspace(uchar(content.at(j))) && !strchr("[]<>(){}/%", content.at(j)))
                    ++j;
                const QByteArray word = content.mid(i, j - i);
                i = j;
                if (c == '/' || c == '-' || c == '+' || c == '.' || isdigit(uchar(c))) {
                    operands.append(word);
                    continue;
                }
                if (word == "q") {
                    saved.append(ctm);
                } else if (word == "Q") {
                    if (!saved.isEmpty())
                        ctm = saved.takeLast();
                } else if (word == "cm" && operands.size() >= 6) {
                    ctm = QTransform(number(6), number(5), number(4), number(3), number(2), number(1)) * ctm;
                } else if (word == "BT") {
                    textLine = QTransform();
                } else if (word == "Tm" && operands.size() >= 6) {
                    textLine = QTransform(number(6), number(5), number(4), number(3), number(2), number(1));
                } else if (word == "Td" && operands.size() >= 2) {
                    textLine = QTransform::fromTranslate(number(2), number(1)) * textLine;
                } else if (word == "Tf" && operands.size() >= 2) {
                    const auto found = fontMaps.constFind(operands[operands.size() - 2].mid(1));
                    font = found == fontMaps.cend() ? nullptr : &found.value();
                } else if (word == "Tj" && !operands.isEmpty()) {
                    const QByteArray glyphs = QByteArray::fromHex(operands.last().mid(1, operands.last().size() - 2));
                    QString text;
                    for (int g = 0; g + 1 < glyphs.size(); g += 2) {
                        const quint16 glyph = quint16((uchar(glyphs[g]) << 8) | uchar(glyphs[g + 1]));
                        text += font && font->contains(glyph) ? font->value(glyph) : QString(QChar(0xfffd));
                    }
                    const QPointF at = (textLine * ctm).map(QPointF(0, 0));
                    // A font without a bold face is made bold by drawing its
                    // glyphs twice, a little apart: the copy is not text.
                    QList<QPointF> &places = drawnAt[text];
                    const bool copy = std::any_of(places.cbegin(), places.cend(), [&](const QPointF &p) {
                        return qAbs(p.y() - at.y()) < 0.5 && qAbs(p.x() - at.x()) < 1.5;
                    });
                    places.append(at);
                    if (copy) {
                        operands.clear();
                        continue;
                    }
                    const bool sameLine = open && qAbs(at.y() - last.y()) < 0.5 && at.x() > last.x() - 0.5;
                    if (sameLine)
                        result.last() += text;
                    else
                        result.append(text);
                    open = true;
                    last = at;
                }
                operands.clear();
            }
        }
        return result;
    }

    const QByteArray pdf;
    QHash<int, int> offsets;
    QByteArray trailer;
};

// Text compared without its white space: the extracted text has no reliable
// spaces, and lines break where the layout breaks them.
QString withoutSpace(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("[\\s\\x{00a0}\\x{fffc}]"),
                                   QRegularExpression::UseUnicodePropertiesOption));
    return text;
}

} // namespace

class ManualsTest : public QObject
{
    Q_OBJECT

private slots:
    void sourcesParallel_data();
    void sourcesParallel();
    void quotesMatchTranslations_data();
    void quotesMatchTranslations();
    void builtDocuments_data();
    void builtDocuments();
    void noDoubleStops_data();
    void noDoubleStops();
    void quotationMarks_data();
    void quotationMarks();
    void everyMessageInTable_data();
    void everyMessageInTable();
    void linesDrawnOnce_data();
    void linesDrawnOnce();
    void messagesInQuotationMarks_data();
    void messagesInQuotationMarks();
    void noPunctuationAfterQuote_data();
    void noPunctuationAfterQuote();
    void oneTermPerThing_data();
    void oneTermPerThing();
    void wordsThatStand_data();
    void wordsThatStand();
    void pathsUnbroken_data();
    void pathsUnbroken();
    void spanishStopAfterQuote_data();
    void spanishStopAfterQuote();
    void frenchSpaceBeforeMarks_data();
    void frenchSpaceBeforeMarks();
};

// One row per document and language ("man_de"), English left out if told so.
static void addDocumentRows(bool withEnglish = true)
{
    QTest::addColumn<QString>("doc");
    QTest::addColumn<QString>("lang");
    for (const char *doc : {"man", "howto"})
        for (const Language &language : Languages)
            if (withEnglish || QLatin1String(language.code) != QLatin1String("en"))
                QTest::newRow(qPrintable(QStringLiteral("%1_%2").arg(QLatin1String(doc), QLatin1String(language.code))))
                    << QString::fromLatin1(doc) << QString::fromLatin1(language.code);
}

void ManualsTest::sourcesParallel_data()
{
    addDocumentRows();
}

// Every language has the same sections, pictures, lists and tables as English.
void ManualsTest::sourcesParallel()
{
    QFETCH(QString, doc);
    QFETCH(QString, lang);
    const QString english = htmlSource(doc, QStringLiteral("en"));
    const QString html = htmlSource(doc, lang);
    QVERIFY(!english.isEmpty());
    QVERIFY2(!html.isEmpty(), "manual source missing");
    QVERIFY2(html.contains(QStringLiteral("<html lang=\"%1\">").arg(lang)), "wrong or missing language tag");
    QVERIFY(!matches(html, QStringLiteral("<title>(.*?)</title>")).value(0).isEmpty());

    QCOMPARE(matches(html, QStringLiteral("<h([1-3])[ >]")), matches(english, QStringLiteral("<h([1-3])[ >]")));
    QCOMPARE(matches(html, QStringLiteral("<img [^>]*src=\"([^\"]+)\"")),
             matches(english, QStringLiteral("<img [^>]*src=\"([^\"]+)\"")));
    for (const char *tag : {"<li>", "<tr>", "<ol>", "<ul>"})
        QCOMPARE(html.count(QLatin1String(tag)), english.count(QLatin1String(tag)));
    // Section numbers and the facts stated in digits agree.
    auto numbers = [](const QString &h) {
        QStringList found;
        for (const QString &n : matches(plain(h), QStringLiteral("(\\d+(?:[:.]\\d+)*)")))
            if (n.size() > 1)   // single digits also spell ordinals ("1st", "1.")
                found.append(n);
        found.sort();
        return found;
    };
    QCOMPARE(numbers(html), numbers(english));
}

void ManualsTest::quotesMatchTranslations_data()
{
    sourcesParallel_data();
}

// Messages, window texts and menu entries quoted by a manual are the program's
// texts in that language: each quote is paired with the same quote of the
// English manual, and where that names a text of the program, the quote must be
// (part of) its translation. Quotes of texts that the program does not have
// (yet) are passed over.
void ManualsTest::quotesMatchTranslations()
{
    QFETCH(QString, doc);
    QFETCH(QString, lang);
    QStringList englishMenu, menu;
    const QStringList englishQuotes = quotedTexts(htmlSource(doc, QStringLiteral("en")), &englishMenu);
    const QStringList quotes = quotedTexts(htmlSource(doc, lang), &menu);
    QCOMPARE(quotes.size(), englishQuotes.size());
    QCOMPARE(menu.size(), englishMenu.size());
    QVERIFY(!menu.isEmpty());

    const QList<QPair<QString, QString>> texts = shownTexts(lang);
    QVERIFY(texts.size() > 20);
    QStringList problems;
    int checked = 0;
    auto check = [&](const QString &english, const QString &quote, bool whole) {
        bool named = false;
        for (const auto &text : texts) {
            if (whole ? text.first != english : !text.first.contains(english))
                continue;
            named = true;
            if (whole ? text.second == quote : text.second.contains(quote))
                return void(++checked);
        }
        if (named)
            problems << QStringLiteral("\"%1\" does not quote the translation of \"%2\"").arg(quote, english);
    };
    for (int i = 0; i < quotes.size(); ++i)
        check(englishQuotes[i], quotes[i], false);
    for (int i = 0; i < menu.size(); ++i)
        check(englishMenu[i], menu[i], true);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n  "))));
    QVERIFY2(checked >= menu.size() / 2, "hardly any quote names a text of the program");
}

void ManualsTest::builtDocuments_data()
{
    sourcesParallel_data();
}

void ManualsTest::builtDocuments()
{
    QFETCH(QString, doc);
    QFETCH(QString, lang);
    const QByteArray pdf = builtPdf(doc, lang);
    QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("%1_%2.pdf not built").arg(doc, lang)));
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QVERIFY(pdf.contains("/Type /Page") || pdf.contains("/Type/Page"));
    QVERIFY2(pdf.contains("/Title"), "document title missing");
    if (lang == QLatin1String("zh")) {
        QVERIFY2(pdf.contains("WenQuanYi"), "Chinese text needs the embedded CJK font");
        // Chinese messages are upright, the paths in them too.
        const QRegularExpression slanted(QStringLiteral("/BaseFont\\s*/\\S*(Italic|Oblique)"));
        QVERIFY2(!QString::fromLatin1(pdf).contains(slanted), "slanted text in the Chinese document");
    } else
        QVERIFY2(pdf.contains("LiberationSans"), "text font not embedded");
}

void ManualsTest::noDoubleStops_data()
{
    sourcesParallel_data();
}

// A quoted message that ends a sentence brings its own "!" or "?"; no full
// stop follows it.
void ManualsTest::noDoubleStops()
{
    QFETCH(QString, doc);
    QFETCH(QString, lang);
    const QString text = plain(htmlSource(doc, lang));
    QVERIFY(!text.isEmpty());
    const QStringList found = matches(
        text, QString::fromUtf8("(.{0,30}[!?\uff01\uff1f\u2026][\\s\u00a0]*[.\u3002])"));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n  "))));
}

void ManualsTest::quotationMarks_data()
{
    addDocumentRows(false);
}

// Only English quotes with straight quotation marks; the other languages use
// their own („“, «», “”). The list of characters a set name must not hold
// shows the straight one as itself.
void ManualsTest::quotationMarks()
{
    QFETCH(QString, doc);
    QFETCH(QString, lang);
    QString text = plain(htmlSource(doc, lang));
    QVERIFY(!text.isEmpty());
    text.remove(QLatin1String(forbiddenList));
    const QStringList found = matches(text, QStringLiteral("(.{0,30}\".{0,30})"));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n  "))));
}

void ManualsTest::everyMessageInTable_data()
{
    QTest::addColumn<QString>("lang");
    for (const Language &language : Languages)
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

// Every message that the program can show (a message text of its sources,
// see sourcetexts.h) is in the manual's table of messages, as the translation
// file of the language gives it. In the table "…" stands for any text (the
// listed characters in front of "not allowed in filename!"), and in the
// program's text a placeholder such as %1 does.
void ManualsTest::everyMessageInTable()
{
    QFETCH(QString, lang);
    const QString html = htmlSource(QStringLiteral("man"), lang);
    const QString table = matches(html, QStringLiteral("(<table class=\"messages\".*?</table>)")).value(0);
    QVERIFY2(!table.isEmpty(), "no <table class=\"messages\"> in the manual");
    QStringList entries;
    for (const QString &cell : matches(table, QStringLiteral("<td class=\"msg\">(.*?)</td>")))
        entries += plain(cell).split(QStringLiteral(" / "));

    QHash<QString, QString> translations;
    for (const auto &text : shownTexts(lang))
        translations.insert(text.first, text.second);
    const QMap<SourceText, QPair<bool, QString>> messages = programMessages();
    QVERIFY2(messages.size() >= 20, "the scanner found hardly any message in the sources");

    // The text as a pattern in which each `wildcard` stands for any text.
    auto pattern = [](const QString &text, const QRegularExpression &wildcard) {
        QStringList pieces;
        for (const QString &piece : text.split(wildcard))
            pieces << QRegularExpression::escape(piece);
        return QRegularExpression(QStringLiteral("^") + pieces.join(QStringLiteral(".*")) + QStringLiteral("$"));
    };
    const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    const QRegularExpression ellipsis(QStringLiteral("\\s*") + QChar(0x2026) + QStringLiteral("\\s*"));
    QStringList missing;
    for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
        const QString source = it.key().second;
        const QString shown = it.value().first ? translations.value(source, source) : source;
        const QRegularExpression program = pattern(shown, placeholder);
        const bool listed = std::any_of(entries.cbegin(), entries.cend(), [&](const QString &entry) {
            return program.match(entry).hasMatch() || pattern(entry, ellipsis).match(shown).hasMatch();
        });
        if (!listed)
            missing << QStringLiteral("\"%1\" (%2)").arg(shown, it.value().second);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the table of messages:\n  ")
                                           + missing.join(QStringLiteral("\n  "))));
}

void ManualsTest::linesDrawnOnce_data()
{
    sourcesParallel_data();
}

// Each line of text is drawn once, on one page: text read back from the PDF
// line by line, each line is found in it no more often than the manual's
// text holds it (a line cut by a page end and drawn on both pages is found
// twice). Lines read back must be the manual's own text.
void ManualsTest::linesDrawnOnce()
{
    QFETCH(QString, doc);
    QFETCH(QString, lang);
    const QByteArray bytes = builtPdf(doc, lang);
    QVERIFY2(!bytes.isEmpty(), qPrintable(QStringLiteral("%1_%2.pdf not built").arg(doc, lang)));
    PdfText pdf(bytes);
    const QList<QStringList> pages = pdf.pageLines();
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));

    QTextDocument document;
    document.setHtml(htmlSource(doc, lang));
    const QString text = withoutSpace(document.toPlainText());
    QVERIFY(text.size() > 300);

    // Line -> the pages it is drawn on. Page numbers and list numbers are
    // not the manual's text.
    QMap<QString, QList<int>> drawn;
    for (int page = 0; page < pages.size(); ++page)
        for (const QString &line : pages[page]) {
            const QString key = withoutSpace(line).remove(QRegularExpression(QStringLiteral("^\\d+\\.")));
            if (key.size() >= 10)
                drawn[key].append(page + 1);
        }
    QVERIFY(drawn.size() > 20);
    QStringList problems;
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it) {
        const int inText = text.count(it.key());
        if (inText == 0)
            problems << QStringLiteral("\"%1\" (page %2) is not the manual's text").arg(it.key()).arg(it.value().first());
        else if (it.value().size() > inText) {
            QStringList onPages;
            for (int page : it.value())
                onPages << QString::number(page);
            problems << QStringLiteral("\"%1\" drawn on pages %2").arg(it.key(), onPages.join(QStringLiteral(", ")));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n  "))));
}

void ManualsTest::messagesInQuotationMarks_data()
{
    everyMessageInTable_data();
}

// A message quoted in running text (not in the table of messages) stands in
// the language's quotation marks.
void ManualsTest::messagesInQuotationMarks()
{
    QFETCH(QString, lang);
    const QString text = markSpans(htmlSource(QStringLiteral("man"), lang), QStringLiteral("msg"));
    const QPair<QString, QString> marks = quotationMarksOf(lang);
    QStringList problems;
    int quoted = 0;
    auto it = QRegularExpression(QStringLiteral("\x01([^\x02]*)\x02")).globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        ++quoted;
        const QString before = text.left(m.capturedStart());
        const QString after = text.mid(m.capturedEnd());
        if (!before.endsWith(marks.first) || !after.startsWith(marks.second))
            problems << before.right(15) + QLatin1Char('[') + m.captured(1) + QLatin1Char(']') + after.left(15);
    }
    QVERIFY(quoted >= 10);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n  "))));
}

void ManualsTest::noPunctuationAfterQuote_data()
{
    sourcesParallel_data();
}

// A quoted message or window text that ends in its own punctuation either
// ends the sentence or the sentence goes on without a further mark: never
// "…overwrite?; OK", "…deleted!: The" or "导入：。". Spanish alone sets the
// full stop of the sentence after the closing mark all the same ("…?». OK").
void ManualsTest::noPunctuationAfterQuote()
{
    QFETCH(QString, doc);
    QFETCH(QString, lang);
    QString text = markSpans(htmlSource(doc, lang), QStringLiteral("msg|ui"));
    QVERIFY(!text.isEmpty());
    text.remove(QLatin1String(forbiddenList));
    const QString close = QStringLiteral("\\x{00a0}?") + QRegularExpression::escape(quotationMarksOf(lang).second.trimmed());
    const QString ends = QString::fromUtf8("[.!?:\u2026\u3002\uff01\uff1f\uff1a]");
    const QString more = QString::fromUtf8("[.,;:!?\u3002\uff0c\uff1b\uff1a\uff01\uff1f\u3001]");
    QString pattern = QStringLiteral("(.{0,30}%1(?:\x02[\\s\\x{00a0}]*(?:%2)?|%2)[\\s\\x{00a0}]*%3.{0,10})")
                          .arg(ends, close, more);
    if (lang == QLatin1String("es"))   // "?»." and "!»." pass; "?» .", "?»," and "?." do not
        pattern = QStringLiteral("(.{0,30}(?:[!?]\x02?\\s*%1(?:\\s*[,;:!?]|\\s+\\.)|[!?]\x02\\s*%2"
                                 "|[.:\\x{2026}](?:\x02\\s*(?:%1)?|%1)\\s*%2).{0,10})")
                      .arg(close, more);
    const QStringList found = matches(text, pattern);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n  ")).remove(QChar(1)).remove(QChar(2))));
}

void ManualsTest::oneTermPerThing_data()
{
    // Words that the manuals of a language do not use, as the program's texts
    // do not: the other of two names for one thing, or a clumsy turn.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("avoid");
    QTest::newRow("es archive") << "es" << "archivo de programas";
    QTest::newRow("de folder") << "de" << "Verzeichnis";
    QTest::newRow("zh folder") << "zh" << QString::fromUtf8("目录");
    QTest::newRow("fr program file") << "fr" << "fichiers? programmes?\\b";
    QTest::newRow("it could not be") << "it" << "\\bnon (ha|hanno) potuto essere";
    QTest::newRow("it program file") << "it" << "file dei programmi";
    QTest::newRow("es left table") << "es" << "tabla de la izquierda";
    QTest::newRow("pt what you need") << "pt" << QString::fromUtf8("o que não precisar");
    // An archive that ends too early is not whole, in the reader's word.
    QTest::newRow("de truncated") << "de" << "vor seinem Ende|zu früh";
    QTest::newRow("es truncated") << "es" << "se interrumpe|antes de tiempo";
    QTest::newRow("fr truncated") << "fr" << QString::fromUtf8("trop tôt|avant sa fin");
    QTest::newRow("it truncated") << "it" << "troppo presto|prima della fine";
    QTest::newRow("pt truncated") << "pt" << "antes do tempo|antes do fim";
    QTest::newRow("zh truncated") << "zh" << QString::fromUtf8("提前结束|结尾之前");
    // A transfer that cannot start opens as the other failures do.
    QTest::newRow("de transfer start") << "de" << "konnte nicht beginnen";
    QTest::newRow("fr transfer start") << "fr" << "n'a pas pu commencer|fichier de verrou\\b";
    QTest::newRow("it transfer start") << "it" << QString::fromUtf8("è potuto");
    QTest::newRow("pt transfer start") << "pt" << QString::fromUtf8("pôde começar");
    // Save replaces the set's program files and keeps whatever else its
    // folder holds; a write-protected program file is replaced too.
    QTest::newRow("en save") << "en" << "replaces the whole set|Remove its protection";
    QTest::newRow("de save") << "de" << "ersetzt den ganzen Satz|Schutz aufheben";
    QTest::newRow("es save") << "es" << QString::fromUtf8("sustituye todo el conjunto|Quite su protección");
    QTest::newRow("fr save") << "fr" << "remplace tout le jeu|Retirez sa protection";
    QTest::newRow("it save") << "it" << "sostituisce l'intero gruppo|Togliere la protezione";
    QTest::newRow("pt save") << "pt" << QString::fromUtf8("substitui todo o conjunto|Retire a proteção");
    QTest::newRow("zh save") << "zh" << QString::fromUtf8("替换整个程序组|解除其保护");
    // A stale lock of another computer is replaced, not "resumed", without
    // the confirmation the manuals name elsewhere; that computer is one.
    QTest::newRow("es other computer") << "es" << "otro equipo|Si allí|retoma";
    QTest::newRow("fr other computer") << "fr" << "sans question";
    QTest::newRow("it other computer") << "it" << QString::fromUtf8("ripres|senza chiedere|Se lì");
    QTest::newRow("pt other computer") << "pt" << "retomad";
    QTest::newRow("zh other computer") << "zh" << QString::fromUtf8("如果那里");
    // Files of the user's "give" no message, and they are the user's.
    QTest::newRow("fr no message") << "fr" << "ne donnent aucun";
    QTest::newRow("es no message") << "es" << "\\bno dan\\b|con sus archivos|sus permisos";
    QTest::newRow("it no message") << "it" << "non danno|con i propri file";
    QTest::newRow("pt no message") << "pt" << QString::fromUtf8("não dão|Ficheiros seus guardados");
}

void ManualsTest::oneTermPerThing()
{
    QFETCH(QString, lang);
    QFETCH(QString, avoid);
    QStringList found;
    for (const char *doc : {"man", "howto"}) {
        const QString text = plain(htmlSource(QLatin1String(doc), lang));
        QVERIFY(!text.isEmpty());
        found += matches(text, QStringLiteral("(.{0,20}(?:%1).{0,20})").arg(avoid));
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n  "))));
}

void ManualsTest::wordsThatStand_data()
{
    // What the manuals of a language say, in their words: where an old
    // program file that a save could not remove stays, and the turns that
    // took the place of those oneTermPerThing refuses.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("say");
    for (const Language &language : Languages)
        QTest::newRow(qPrintable(QStringLiteral("%1 save folder").arg(QLatin1String(language.code))))
            << QString::fromLatin1(language.code) << "\\.t47save-";
    QTest::newRow("es other computer") << "es" << "otro ordenador.*el programa lo sustituye sin preguntar";
    QTest::newRow("fr other computer") << "fr" << "est repris sans confirmation";
    QTest::newRow("it other computer") << "it" << "trasferita da un altro computer.*viene sostituito senza conferma";
    QTest::newRow("pt other computer") << "pt" << QString::fromUtf8("é substituído sem perguntar");
    QTest::newRow("fr no message") << "fr" << QString::fromUtf8("ne donnent lieu à aucun message");
    QTest::newRow("es no message") << "es" << "con los archivos del usuario.*no generan";
    QTest::newRow("it no message") << "it" << "con i file dell'utente.*non generano";
    QTest::newRow("pt no message") << "pt"
                                   << QString::fromUtf8("Os seus próprios ficheiros que estejam ao lado dos programas "
                                                        "não geram nenhuma mensagem");
}

void ManualsTest::wordsThatStand()
{
    QFETCH(QString, lang);
    QFETCH(QString, say);
    const QString text = plain(htmlSource(QStringLiteral("man"), lang));
    QVERIFY(!text.isEmpty());
    QVERIFY2(text.contains(QRegularExpression(say)), qPrintable(QStringLiteral("\"%1\" not found").arg(say)));
}

void ManualsTest::pathsUnbroken_data()
{
    sourcesParallel_data();
}

// A path ("/media/anna/STICK", "./data/empty.xml", "AppData\Local\...") is
// drawn on one line of the PDF, never cut at a "/" or "\" by the line breaks.
void ManualsTest::pathsUnbroken()
{
    QFETCH(QString, doc);
    QFETCH(QString, lang);
    QTextDocument document;
    document.setHtml(htmlSource(doc, lang));
    QSet<QString> paths;
    for (QString path : matches(document.toPlainText(), QStringLiteral("([\\w.~:*-]*[/\\\\][\\w.~:*/\\\\-]*)"))) {
        path.remove(QRegularExpression(QStringLiteral("[.:]+$")));
        if (path.size() >= 4 && path.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
            paths.insert(path);
    }
    QVERIFY(doc == QLatin1String("howto") || paths.size() >= 3);
    // So is the list of characters that a set name must not hold.
    const QString forbidden = withoutSpace(QLatin1String(forbiddenList));
    if (document.toPlainText().contains(QLatin1String(forbiddenList)))
        paths.insert(forbidden);
    QVERIFY(doc == QLatin1String("howto") || paths.contains(forbidden));

    const QByteArray bytes = builtPdf(doc, lang);
    QVERIFY2(!bytes.isEmpty(), qPrintable(QStringLiteral("%1_%2.pdf not built").arg(doc, lang)));
    PdfText pdf(bytes);
    QStringList lines;
    for (const QStringList &page : pdf.pageLines())
        for (const QString &line : page)
            lines << withoutSpace(line);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    const QString joined = lines.join(QString());
    QStringList problems;
    for (const QString &path : paths) {
        int onOneLine = 0;
        for (const QString &line : lines)
            onOneLine += line.count(path);
        if (joined.count(path) > onOneLine)
            problems << path;
    }
    problems.sort();
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("broken across lines: ") + problems.join(QStringLiteral(", "))));
}

void ManualsTest::spanishStopAfterQuote_data()
{
    QTest::addColumn<QString>("doc");
    for (const char *doc : {"man", "howto"})
        QTest::newRow(doc) << QString::fromLatin1(doc);
}

// In Spanish a sentence that ends in a quotation ends with a full stop after
// the closing mark, even when the quotation ends in "?" or "!":
// "…existente?». OK sustituye", never "…existente?» OK sustituye".
void ManualsTest::spanishStopAfterQuote()
{
    QFETCH(QString, doc);
    const QString html = htmlSource(doc, QStringLiteral("es"));
    const QString text = plain(html);
    QVERIFY(!text.isEmpty());
    QStringList found;
    auto it = QRegularExpression(QString::fromUtf8("(.{0,30}[!?]»[\\s\\x{00a0}]+[\\p{Lu}¡¿«].{0,10})"),
                                 QRegularExpression::UseUnicodePropertiesOption)
                  .globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1);
    // A paragraph or list item ends a sentence too.
    found += matches(html, QString::fromUtf8("(.{0,30}[!?](?:</span>)?»\\s*</(?:p|li)>)"));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n  "))));
}

void ManualsTest::frenchSpaceBeforeMarks_data()
{
    spanishStopAfterQuote_data();
}

// French sets a no-break space, never an ordinary one, before ":", ";", "!"
// and "?", in running text and in the quoted messages alike.
void ManualsTest::frenchSpaceBeforeMarks()
{
    QFETCH(QString, doc);
    QString text = plain(htmlSource(doc, QStringLiteral("fr")));
    QVERIFY(!text.isEmpty());
    text.remove(QLatin1String(forbiddenList));
    const QStringList found = matches(text, QStringLiteral("(.{0,30} [:;!?].{0,10})"));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n  "))));
}

QTEST_MAIN(ManualsTest)
#include "tst_manuals.moc"
