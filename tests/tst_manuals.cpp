// The manuals beside the program: a manual ("man") and short instructions
// ("howto") for each of the seven languages, built as PDF from their HTML
// sources. The sources must stay parallel across the languages and quote the
// program's own texts as the translation files give them, and the built PDFs
// must be real documents (the Chinese one with a CJK font embedded).
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include "testsupport.h"
#include "app/languages.h"

namespace {

static_assert(LanguageTableSize == 7, "the program speaks seven languages");

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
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
};

void ManualsTest::sourcesParallel_data()
{
    QTest::addColumn<QString>("doc");
    QTest::addColumn<QString>("lang");
    for (const char *doc : {"man", "howto"})
        for (const Language &language : Languages)
            QTest::newRow(qPrintable(QStringLiteral("%1_%2").arg(QLatin1String(doc), QLatin1String(language.code))))
                << QString::fromLatin1(doc) << QString::fromLatin1(language.code);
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
    QFile file(builtDataDir() + QStringLiteral("/pdf/%1_%2.pdf").arg(doc, lang));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName() + QStringLiteral(" not built")));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QVERIFY(pdf.contains("/Type /Page") || pdf.contains("/Type/Page"));
    QVERIFY2(pdf.contains("/Title"), "document title missing");
    if (lang == QLatin1String("zh"))
        QVERIFY2(pdf.contains("WenQuanYi"), "Chinese text needs the embedded CJK font");
    else
        QVERIFY2(pdf.contains("LiberationSans"), "text font not embedded");
}

QTEST_MAIN(ManualsTest)
#include "tst_manuals.moc"
