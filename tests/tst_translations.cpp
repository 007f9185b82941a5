// The translation files: every text that the sources hand to tr() must have a
// finished translation in each of the seven languages, the translation must
// keep what the program relies on (placeholders, ";" separated header lists,
// markup, menu accelerators), and the compiled files beside the program must
// translate as their sources say.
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

#include "sourcetexts.h"
#include "testsupport.h"
#include "app/languages.h"

#ifndef T47_SOURCE_DIR
#error "T47_SOURCE_DIR must name the source tree"
#endif

namespace {

// A change in the language table's size stops compilation here, so the per-language rows below and
// the tests that speak of seven languages must be revisited together.
static_assert(LanguageTableSize == 7, "the program speaks seven languages");
// Every scanned source text must carry this one context; everySourceTextTranslated reports texts
// filed under any other, and frenchKnownText looks its texts up in it.
const char *const context = sourceContext;

// ---- Translation source files

struct Message
{
    // The message's disambiguation comment; compiledFilesTranslate hands it to
    // QTranslator::translate so that the lookup names the same entry the ts file holds.
    QString comment;
    // For a numerus message readTs fills this from the numerusform children only; for any other
    // message it holds the one translation element's text, and it stays empty when the message has
    // no translation element.
    QStringList translations;   // one, or the numerus forms
    // Read from the translation element's type attribute; the checks treat only an empty type as
    // finished and skip or report every other value.
    QString type;               // "unfinished", "vanished", "obsolete" or empty
};

// Reads the file in the source tree that translators edit, not the compiled copy; "fr" gives
// <source>/data/lang/t47tool_fr.ts.
QString tsPath(const QString &lang)
{
    return QStringLiteral(T47_SOURCE_DIR "/data/lang/t47tool_%1.ts").arg(lang);
}

// The messages by context and source; `error` tells why a file is unusable.
QMultiMap<SourceText, Message> readTs(const QString &path, QString *error)
{
    // A multimap, because one context and source can occur more than once in a file; callers use
    // values() or iterate so that every occurrence is seen.
    QMultiMap<SourceText, Message> messages;
    QFile file(path);
    // An unopenable file yields an empty map plus an error; callers that check error tell this
    // apart from a file with no messages, and shownTranslations does not check it.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString contextName, source;
    Message message;
    // Separates the context's own name element from elements inside a message, so that only a name
    // outside a message sets the context.
    bool inMessage = false;
    // Decided once per message from its numerus attribute, and it changes how the translation
    // element is read further down.
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // Kept as a reference to the reader's current element name, compared against each tag
            // in the branches below.
            const QStringRef name = xml.name();
            if (name == QLatin1String("context")) {
                // Cleared at each context start, so a context without a name element does not
                // inherit the previous context's name.
                contextName.clear();
            } else if (name == QLatin1String("name") && !inMessage) {
                contextName = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                source.clear();
                // Reset per message, so comment, type and translations of the previous message
                // cannot leak into a message that lacks those elements.
                message = Message();
            } else if (inMessage && name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("comment")) {
                message.comment = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                // The attribute is taken before any reading of text, because only while the reader
                // stands on the start element are its attributes available.
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                // A numerus translation holds numerusform child elements, which the next branch
                // collects as the loop reaches them, so its text is not read here.
                if (!numerus)
                    message.translations.append(xml.readElementText());
            } else if (inMessage && name == QLatin1String("numerusform")) {
                // Each numerus form is appended in file order, so a numerus message ends with as
                // many translations as the file has forms.
                message.translations.append(xml.readElementText());
            } else if (inMessage && name != QLatin1String("location")) {
                // Skips the element with all its children; location elements fall through
                // untouched and the loop passes their end tags by.
                xml.skipCurrentElement();   // translator comments and the like
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // The message is stored only at its end tag, under whichever context name is current
            // then; a message without a source element is stored under an empty source.
            inMessage = false;
            // Stored under the pair of context name and source text, the same pair the source
            // texts are keyed by.
            messages.insert({contextName, source}, message);
        }
    }
    // A parse error is reported, but the messages read up to that point are still returned.
    if (xml.hasError())
        *error = QStringLiteral("%1: %2 at line %3").arg(path, xml.errorString()).arg(xml.lineNumber());
    // The map holds every message read, whatever its type; filtering by type is left to each
    // caller.
    return messages;
}

