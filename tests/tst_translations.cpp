// The translation files: every text that the sources hand to tr() must have a
// finished translation in each of the seven languages, the translation must
// keep what the program relies on (placeholders, ";" separated header lists,
// markup, menu accelerators), and the compiled files beside the program must
// translate as their sources say.
#include <cctype>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "testsupport.h"
#include "app/languages.h"

#ifndef T47_SOURCE_DIR
#error "T47_SOURCE_DIR must name the source tree"
#endif

namespace {

static_assert(LanguageTableSize == 7, "the program speaks seven languages");
const char *const context = "T47progs";

// ---- Source scanner: the literal texts of tr("...") calls

struct Token
{
    enum Kind { Identifier, String, Punct } kind;
    QByteArray text;   // identifier, decoded literal bytes or the punctuation character
};

// Decodes the escapes of a narrow string literal's body into its bytes.
QByteArray decodeLiteral(const QByteArray &body)
{
    QByteArray out;
    for (int i = 0; i < body.size(); ++i) {
        const char c = body.at(i);
        if (c != '\\' || i + 1 >= body.size()) {
            out.append(c);
            continue;
        }
        const char e = body.at(++i);
        switch (e) {
        case 'n': out.append('\n'); break;
        case 't': out.append('\t'); break;
        case 'r': out.append('\r'); break;
        case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': {
            int value = 0, digits = 0;
            while (digits < 3 && i < body.size() && body.at(i) >= '0' && body.at(i) <= '7') {
                value = value * 8 + (body.at(i) - '0');
                ++i;
                ++digits;
            }
            --i;
            out.append(char(value));
            break;
        }
        case 'x': {
            int value = 0;
            while (i + 1 < body.size() && isxdigit(static_cast<unsigned char>(body.at(i + 1))))
                value = value * 16 + QByteArray(1, body.at(++i)).toInt(nullptr, 16);
            out.append(char(value));
            break;
        }
        default: out.append(e); break;   // \" \' \\ \? and the rest stand for themselves
        }
    }
    return out;
}