// What a translation has to keep of its source, as a list of complaints.
QStringList formProblems(const QString &source, const QString &translation)
{
    // An empty list means the translation keeps everything the program relies on.
    QStringList problems;
    // Placeholders are compared as sorted lists, so a translation may reorder them but must keep
    // each number and count: "File %1 of %2" may become "%2: %1", yet losing or doubling %1 fails.
    auto placeholders = [](const QString &s) {
        QStringList found;
        // Only one digit is taken, so "%10" is counted as "%1".
        auto it = QRegularExpression(QStringLiteral("%[1-9]")).globalMatch(s);
        while (it.hasNext())
            found.append(it.next().captured());
        found.sort();
        return found;
    };
    // Both sides go through the same extraction, so the comparison is of sorted lists and not of
    // positions in the text.
    if (placeholders(source) != placeholders(translation))
        problems << QStringLiteral("placeholders differ");
    // Counting ";" keeps the number of pieces that split(';') yields: "Drive;Label;" has two, so
    // its translation needs exactly two and gives the same number of columns.
    if (source.count(QLatin1Char(';')) != translation.count(QLatin1Char(';')))
        problems << QStringLiteral("number of ';' pieces differs");
    // Tags are compared in order and unsorted, so markup must keep its sequence and its exact tag
    // text, attributes included.
    auto tags = [](const QString &s) {
        QStringList found;
        auto it = QRegularExpression(QStringLiteral("<[^>]*>")).globalMatch(s);
        while (it.hasNext())
            found.append(it.next().captured());
        return found;
    };
    if (tags(source) != tags(translation))
        problems << QStringLiteral("markup differs");
    // An "&" before a character that is neither "&" nor white space: "&&", a literal ampersand,
    // and "& " do not count.
    const QRegularExpression accelerator(QStringLiteral("&[^&\\s]"));
    // Checked one way only: a translation may add an accelerator, but "E&xit" may not become a
    // text without one.
    if (source.contains(accelerator) && !translation.contains(accelerator))
        problems << QStringLiteral("menu accelerator '&' lost");
    // One complaint per kind of fault, even when that fault occurs several times in the text.
    return problems;
}

// The finished translations of one language by source text, as shown (menu
// accelerators removed).
QMap<QString, QString> shownTranslations(const QString &lang)
{
    // Keyed by source text alone, dropping context and comment; when one source occurs more than
    // once, the last finished entry in map order wins.
    QMap<QString, QString> shown;
    QString error;
    // The read error is ignored here; an unreadable file simply gives an empty map, which the
    // callers' size checks then catch.
    const QMultiMap<SourceText, Message> messages = readTs(tsPath(lang), &error);
    for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
        // Unfinished, vanished and obsolete entries are left out, and so are numerus entries,
        // which have no single shown text.
        if (!it.value().type.isEmpty() || it.value().translations.size() != 1)
            continue;
        QString text = it.value().translations.first();
        // A parenthesised accelerator such as "(&F)" after a text is dropped first; removing the
        // bare "&" first would leave "(F)" behind in the shown text.
        text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
        // Then every remaining "&" goes: "E&xit" becomes "Exit", and "&&" loses both signs.
        text.remove(QLatin1Char('&'));
        shown.insert(it.key().second, text);
    }
    return shown;
}

} // namespace

// Each slot ending in _data supplies the rows of its namesake; the slots without one run once.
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
    void oneTermPerThing_data();
    void oneTermPerThing();
    void headingsCapitalised_data();
    void headingsCapitalised();
    void messagesCapitalised_data();
    void messagesCapitalised();
    void frenchSpaceBeforeMarks();
};

// The rows pin down what scanTexts takes from C++ code: concatenated literals, escapes, qualified
// tr, NOOP markers, messages and untranslated message literals.
void TranslationsTest::scannerFindsLiterals_data()
{
    // Each found text as "context|text"; "msg " in front marks a message, and
    // "plain " an untranslated message.
    QTest::addColumn<QByteArray>("code");
    // Texts are expected in the order the scanner finds them in the code.
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("plain") << QByteArray("a = tr(\"Loaded programs\");")
                           << QStringList{"msg T47progs|Loaded programs"};
    QTest::newRow("joined over lines")
        << QByteArray("showMessage(tr(\"First part. \"\n    \"Second part.\"), 1);")
        << QStringList{"msg T47progs|First part. Second part."};
    QTest::newRow("escapes and markup")
        << QByteArray("new QLabel(tr(\"<b>PEAK\") + tr(\"say \\\"hi\\\"\\n\"))")
        << QStringList{"T47progs|<b>PEAK", "T47progs|say \"hi\"\n"};
    // The degree sign is written as UTF-8 bytes, checking that the scanner decodes literals as
    // UTF-8.
    QTest::newRow("utf-8") << QByteArray("setText(tr(\"60 - 800 \xc2\xb0" "C\"))")
                           << QStringList{QString::fromUtf8("T47progs|60 - 800 \xc2\xb0" "C")};
    QTest::newRow("qualified and with comment, split into a header list")
        << QByteArray("return T47progs::tr(\"Drive;Label;\", \"header\").split(';');")
        << QStringList{"T47progs|Drive;Label;"};
    QTest::newRow("marked for later translation")
        << QByteArray("{ \"w2\", QT_TRANSLATE_NOOP(\"T47progs\", \"1. Heating\"), QT_TR_NOOP(\"2. Heating\") }")
        << QStringList{"T47progs|1. Heating", "T47progs|2. Heating"};
    // Each tr-like spot here is meant to be ignored: a non-literal argument, commented-out code, a
    // tr inside a string literal, another function ending in "tr", and a literal joined to a
    // variable inside tr.
    QTest::newRow("not literal, commented out, inside strings, other names")
        << QByteArray("tr(name); // tr(\"x\")\n/* tr(\"y\") */ s = \"tr(\\\"z\\\")\"; attr(\"w\"); tr(\"a\" + b);")
        << QStringList();
    // Texts passed as arguments of nested calls are still found, and since none of these calls
    // shows a message, none is marked "msg".
    QTest::newRow("window texts inside nested calls")
        << QByteArray("menu->addAction(embeddedIcon(\"manual\"), tr(\"&Contents\"));\n"
                      "commandAction(\"exit\", tr(\"E&xit\"), this); label = new QLabel(QStringLiteral(\" \") + tr(\"T\"));")
        << QStringList{"T47progs|&Contents", "T47progs|E&xit", "T47progs|T"};
    // A tr text counts as a message whether it is assigned, returned, passed on through
    // concatenation or carries an .arg().
    QTest::newRow("messages handed on")
        << QByteArray("if (x) error = tr(\"Export failed: a.\"); else return tr(\"Export failed: b.\");\n"
                      "fail(chars() + tr(\"not allowed!\")); showMessage(tr(\"File %1 bad.\").arg(name), 1);\n"
                      "oneRowChosen(selection, tr(\"No drive selected!\"));")
        << QStringList{"msg T47progs|Export failed: a.", "msg T47progs|Export failed: b.",
                       "msg T47progs|not allowed!", "msg T47progs|File %1 bad.", "msg T47progs|No drive selected!"};
    // Literal messages given without tr are reported as "plain", while showMessage with a variable
    // or a concatenated QStringLiteral yields nothing.
    QTest::newRow("untranslated messages")
        << QByteArray("showMessage(QStringLiteral(\"Import directory could not be created\"), ErrorMessage);\n"
                      "askOkCancel(\"Go on?\"); showMessage(text, 1); showMessage(QStringLiteral(\"a\") + b, 1);")
        << QStringList{"plain T47progs|Import directory could not be created", "plain T47progs|Go on?"};
}