// Splits C++ text into identifiers, string literals and punctuation; comments,
// character literals, numbers and white space are dropped.
QList<Token> tokenize(const QByteArray &src)
{
    QList<Token> tokens;
    int i = 0;
    const int n = src.size();
    auto isIdent = [](char c) { return isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    while (i < n) {
        const char c = src.at(i);
        if (c == '/' && i + 1 < n && src.at(i + 1) == '/') {
            while (i < n && src.at(i) != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && src.at(i + 1) == '*') {
            const int end = src.indexOf("*/", i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == '"') {
            int j = i + 1;
            while (j < n && src.at(j) != '"' && src.at(j) != '\n')
                j += src.at(j) == '\\' ? 2 : 1;
            tokens.append({Token::String, decodeLiteral(src.mid(i + 1, j - i - 1))});
            i = j + 1;
        } else if (c == '\'') {
            int j = i + 1;
            while (j < n && src.at(j) != '\'' && src.at(j) != '\n')
                j += src.at(j) == '\\' ? 2 : 1;
            i = j + 1;
        } else if (isIdent(c)) {
            int j = i;
            while (j < n && isIdent(src.at(j)))
                ++j;
            const QByteArray word = src.mid(i, j - i);
            if (j < n && src.at(j) == '"' && word.endsWith('R')) {
                // raw string literal R"delim( ... )delim": skipped as a whole
                const int open = src.indexOf('(', j);
                const QByteArray close = ')' + src.mid(j + 1, open - j - 1) + '"';
                const int end = open < 0 ? -1 : src.indexOf(close, open);
                i = end < 0 ? n : end + close.size();
                tokens.append({Token::String, QByteArray()});
                continue;
            }
            if (!isdigit(static_cast<unsigned char>(c)) && word != "u8")
                tokens.append({Token::Identifier, word});
            i = j;
        } else if (isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else {
            tokens.append({Token::Punct, QByteArray(1, c)});
            ++i;
        }
    }
    return tokens;
}

// A text to translate as the sources name it: its context and source text.
using SourceText = QPair<QString, QString>;

// The texts of tr("...") and QT_TR_NOOP("...") (the main window's context) and
// of QT_TRANSLATE_NOOP("Context", "...") and translate("Context", "..."), with
// adjacent literals joined, as UTF-8 text.
QList<SourceText> trLiterals(const QByteArray &src)
{
    QList<SourceText> texts;
    const QList<Token> tokens = tokenize(src);
    auto isPunct = [&](int k, char c) {
        return k < tokens.size() && tokens[k].kind == Token::Punct && tokens[k].text.at(0) == c;
    };
    auto isString = [&](int k) { return k < tokens.size() && tokens[k].kind == Token::String; };
    // Joins the literals from k on; true when a ")" or "," follows them.
    auto literal = [&](int &k, QByteArray &text) {
        text.clear();
        if (!isString(k))
            return false;
        while (isString(k))
            text += tokens[k++].text;
        return isPunct(k, ')') || isPunct(k, ',');
    };
    for (int i = 0; i + 2 < tokens.size(); ++i) {
        if (tokens[i].kind != Token::Identifier || !isPunct(i + 1, '('))
            continue;
        if (i > 0 && isPunct(i - 1, '.'))
            continue;   // a member of something else, such as obj.tr(...)
        const QByteArray &word = tokens[i].text;
        int k = i + 2;
        QByteArray contextName = context, text;
        if (word == "tr" || word == "QT_TR_NOOP") {
            if (!literal(k, text))
                continue;
        } else if (word == "QT_TRANSLATE_NOOP" || word == "QT_TRANSLATE_NOOP3" || word == "translate") {
            if (!literal(k, contextName) || !isPunct(k, ',') || !literal(++k, text))
                continue;
        } else {
            continue;
        }
        texts.append({QString::fromUtf8(contextName), QString::fromUtf8(text)});
    }
    return texts;
}

QStringList sourceFiles()
{
    QStringList files;
    QDirIterator it(QStringLiteral(T47_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

// The materials of the preinstalled program sets: the tables, the overview and
// the name window show them through the main window's translation, so they
// are texts to translate like those of the sources.
QMap<SourceText, QString> shippedMaterials()
{
    QMap<SourceText, QString> materials;
    const QDir root(QStringLiteral(T47_SOURCE_DIR));
    QDirIterator it(root.filePath(QStringLiteral("data/programs")), {QStringLiteral("pro_*.xml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    const QRegularExpression matName(QStringLiteral("\\bMatName=\"([^\"]*)\""));
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString material = matName.match(QString::fromUtf8(file.readAll())).captured(1);
        const SourceText text(QString::fromLatin1(context), material);
        if (!material.isEmpty() && !materials.contains(text))
            materials.insert(text, root.relativeFilePath(path));
    }
    return materials;
}

// Every text of the sources to translate, with the file that uses it first;
// with the shipped materials.
QMap<SourceText, QString> sourceTexts()
{
    QMap<SourceText, QString> texts;
    for (const QString &path : sourceFiles()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const SourceText &text : trLiterals(file.readAll()))
            if (!texts.contains(text))
                texts.insert(text, QDir(QStringLiteral(T47_SOURCE_DIR)).relativeFilePath(path));
    }
    const QMap<SourceText, QString> materials = shippedMaterials();
    for (auto it = materials.cbegin(); it != materials.cend(); ++it)
        if (!texts.contains(it.key()))
            texts.insert(it.key(), it.value());
    return texts;
}

// ---- Translation source files

struct Message
{
    QString comment;
    QStringList translations;   // one, or the numerus forms
    QString type;               // "unfinished", "vanished", "obsolete" or empty
};

QString tsPath(const QString &lang)
{
    return QStringLiteral(T47_SOURCE_DIR "/data/lang/t47tool_%1.ts").arg(lang);
}

// The messages by context and source; `error` tells why a file is unusable.
QMultiMap<SourceText, Message> readTs(const QString &path, QString *error)
{
    QMultiMap<SourceText, Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString contextName, source;
    Message message;
    bool inMessage = false;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("context")) {
                contextName.clear();
            } else if (name == QLatin1String("name") && !inMessage) {
                contextName = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                source.clear();
                message = Message();
            } else if (inMessage && name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("comment")) {
                message.comment = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                if (!numerus)
                    message.translations.append(xml.readElementText());
            } else if (inMessage && name == QLatin1String("numerusform")) {
                message.translations.append(xml.readElementText());
            } else if (inMessage && name != QLatin1String("location")) {
                xml.skipCurrentElement();   // translator comments and the like
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            messages.insert({contextName, source}, message);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: %2 at line %3").arg(path, xml.errorString()).arg(xml.lineNumber());
    return messages;
}

// What a translation has to keep of its source, as a list of complaints.
QStringList formProblems(const QString &source, const QString &translation)
{
    QStringList problems;
    auto placeholders = [](const QString &s) {
        QStringList found;
        auto it = QRegularExpression(QStringLiteral("%[1-9]")).globalMatch(s);
        while (it.hasNext())
            found.append(it.next().captured());
        found.sort();
        return found;
    };
    if (placeholders(source) != placeholders(translation))
        problems << QStringLiteral("placeholders differ");
    if (source.count(QLatin1Char(';')) != translation.count(QLatin1Char(';')))
        problems << QStringLiteral("number of ';' pieces differs");
    auto tags = [](const QString &s) {
        QStringList found;
        auto it = QRegularExpression(QStringLiteral("<[^>]*>")).globalMatch(s);
        while (it.hasNext())
            found.append(it.next().captured());
        return found;
    };
    if (tags(source) != tags(translation))
        problems << QStringLiteral("markup differs");
    const QRegularExpression accelerator(QStringLiteral("&[^&\\s]"));
    if (source.contains(accelerator) && !translation.contains(accelerator))
        problems << QStringLiteral("menu accelerator '&' lost");
    return problems;
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void scannerFindsLiterals_data();
    void scannerFindsLiterals();
    void everySourceTextTranslated_data();
    void everySourceTextTranslated();
    void compiledFilesTranslate_data();
    void compiledFilesTranslate();
    void frenchKnownText();
    void toolkitTranslationsForSystemLocales_data();
    void toolkitTranslationsForSystemLocales();
};

void TranslationsTest::scannerFindsLiterals_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QStringList>("texts");   // "context|text"
    QTest::newRow("plain") << QByteArray("a = tr(\"Loaded programs\");")
                           << QStringList{"T47progs|Loaded programs"};
    QTest::newRow("joined over lines")
        << QByteArray("showMessage(tr(\"First part. \"\n    \"Second part.\"), 1);")
        << QStringList{"T47progs|First part. Second part."};
    QTest::newRow("escapes and markup")
        << QByteArray("tr(\"<b>PEAK\") + tr(\"say \\\"hi\\\"\\n\")")
        << QStringList{"T47progs|<b>PEAK", "T47progs|say \"hi\"\n"};
    QTest::newRow("utf-8") << QByteArray("tr(\"60 - 800 \xc2\xb0" "C\")")
                           << QStringList{QString::fromUtf8("T47progs|60 - 800 \xc2\xb0" "C")};
    QTest::newRow("qualified and with comment")
        << QByteArray("T47progs::tr(\"Drive;Label;\", \"header\")") << QStringList{"T47progs|Drive;Label;"};
    QTest::newRow("marked for later translation")
        << QByteArray("{ \"w2\", QT_TRANSLATE_NOOP(\"T47progs\", \"1. Heating\"), QT_TR_NOOP(\"2. Heating\") }")
        << QStringList{"T47progs|1. Heating", "T47progs|2. Heating"};
    QTest::newRow("not literal, commented out, inside strings, other names")
        << QByteArray("tr(name); // tr(\"x\")\n/* tr(\"y\") */ s = \"tr(\\\"z\\\")\"; attr(\"w\"); tr(\"a\" + b);")
        << QStringList();
}

void TranslationsTest::scannerFindsLiterals()
{
    QFETCH(QByteArray, code);
    QFETCH(QStringList, texts);
    QStringList found;
    for (const SourceText &t : trLiterals(code))
        found << t.first + QLatin1Char('|') + t.second;
    QCOMPARE(found, texts);
}

void TranslationsTest::everySourceTextTranslated_data()
{
    QTest::addColumn<QString>("lang");
    for (const Language &language : Languages)
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

void TranslationsTest::everySourceTextTranslated()
{
    QFETCH(QString, lang);
    const QMap<SourceText, QString> texts = sourceTexts();
    QVERIFY2(texts.size() >= 10, "the scanner found hardly any text to translate in the sources");

    QString error;
    const QMultiMap<SourceText, Message> messages = readTs(tsPath(lang), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QStringList problems;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QString &source = it.key().second;
        const QString where = QStringLiteral("%1 \"%2\" (%3): ").arg(it.key().first, source, it.value());
        if (it.key().first != QLatin1String(context))
            problems << where + QStringLiteral("not in the context %1 of the translation files").arg(context);
        if (!messages.contains(it.key())) {
            problems << where + QStringLiteral("missing; run lupdate and translate it");
            continue;
        }
        for (const Message &m : messages.values(it.key())) {
            if (!m.type.isEmpty()) {
                problems << where + QStringLiteral("translation is %1").arg(m.type);
                continue;
            }
            if (m.translations.isEmpty() || m.translations.contains(QString())) {
                problems << where + QStringLiteral("empty translation");
                continue;
            }
            for (const QString &translation : m.translations) {
                for (const QString &p : formProblems(source, translation))
                    problems << where + p + QStringLiteral(" in \"%1\"").arg(translation);
                // The name window's material field holds 9 characters, and its
                // OK stores what the field shows.
                if (it.value().startsWith(QLatin1String("data/programs/")) && translation.size() > 9)
                    problems << where + QStringLiteral("material longer than 9 characters: \"%1\"").arg(translation);
            }
        }
    }
    // Entries that the sources no longer use are left-overs.
    for (auto it = messages.cbegin(); it != messages.cend(); ++it)
        if (!texts.contains(it.key()) && it.value().type != QLatin1String("vanished")
            && it.value().type != QLatin1String("obsolete"))
            problems << QStringLiteral("\"%1\": not used by the sources; run lupdate -no-obsolete")
                            .arg(it.key().second);
    QVERIFY2(problems.isEmpty(), qPrintable(lang + QStringLiteral(":\n  ") + problems.join(QStringLiteral("\n  "))));
}

void TranslationsTest::compiledFilesTranslate_data()
{
    everySourceTextTranslated_data();
}

// The compiled file that the program loads gives every translation of its
// source file (so the build compiles the current sources).
void TranslationsTest::compiledFilesTranslate()
{
    QFETCH(QString, lang);
    QTranslator translator;
    QVERIFY2(translator.load(builtDataDir() + QStringLiteral("/lang/t47tool_") + lang),
             qPrintable(QStringLiteral("no compiled translation for ") + lang));
    QString error;
    const QMultiMap<SourceText, Message> messages = readTs(tsPath(lang), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
        if (!it.value().type.isEmpty() || it.value().translations.size() != 1)
            continue;
        const QByteArray contextName = it.key().first.toUtf8();
        const QByteArray source = it.key().second.toUtf8();
        const QByteArray comment = it.value().comment.toUtf8();
        QCOMPARE(translator.translate(contextName.constData(), source.constData(),
                                      comment.isEmpty() ? nullptr : comment.constData()),
                 it.value().translations.first());
    }
}

void TranslationsTest::frenchKnownText()
{
    QTranslator translator;
    QVERIFY(translator.load(builtDataDir() + QStringLiteral("/lang/t47tool_fr")));
    QCOMPARE(translator.translate(context, "Loaded programs"), QString::fromUtf8("Programmes chargés"));
    QCOMPARE(translator.translate(context, "Nr.;Material;Name").split(QLatin1Char(';')),
             QStringList({QString::fromUtf8("N°"), QString::fromUtf8("Matériau"), QStringLiteral("Nom")}));
    // Installed in the application, it reaches the main window's own tr().
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCOMPARE(T47progs::tr("Programs for editing"), QString::fromUtf8("Programmes à modifier"));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(T47progs::tr("Programs for editing"), QStringLiteral("Programs for editing"));
}

void TranslationsTest::toolkitTranslationsForSystemLocales_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *name : {"de_DE", "en_US", "fr_FR", "it_IT", "es_ES", "pt_PT", "pt_BR", "zh_CN"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// On a system in any of the seven languages, the translator of the toolkit's
// own texts that start-up loads for the system locale finds its file, and
// (but in English) translates the texts of the context menus.
void TranslationsTest::toolkitTranslationsForSystemLocales()
{
    QFETCH(QString, locale);
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (QDir(folder).entryList({QStringLiteral("qt_*.qm")}, QDir::Files).isEmpty())
        QSKIP("The toolkit's translations are not installed in this system (Debian package "
              "qttranslations5-l10n, which scripts/setup.sh installs).");
    QTranslator translator;
    QVERIFY2(loadToolkitTranslation(translator, QLocale(locale)),
             qPrintable(QStringLiteral("no toolkit translation for %1 in %2").arg(locale, folder)));
    QCOMPARE(QFileInfo(translator.filePath()).absolutePath(), QDir(folder).absolutePath());
    if (locale.startsWith(QLatin1String("en")))
        return;
    const QString copy = translator.translate("QLineEdit", "&Copy");
    QVERIFY2(!copy.isEmpty() && copy != QLatin1String("&Copy"), qPrintable(locale));
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