// Each scanned text is formatted as in the data rows, so a single list comparison checks text,
// context, flags and order at once.
void TranslationsTest::scannerFindsLiterals()
{
    QFETCH(QByteArray, code);
    QFETCH(QStringList, texts);
    QStringList found;
    // The translated flag takes precedence over the message flag: an untranslated text is "plain"
    // whatever its message flag says.
    for (const ScannedText &t : scanTexts(code))
        found << (t.translated ? t.message ? QStringLiteral("msg ") : QString() : QStringLiteral("plain "))
                     + t.context + QLatin1Char('|') + t.text;
    QCOMPARE(found, texts);
}

void TranslationsTest::everySourceTextTranslated_data()
{
    QTest::addColumn<QString>("lang");
    for (const Language &language : Languages)
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

// For one language, every text the scanner finds must have a finished, well-formed entry, and
// every unused entry is a problem.
void TranslationsTest::everySourceTextTranslated()
{
    QFETCH(QString, lang);
    // Keyed by context and source; the value names where the text comes from and is printed in
    // each complaint.
    const QMap<SourceText, QString> texts = sourceTexts();
    // Guards against a broken scanner letting the test pass with nothing to check.
    QVERIFY2(texts.size() >= 10, "the scanner found hardly any text to translate in the sources");

    QString error;
    const QMultiMap<SourceText, Message> messages = readTs(tsPath(lang), &error);
    // An unreadable file fails the language at once, before any per-text complaint.
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QStringList problems;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QString &source = it.key().second;
        const QString where = QStringLiteral("%1 \"%2\" (%3): ").arg(it.key().first, source, it.value());
        // A wrong context is reported, but the remaining checks still run for that text.
        if (it.key().first != QLatin1String(context))
            problems << where + QStringLiteral("not in the context %1 of the translation files").arg(context);
        // A missing entry ends the checks for that text, since there is no translation left to
        // examine.
        if (!messages.contains(it.key())) {
            problems << where + QStringLiteral("missing; run lupdate and translate it");
            continue;
        }
        // Every occurrence of the pair is checked, so one good copy does not hide a bad duplicate.
        for (const Message &m : messages.values(it.key())) {
            if (!m.type.isEmpty()) {
                problems << where + QStringLiteral("translation is %1").arg(m.type);
                continue;
            }
            // Also catches a single empty numerus form among filled ones.
            if (m.translations.isEmpty() || m.translations.contains(QString())) {
                problems << where + QStringLiteral("empty translation");
                continue;
            }
            // Each numerus form goes through the same form checks as a plain translation.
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
    // All problems of the language are gathered into one failure, so one run shows every fault.
    QVERIFY2(problems.isEmpty(), qPrintable(lang + QStringLiteral(":\n  ") + problems.join(QStringLiteral("\n  "))));
}

void TranslationsTest::compiledFilesTranslate_data()
{
    // The same one row per language as everySourceTextTranslated.
    everySourceTextTranslated_data();
}

// The compiled file that the program loads gives every translation of its
// source file (so the build compiles the current sources).
void TranslationsTest::compiledFilesTranslate()
{
    QFETCH(QString, lang);
    QTranslator translator;
    // QTranslator::load also tries the name with ".qm" appended, so the base name suffices.
    QVERIFY2(translator.load(builtDataDir() + QStringLiteral("/lang/t47tool_") + lang),
             qPrintable(QStringLiteral("no compiled translation for ") + lang));
    QString error;
    const QMultiMap<SourceText, Message> messages = readTs(tsPath(lang), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An empty file would let the loop pass with nothing compared.
    QVERIFY(!messages.isEmpty());
    for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
        // The same filter as shownTranslations: only finished, non-numerus entries are compared.
        if (!it.value().type.isEmpty() || it.value().translations.size() != 1)
            continue;
        const QByteArray contextName = it.key().first.toUtf8();
        const QByteArray source = it.key().second.toUtf8();
        const QByteArray comment = it.value().comment.toUtf8();
        // Compared with the raw ts text, accelerators included, so a stale build that still
        // carries older translations shows up here.
        QCOMPARE(translator.translate(contextName.constData(), source.constData(),
                                      comment.isEmpty() ? nullptr : comment.constData()),
                 it.value().translations.first());
    }
}

void TranslationsTest::frenchKnownText()
{
    QTranslator translator;
    QVERIFY(translator.load(builtDataDir() + QStringLiteral("/lang/t47tool_fr")));
    // The header list is translated as one text and split afterwards, so the column count must
    // survive the translation.
    QCOMPARE(translator.translate(context, "Loaded programs"), QString::fromUtf8("Programmes chargés"));
    QCOMPARE(translator.translate(context, "Nr.;Material;Name").split(QLatin1Char(';')),
             QStringList({QString::fromUtf8("N°"), QString::fromUtf8("Matériau"), QStringLiteral("Nom")}));
    // Installed in the application, it reaches the main window's own tr().
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Through the installed translator the class's static tr reaches the French file without an
    // explicit translator object.
    QCOMPARE(T47progs::tr("Programs for editing"), QString::fromUtf8("Programmes à modifier"));
    // Removed before the translator goes out of scope; the next line shows that the source text
    // comes back.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(T47progs::tr("Programs for editing"), QStringLiteral("Programs for editing"));
}

void TranslationsTest::toolkitTranslationsForSystemLocales_data()
{
    QTest::addColumn<QString>("locale");
    // Portuguese is checked in both its European and its Brazilian locale.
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
    // Without any toolkit translation file installed the test is skipped rather than failed.
    if (QDir(folder).entryList({QStringLiteral("qt_*.qm")}, QDir::Files).isEmpty())
        QSKIP("The toolkit's translations are not installed in this system (Debian package "
              "qttranslations5-l10n, which scripts/setup.sh installs).");
    QTranslator translator;
    QVERIFY2(loadToolkitTranslation(translator, QLocale(locale)),
             qPrintable(QStringLiteral("no toolkit translation for %1 in %2").arg(locale, folder)));
    // The file must come from the toolkit's own translations folder, not from any other place the
    // search might reach.
    QCOMPARE(QFileInfo(translator.filePath()).absolutePath(), QDir(folder).absolutePath());
    // English is the toolkit's source language, so only the file's location is checked for it.
    if (locale.startsWith(QLatin1String("en")))
        return;
    // "&Copy" in QLineEdit is one of the toolkit's context-menu texts; an empty or unchanged
    // result means the file does not cover it.
    const QString copy = translator.translate("QLineEdit", "&Copy");
    QVERIFY2(!copy.isEmpty() && copy != QLatin1String("&Copy"), qPrintable(locale));
}

void TranslationsTest::oneTermPerThing_data()
{
    // In one language a thing has one name: every text whose English names it
    // (`concept`, a pattern on the source text) uses `term`, and no text of the
    // language uses the words to `avoid`, except the sources matched by
    // `except` (the drive list's column header may keep naming the drive).
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("concept");
    QTest::addColumn<QString>("except");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("avoid");
    // Matched case-insensitively against the English source, so "Drive" and "USB stick" both name
    // the thing.
    const QString stick = QStringLiteral("\\b(drive|stick)\\b");
    // Anchored, so only the exact header list is spared, not every text that starts with "Drive".
    const QString header = QStringLiteral("^Drive;Label;$");
    QTest::newRow("de stick") << "de" << stick << header << "USB-Stick" << "Laufwerk";
    QTest::newRow("fr stick") << "fr" << stick << header << QString::fromUtf8("clé USB") << "lecteur";
    QTest::newRow("it stick") << "it" << stick << header << "chiavetta USB" << QString::fromUtf8("\\bunità\\b");
    QTest::newRow("es stick") << "es" << stick << header << "memoria USB" << "\\bunidad";
    QTest::newRow("pt stick") << "pt" << stick << header << "pen USB" << "\\bunidade";
    QTest::newRow("zh stick") << "zh" << stick << header << QString::fromUtf8("U 盘")
                              << QString::fromUtf8("驱动器");
    // In Spanish every source naming "delete" must use a form of "elimin…", and no text may use a
    // form of "borr…".
    QTest::newRow("es delete") << "es" << "\\bdelete\\b" << "" << "elimin" << "\\bborr";
    // The archive must not read like "archivo de programa %1", one program file.
    QTest::newRow("es archive") << "es" << "\\barchive\\b" << "" << "archivo .qpk"
                                << "paquete|archivo de programas";
    QTest::newRow("zh archive") << "zh" << "\\barchive\\b" << "" << QString::fromUtf8("程序包")
                                << QString::fromUtf8("归档文件");
    const QString folder = QStringLiteral("\\b(directory|folder)\\b");
    QTest::newRow("de folder") << "de" << folder << "" << "Ordner" << "Verzeichnis";
    QTest::newRow("zh folder") << "zh" << folder << "" << QString::fromUtf8("文件夹") << QString::fromUtf8("目录");
    QTest::newRow("fr program file") << "fr" << "\\bprogram files?\\b" << "" << "de programme"
                                     << "fichiers? programmes?\\b";
    // The Save window asks about overwriting a whole set of that name.
    const QString set = QStringLiteral("\\bprogram set\\b|^Overwrite existing program\\?$");
    // An empty avoid pattern checks only that the term is used.
    QTest::newRow("de set") << "de" << set << "" << "Programmsatz" << "";
    QTest::newRow("fr set") << "fr" << set << "" << "jeu de programmes" << "";
    QTest::newRow("it set") << "it" << set << "" << "gruppo di programmi" << "";
    QTest::newRow("es set") << "es" << set << "" << "conjunto de programas" << "";
    QTest::newRow("pt set") << "pt" << set << "" << "conjunto de programas" << "";
    QTest::newRow("zh set") << "zh" << set << "" << QString::fromUtf8("程序组") << "";
    QTest::newRow("it kept") << "it" << "\\bwere kept\\b" << "" << "conservati" << "mantenut";
    QTest::newRow("pt label") << "pt" << "\\bLabel\\b" << "" << "Etiqueta" << QString::fromUtf8("Rótulo");
    // Both patterns are anchored, so they bind only texts that begin with the window verb.
    QTest::newRow("fr window titles") << "fr" << "^(Load|Save|Delete|Import|Export) .*programs$" << ""
                                      << "les programmes" << "^\\S+ des programmes";
    QTest::newRow("fr Kelvane import") << "fr" << "^Kelvane import" << "" << "Importation Kelvane"
                                       << "^Import Kelvane";
    QTest::newRow("it program file") << "it" << "\\bprogram files?\\b" << "" << "file di programma"
                                     << "file dei programmi";
    // The characters listed in front of the message are its subject.
    const QString forbidden = QStringLiteral("^not allowed in filename!$");
    QTest::newRow("fr forbidden") << "fr" << forbidden << "" << QString::fromUtf8("ne sont pas autorisés") << "";
    QTest::newRow("pt forbidden") << "pt" << forbidden << "" << QString::fromUtf8("não são permitidos") << "";
    // An archive that ends too early is not whole, in the reader's word.
    const QString truncated = QStringLiteral("\\bends too early\\b");
    QTest::newRow("de truncated") << "de" << truncated << "" << QString::fromUtf8("unvollständig") << "zu früh";
    QTest::newRow("es truncated") << "es" << truncated << "" << QString::fromUtf8("está incompleto")
                                  << "antes de tiempo|interrump";
    QTest::newRow("fr truncated") << "fr" << truncated << "" << QString::fromUtf8("est incomplète")
                                  << QString::fromUtf8("trop tôt");
    QTest::newRow("it truncated") << "it" << truncated << "" << QString::fromUtf8("è incompleto")
                                  << "troppo presto";
    QTest::newRow("pt truncated") << "pt" << truncated << "" << QString::fromUtf8("está incompleto")
                                  << "antes do tempo";
    QTest::newRow("zh truncated") << "zh" << truncated << "" << QString::fromUtf8("文件不完整")
                                  << QString::fromUtf8("提前结束");
    // A transfer that cannot start opens as the other failures do.
    const QString start = QStringLiteral("^The transfer could not start:");
    QTest::newRow("de transfer start") << "de" << start << "" << "konnte nicht gestartet werden" << "";
    QTest::newRow("fr transfer start") << "fr" << start << "" << QString::fromUtf8("Impossible de démarrer le transfert")
                                       << "n'a pas pu commencer";
    QTest::newRow("fr lock file") << "fr" << "\\block file\\b" << "" << "fichier de verrouillage"
                                  << "fichier de verrou\\b";
    QTest::newRow("it transfer start") << "it" << start << "" << "Impossibile avviare il trasferimento"
                                       << QString::fromUtf8("è potuto");
    QTest::newRow("pt transfer start") << "pt" << start << "" << QString::fromUtf8("Não foi possível iniciar a transferência")
                                       << QString::fromUtf8("pôde começar");
    // A computer is the one the library messages name, and "there" is that
    // computer, said as such.
    QTest::newRow("es computer") << "es" << "\\bcomputer\\b" << "" << "ordenador"
                                 << QString::fromUtf8("\\bequipo\\b|\\ballí\\b");
    const QString otherComputer = QStringLiteral("^The transfer could not start: another computer holds");
    QTest::newRow("it that computer") << "it" << otherComputer << "" << "Se su quel computer"
                                      << QString::fromUtf8("\\bSe lì\\b");
    QTest::newRow("zh that computer") << "zh" << otherComputer << "" << QString::fromUtf8("如果该计算机上")
                                      << QString::fromUtf8("如果那里");
    // One "could not" to a sentence; the access rights are the folder's.
    QTest::newRow("pt data folder") << "pt" << "data folder %1 cannot be written" << ""
                                    << QString::fromUtf8("não permite escrita")
                                    << QString::fromUtf8("possível(?:(?!\\. ).)*possível");
    QTest::newRow("es access rights") << "es" << "check its access rights" << ""
                                      << "los permisos de acceso de la carpeta" << "\\bsus permisos\\b";
}

// A text matched by except is skipped entirely; every other text is searched for avoid, and only
// texts whose source matches concept must contain term.
void TranslationsTest::oneTermPerThing()
{
    QFETCH(QString, lang);
    QFETCH(QString, concept);
    QFETCH(QString, except);
    QFETCH(QString, term);
    QFETCH(QString, avoid);
    // Example of a row: for "de stick", a source naming a drive must give a German text with
    // "USB-Stick", and no German text outside the header may contain "Laufwerk".
    const QMap<QString, QString> shown = shownTranslations(lang);
    // Guards against an unreadable or nearly empty file passing every row.
    QVERIFY(shown.size() > 20);
    // Concept is case-insensitive, while except is matched as written.
    const QRegularExpression conceptPattern(concept, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression exceptPattern(except);
    // Unicode properties make \b and the case option treat accented letters as letters, as in
    // "\bunità\b".
    const QRegularExpression avoidPattern(
        avoid, QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QStringList problems;
    int named = 0;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        // An empty except pattern would match everything, so it is applied only when given.
        if (!except.isEmpty() && exceptPattern.match(it.key()).hasMatch())
            continue;
        if (!avoid.isEmpty() && avoidPattern.match(it.value()).hasMatch())
            problems << QStringLiteral("\"%1\" for \"%2\" uses \"%3\"").arg(it.value(), it.key(), avoid);
        if (!conceptPattern.match(it.key()).hasMatch())
            continue;
        ++named;
        // The term is a plain substring, not a pattern, compared without regard to case.
        if (!it.value().contains(term, Qt::CaseInsensitive))
            problems << QStringLiteral("\"%1\" for \"%2\" lacks \"%3\"").arg(it.value(), it.key(), term);
    }
    // Fails a row whose concept no longer matches any source text, so a reworded English text
    // cannot silently disable it.
    QVERIFY2(named > 0, "no text of the program names the thing");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n  "))));
}

void TranslationsTest::headingsCapitalised_data()
{
    // English is left out, since its texts are the sources themselves.
    QTest::addColumn<QString>("lang");
    for (const Language &language : Languages)
        if (QLatin1String(language.code) != QLatin1String("en"))   // the English texts are the sources
            QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

// The column headers (";" separated lists) and the status bar's caption begin
// with a capital letter wherever the language writes one.
void TranslationsTest::headingsCapitalised()
{
    QFETCH(QString, lang);
    const QMap<QString, QString> shown = shownTranslations(lang);
    QStringList problems;
    int headings = 0;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        // Any text with ";" counts as a header list, plus the status bar's caption.
        if (!it.key().contains(QLatin1Char(';')) && it.key() != QLatin1String("opened program list: "))
            continue;
        ++headings;
        // Empty pieces are skipped, since lists such as "Drive;Label;" end in ";".
        for (const QString &piece : it.value().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString heading = piece.trimmed();
            // isLower is false for characters without case, so Chinese texts always pass.
            if (!heading.isEmpty() && heading.at(0).isLower())
                problems << QStringLiteral("\"%1\" (for \"%2\")").arg(heading, it.key());
        }
    }
    // Fewer than four headings suggests the file was not read or the headers were renamed.
    QVERIFY(headings >= 4);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n  "))));
}

void TranslationsTest::messagesCapitalised_data()
{
    // The same rows as headingsCapitalised: every language but English.
    headingsCapitalised_data();
}

// A message stands alone in its box and begins with a capital letter (after
// the Spanish opening "¡" or "¿"), even where the English text does not, or
// with a file name as it is written; only "not allowed in filename!" follows
// the list of characters and goes on in small letters.
void TranslationsTest::messagesCapitalised()
{
    QFETCH(QString, lang);
    const QMap<QString, QString> shown = shownTranslations(lang);
    // Only entries whose boolean flag is set are checked; the string beside it is not used here.
    const QMap<SourceText, QPair<bool, QString>> messages = programMessages();
    QStringList problems;
    int checked = 0;
    for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
        const QString source = it.key().second;
        // Messages without a finished shown translation are skipped, not reported; the filename
        // message goes on from the list of characters before it.
        if (!it.value().first || source == QLatin1String("not allowed in filename!") || !shown.contains(source))
            continue;
        ++checked;
        QString text = shown.value(source);
        // Only one leading "¡" or "¿" is removed before the first letter is tested.
        text.remove(QRegularExpression(QString::fromUtf8("^[¡¿]")));
        // A text that starts with a word, a dot and another word, such as "programs.qpk", begins
        // with a file name and may start in small letters.
        const bool fileName = text.contains(QRegularExpression(QStringLiteral("^\\w+\\.\\w+\\b")));   // programs.qpk
        if (!text.isEmpty() && text.at(0).isLower() && !fileName)
            problems << QStringLiteral("\"%1\" (for \"%2\")").arg(shown.value(source), source);
    }
    // At least twenty messages must be checked, so a broken message list cannot pass unnoticed.
    QVERIFY(checked >= 20);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n  "))));
}

// French sets a no-break space, never an ordinary one, before ":", ";", "!"
// and "?" (a ";" that separates header pieces has none).
void TranslationsTest::frenchSpaceBeforeMarks()
{
    // Accelerators are already removed, so an "&" cannot stand between the space and the mark.
    const QMap<QString, QString> shown = shownTranslations(QStringLiteral("fr"));
    QVERIFY(shown.size() > 20);
    QStringList problems;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        // Only an ordinary space (U+0020) matches the space in the pattern, so a no-break space
        // passes; the capture adds up to 20 characters before and 10 after as context for the
        // report.
        auto found = QRegularExpression(QStringLiteral("(.{0,20} [:;!?].{0,10})")).globalMatch(it.value());
        while (found.hasNext())
            problems << QStringLiteral("\"%1\" (for \"%2\")").arg(found.next().captured(1), it.key());
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n  "))));
}

// QTEST_MAIN provides the application object that frenchKnownText installs its translator into.
QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
