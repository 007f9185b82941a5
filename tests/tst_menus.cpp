// Menus, tool bar, language switch, manuals and the about window, driven
// through the main window. The translations used here are small compiled
// files written by the test itself, so that the checks do not depend on the
// wording of the shipped translations.
#include <QAction>
#include <QActionGroup>
#include <QDataStream>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QUrl>
#include <QWidgetAction>
#include <algorithm>
#include <map>

#include "testsupport.h"

namespace {

// Language codes in the order of the language actions, so codes[i] belongs to languageActions[i];
// languageFileRoundTrip compares lang.dat with them and manuals builds the expected file names
// from them.
const char *const codes[] = {"de", "en", "fr", "it", "es", "pt", "zh"};

// ---- A minimal writer of compiled translation files (.qm): the hash table
// and the messages of one context, enough for QTranslator to find them.

quint32 elfHash(const QByteArray &text)
{
    // Each byte is shifted in, four bits at a time. Whenever the top nibble fills, it is folded
    // back into bits 4 to 7 and then cleared, so the result never uses the top four bits. For
    // "AB": h = 0x41, then (0x41 << 4) + 0x42 = 0x452, with no fold.
    quint32 h = 0;
    for (const char c : text) {
        h = (h << 4) + quint8(c);
        const quint32 g = h & 0xf0000000;
        if (g)
            h ^= g >> 24;
        h &= ~g;
    }
    // A zero hash is replaced by 1, so an empty source text hashes to 1.
    return h ? h : 1;
}

// Builds the whole file in memory in three steps. First comes one message record per map entry.
// Then a hash block pairs each source hash with the offset of its record. Last, the header is
// written with the two blocks after it. Entries come in the map's order of source texts, and that
// order sets the record offsets.
QByteArray compiledTranslation(const std::map<QString, QString> &messages)
{
    QByteArray messageBlock;
    QList<QPair<quint32, quint32>> hashes;
    for (const auto &m : messages) {
        const QByteArray source = m.first.toUtf8();
        // The offset is taken before the record is appended, so it points at the record's first
        // byte.
        hashes.append({elfHash(source), quint32(messageBlock.size())});
        // Each record gets a fresh appending stream, so earlier records stay in place and the new
        // one goes after them.
        QDataStream out(&messageBlock, QIODevice::WriteOnly | QIODevice::Append);
        out.setByteOrder(QDataStream::BigEndian);
        QByteArray bigEndian;   // UTF-16, high byte first
        // Each UTF-16 code unit of the translation becomes two bytes, high byte first; "é"
        // (U+00E9) gives 0x00 then 0xE9.
        for (const QChar c : m.second) {
            bigEndian.append(char(c.unicode() >> 8));
            bigEndian.append(char(c.unicode() & 0xff));
        }
        // Each of the three fields goes behind a one-byte tag and a big-endian 32-bit length:
        // first the translation, then the source text, then the fixed context "T47progs". A last
        // one-byte tag closes the record.
        out << quint8(3) << quint32(bigEndian.size());
        out.writeRawData(bigEndian.constData(), bigEndian.size());
        out << quint8(6) << quint32(source.size());
        out.writeRawData(source.constData(), source.size());
        out << quint8(7) << quint32(8);
        out.writeRawData("T47progs", 8);
        out << quint8(1);
    }
    // Pairs sort by hash and then by offset, so the hash block is in ascending hash order and
    // equal hashes stay next to each other.
    std::sort(hashes.begin(), hashes.end());
    QByteArray hashBlock;
    {
        // The stream's default byte order is big-endian, the same as the records.
        QDataStream out(&hashBlock, QIODevice::WriteOnly);
        for (const auto &h : hashes)
            out << h.first << h.second;
    }
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    const quint8 magic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                              0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
    out.writeRawData(reinterpret_cast<const char *>(magic), 16);
    // Each block follows as a one-byte tag, its 32-bit length and its bytes, the hash block before
    // the message block.
    out << quint8(0x42) << quint32(hashBlock.size());
    out.writeRawData(hashBlock.constData(), hashBlock.size());
    out << quint8(0x69) << quint32(messageBlock.size());
    out.writeRawData(messageBlock.constData(), messageBlock.size());
    return file;
}

// Replaces the start folder's translations with French and Italian test
// translations; the other languages have no file and show the source texts.
void writeTestTranslations(const TestFolders &folders)
{
    // Deleting the folder first means only the two files written here exist, so German, English
    // and the other languages have no translation file at all.
    QDir(folders.start() + QStringLiteral("/data/lang")).removeRecursively();
    // French covers several kinds of text. It has the "&Export", "Import" and "Export" prefixes
    // that the window joins with untranslated suffixes such as " T47". It has one
    // semicolon-separated header string that becomes the three table headers, two captions, and
    // the material "ML".
    folders.writeFile(QStringLiteral("data/lang/t47tool_fr.qm"),
                      compiledTranslation({{QStringLiteral("&Export"), QStringLiteral("E&xporter")},
                                           {QStringLiteral("Export"), QStringLiteral("Exporter")},
                                           {QStringLiteral("Import"), QStringLiteral("Importer")},
                                           {QStringLiteral("&File"), QStringLiteral("&Fichier")},
                                           {QStringLiteral("Nr.;Material;Name"), QStringLiteral("N°;Matériau;Nom")},
                                           {QStringLiteral("Loaded programs"), QStringLiteral("Programmes chargés")},
                                           {QStringLiteral("opened program list: "),
                                            QStringLiteral("liste ouverte : ")},
                                           {QStringLiteral("ML"), QStringLiteral("Matière")}}));
    // Italian translates only "&Export" and "&Help", so in Italian every other text keeps its
    // source form.
    folders.writeFile(QStringLiteral("data/lang/t47tool_it.qm"),
                      compiledTranslation({{QStringLiteral("&Export"), QStringLiteral("&Esporta")},
                                           {QStringLiteral("&Help"), QStringLiteral("&Aiuto")}}));
}

// A program whose localized names are given by position; empty ones fall
// back to the default name.
Program localizedProgram(const std::string &defaultName, const std::vector<std::string> &localized)
{
    // Every program built here has the material "ML", which the French file translates.
    Program p = namedProgram(defaultName, "ML");
    const auto entries = localizedEntries(p);
    for (size_t i = 0; i < entries.size(); ++i)
        setEntryName(*entries[i], i < localized.size() ? localized[i] : std::string());
    return p;
}

// Reduces a menu or tool bar to one string per action, so a whole menu compares as one list. A
// separator gives "|", a widget action (the tool bar spacers) gives "[gap]", and any other action
// gives its text with the ampersand.
QStringList actionTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (QAction *a : actions) {
        if (a->isSeparator())
            texts << QStringLiteral("|");
        else if (qobject_cast<QWidgetAction *>(a))
            texts << QStringLiteral("[gap]");
        else
            texts << a->text();
    }
    return texts;
}

QMenu *menuAt(T47progs &w, int index)
{
    // value returns nullptr past the end of the menu bar's actions, so a missing entry yields
    // nullptr and the comparison fails instead of crashing.
    return w.menuBar()->actions().value(index) ? w.menuBar()->actions().value(index)->menu() : nullptr;
}

QStringList headerTexts(QTableWidget *table)
{
    QStringList texts;
    // Expects a header item in every column.
    for (int c = 0; c < table->columnCount(); ++c)
        texts << table->horizontalHeaderItem(c)->text();
    return texts;
}

} // namespace

// Receives the URLs that the program hands to the desktop services.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Every URL received, in order.
    QList<QUrl> urls;
public slots:
    // The slot name "open" is the one passed to setUrlHandler; the desktop services call it by
    // that name, so it must stay a slot.
    void open(const QUrl &url) { urls.append(url); }
};

class MenusTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { closeWindow(); }
    void menusAndToolBar();
    void kelvaneImportIsNotOffered();
    void languageSwitch();
    void reselectingTheCheckedLanguage();
    void languageFileRoundTrip_data();
    void languageFileRoundTrip();
    void manuals_data();
    void manuals();
    void aboutWindow();
};

// The window of each test starts with the test translations and without
// lang.dat: in German, which has no file here.
void MenusTest::init()
{
    makeFolders();
    // The files are written before startWindow, so the window starts with them.
    writeTestTranslations(*folders);
    startWindow();
}

void MenusTest::menusAndToolBar()
{
    // Three top-level menus in a fixed order: File, Language, Help.
    QCOMPARE(w->menuBar()->actions().size(), 3);
    QCOMPARE(menuAt(*w, 0), w->fileMenu);
    QCOMPARE(menuAt(*w, 1), w->languageMenu);
    QCOMPARE(menuAt(*w, 2), w->helpMenu);
    QCOMPARE(w->fileMenu->title(), QStringLiteral("&File"));
    // Twelve entries with three separators; Exit is the last, at index 11.
    QCOMPARE(actionTexts(w->fileMenu->actions()),
             (QStringList{"&Load", "&Save", "&Delete", "|", "&Import T47", "&Export T47", "&Prepare T47", "|",
                          "Import PC", "Export PC", "|", "E&xit"}));
    QCOMPARE(w->fileMenu->actions().at(0), w->loadAction);
    QCOMPARE(w->fileMenu->actions().at(11), w->exitAction);
    QCOMPARE(actionTexts(w->languageMenu->actions()), (QStringList{"De", "En", "Fr", "It", "Es", "Pt", "Zh"}));
    // Each language action is checkable, belongs to the same exclusive group and carries an icon.
    for (int i = 0; i < T47progs::LanguageCount; ++i) {
        QCOMPARE(w->languageMenu->actions().at(i), w->languageActions[i]);
        QVERIFY(w->languageActions[i]->isCheckable());
        QCOMPARE(w->languageActions[i]->actionGroup(), w->languageGroup);
        QVERIFY(!w->languageActions[i]->icon().isNull());
    }
    QVERIFY(w->languageGroup->isExclusive());
    // Without lang.dat the first language, German, is checked.
    QCOMPARE(w->languageGroup->checkedAction(), w->languageActions[0]);
    QCOMPARE(actionTexts(w->helpMenu->actions()),
             (QStringList{"&Contents", "&Instructions", "&About"}));
    // The tool bar holds only the first six file actions. Between the two groups it has a
    // separator with a 10-pixel gap widget on each side.
    QCOMPARE(actionTexts(w->fileToolBar->actions()),
             (QStringList{"&Load", "&Save", "&Delete", "[gap]", "|", "[gap]", "&Import T47", "&Export T47",
                          "&Prepare T47"}));
    QCOMPARE(w->fileToolBar->windowTitle(), QStringLiteral("File"));
    for (QAction *a : w->fileToolBar->actions())
        if (auto *gap = qobject_cast<QWidgetAction *>(a))
            QCOMPARE(gap->defaultWidget()->width(), 10);

    // Exit closes the main window; with an empty editing list nothing is asked.
    w->exitAction->trigger();
    QVERIFY(!w->isVisible());
    QVERIFY(answerer->texts.isEmpty());
}

void MenusTest::kelvaneImportIsNotOffered()
{
    // The action exists and has a text, but no menu and no tool bar holds it. The text checks also
    // catch any other action whose text contains the word.
    QVERIFY(w->importKelvaneAction);
    QCOMPARE(w->importKelvaneAction->text(), QStringLiteral("Import Kelvane"));
    for (QAction *top : w->menuBar()->actions()) {
        QVERIFY(top->menu());
        QVERIFY(!top->menu()->actions().contains(w->importKelvaneAction));
        for (QAction *a : top->menu()->actions())
            QVERIFY(!a->text().contains(QStringLiteral("Kelvane")));
    }
    QVERIFY(!w->fileToolBar->actions().contains(w->importKelvaneAction));
    for (QAction *a : w->fileToolBar->actions())
        QVERIFY(!a->text().contains(QStringLiteral("Kelvane")));
    // Also after a language switch.
    w->languageActions[2]->trigger();
    // French has no entry for the full text, so only the prefix "Import" becomes "Importer" and
    // the rest stays as it is.
    QCOMPARE(w->importKelvaneAction->text(), QStringLiteral("Importer Kelvane"));
    // The switch rebuilds the menus, so membership is checked again on the new ones.
    for (QAction *top : w->menuBar()->actions())
        QVERIFY(!top->menu()->actions().contains(w->importKelvaneAction));
    QVERIFY(!w->fileToolBar->actions().contains(w->importKelvaneAction));
}

void MenusTest::languageSwitch()
{
    // Loaded: localized names (de, en, fr) = (Name-de, "", Nom-fr), then one
    // with only a default name.
    w->loadedPrograms[0] = localizedProgram("Default0", {"Name-de", "", "Nom-fr"});
    w->loadedPrograms[1] = localizedProgram("Default1", {});
    // The counts go with the arrays set above; the two fill calls then build both tables in
    // German.
    w->loadedCount = 2;
    w->editPrograms[0] = localizedProgram("EditDefault", {"", "", "Edit-fr"});
    w->editCount = 1;
    w->fillLoadedTable();
    w->fillEditTable();
    // In German, program 0 shows its German name, and program 1, which has no localized names,
    // shows its default name.
    QCOMPARE(w->loadedTable->item(0, 2)->text(), QStringLiteral("Name-de"));
    QCOMPARE(w->loadedTable->item(1, 2)->text(), QStringLiteral("Default1"));
    QCOMPARE(headerTexts(w->loadedTable), (QStringList{"Nr.", "Material", "Name"}));

    // The old pointers are kept only to compare them with the rebuilt objects; they are not used
    // after the switch.
    QAction *oldFrench = w->languageActions[2];
    QAction *oldExport = w->exportAction;
    QMenu *oldFileMenu = w->fileMenu;
    oldFrench->trigger();   // as a click on "Fr" in the Language menu

    // New actions and menus, French checked among them.
    QVERIFY(w->languageActions[2] != oldFrench);
    QVERIFY(w->exportAction != oldExport);
    QVERIFY(w->fileMenu != oldFileMenu);
    // The rebuilt group again has exactly one checked action, the new French one.
    QCOMPARE(w->languageGroup->checkedAction(), w->languageActions[2]);
    for (int i = 0; i < T47progs::LanguageCount; ++i)
        QCOMPARE(w->languageActions[i]->isChecked(), i == 2);
    QCOMPARE(w->currentLanguage(), 2);
    QCOMPARE(w->menuBar()->actions().size(), 3);
    QCOMPARE(menuAt(*w, 0), w->fileMenu);
    // The checked French action is the one in the new Language menu, not one left from the old
    // menu.
    QCOMPARE(menuAt(*w, 1)->actions().at(2), w->languageActions[2]);
    QVERIFY(menuAt(*w, 1)->actions().at(2)->isChecked());

    // Translated texts with the untranslated suffixes; untranslated texts stay.
    QCOMPARE(w->fileMenu->title(), QStringLiteral("&Fichier"));
    // "&Export" becomes "E&xporter" and " T47" is appended unchanged; "&Load" and "E&xit" have no
    // French entry and keep their source text.
    QCOMPARE(actionTexts(w->fileMenu->actions()),
             (QStringList{"&Load", "&Save", "&Delete", "|", "&Import T47", "E&xporter T47", "&Prepare T47", "|",
                          "Importer PC", "Exporter PC", "|", "E&xit"}));
    // Tool bar index 7 is Export. The order is three actions, gap, separator, gap, then Import and
    // Export, and the count of 9 shows that no old action was kept.
    QCOMPARE(w->fileToolBar->actions().at(7), w->exportAction);
    QCOMPARE(w->fileToolBar->actions().size(), 9);
    QCOMPARE(actionTexts(w->languageMenu->actions()), (QStringList{"De", "En", "Fr", "It", "Es", "Pt", "Zh"}));

    // Tables: new header labels, names by position, materials translated.
    QCOMPARE(headerTexts(w->loadedTable), (QStringList{"N°", "Matériau", "Nom"}));
    QCOMPARE(headerTexts(w->editTable), (QStringList{"N°", "Matériau", "Nom"}));
    // Names are taken by position: for French the third localized name, "Nom-fr", while program 1
    // still falls back to "Default1".
    QCOMPARE(w->loadedTable->item(0, 2)->text(), QStringLiteral("Nom-fr"));
    QCOMPARE(w->loadedTable->item(1, 2)->text(), QStringLiteral("Default1"));
    QCOMPARE(w->loadedTable->item(0, 1)->text(), QStringLiteral("Matière"));
    QCOMPARE(w->editTable->item(0, 2)->text(), QStringLiteral("Edit-fr"));
    // The title keeps its leading blank while its text is translated; the editing title has no
    // French entry and stays in English.
    QCOMPARE(w->loadedTitle->text(), QStringLiteral(" Programmes chargés"));
    QCOMPARE(w->editTitle->text(), QStringLiteral(" Programs for editing"));
    QCOMPARE(w->sourceCaption->text(), QStringLiteral("liste ouverte : "));

    // English: its localized name is empty, so the default name shows; no
    // file for it, so the source texts come back.
    w->languageActions[1]->trigger();
    // English is index 1. Program 0's English name is empty, so its default name returns.
    QCOMPARE(w->currentLanguage(), 1);
    QCOMPARE(w->loadedTable->item(0, 2)->text(), QStringLiteral("Default0"));
    QCOMPARE(headerTexts(w->loadedTable), (QStringList{"Nr.", "Material", "Name"}));
    QCOMPARE(w->exportAction->text(), QStringLiteral("&Export T47"));
    QCOMPARE(w->loadedTitle->text(), QStringLiteral(" Loaded programs"));
    // A switch asks no question, and the panel and File menu stay enabled.
    QVERIFY(answerer->texts.isEmpty());
    QVERIFY(w->centralPanel->isEnabled());
    QVERIFY(w->fileMenu->isEnabled());
}

void MenusTest::reselectingTheCheckedLanguage()
{
    // Italian is chosen first, then a program whose only localized name is the Italian one at
    // position 3.
    w->languageActions[3]->trigger();
    w->loadedPrograms[0] = localizedProgram("D", {"", "", "", "Nome"});
    w->loadedCount = 1;
    w->fillLoadedTable();
    // The Italian texts before reselecting, to compare with those after it.
    const QStringList fileTexts = actionTexts(w->fileMenu->actions());
    QCOMPARE(w->exportAction->text(), QStringLiteral("&Esporta T47"));
    QCOMPARE(w->helpMenu->title(), QStringLiteral("&Aiuto"));

    QAction *before = w->languageActions[3];
    before->trigger();   // choosing the checked action again
    // Reselecting the checked language rebuilds the actions again. The texts, the Help title, the
    // table name and the menu count still come out the same.
    QVERIFY(w->languageActions[3] != before);
    QCOMPARE(w->currentLanguage(), 3);
    QCOMPARE(actionTexts(w->fileMenu->actions()), fileTexts);
    QCOMPARE(w->helpMenu->title(), QStringLiteral("&Aiuto"));
    QCOMPARE(w->loadedTable->item(0, 2)->text(), QStringLiteral("Nome"));
    QCOMPARE(w->menuBar()->actions().size(), 3);
}

void MenusTest::languageFileRoundTrip_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("de") << 0;
    QTest::newRow("it") << 3;
    QTest::newRow("zh") << 6;
}

void MenusTest::languageFileRoundTrip()
{
    QFETCH(int, language);
    // Another language is chosen first, so the second trigger is a real change; for zh (6), (6 +
    // 1) % 7 = 0 picks German first.
    w->languageActions[(language + 1) % T47progs::LanguageCount]->trigger();
    w->languageActions[language]->trigger();
    // Closing must succeed; with an empty editing list no question blocks it.
    QVERIFY(w->close());
    w.reset();   // the program ends; its next start reads lang.dat
    // lang.dat holds only the two-letter code, with no line end.
    QCOMPARE(TestFolders::readFile(folders->userData() + QStringLiteral("/lang.dat")), QByteArray(codes[language]));
    startWindow();
    QCOMPARE(w->currentLanguage(), language);
    QCOMPARE(w->languageGroup->checkedAction(), w->languageActions[language]);
    // Among these rows only Italian has an "&Export" entry; German and Chinese show the source
    // text.
    QCOMPARE(w->exportAction->text(), language == 3 ? QStringLiteral("&Esporta T47") : QStringLiteral("&Export T47"));
}

void MenusTest::manuals_data()
{
    QTest::addColumn<int>("language");
    // One row per language, named by its code.
    for (int i = 0; i < T47progs::LanguageCount; ++i)
        QTest::newRow(codes[i]) << i;
}

void MenusTest::manuals()
{
    QFETCH(int, language);
    UrlCatcher catcher;
    // File URLs go to the catcher for the two triggers only. The handler is removed before the
    // checks because the catcher is local to this function.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    w->languageActions[language]->trigger();

    const QList<QAction *> help = w->helpMenu->actions();
    // Contents opens the man_ file and Instructions the howto_ file of the chosen language. Both
    // are absolute paths under data/pdf of the start folder.
    help.at(0)->trigger();
    help.at(1)->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    const QString code = QString::fromLatin1(codes[language]);
    QCOMPARE(catcher.urls.size(), 2);
    QCOMPARE(catcher.urls.at(0),
             QUrl::fromLocalFile(QDir(folders->start()).absolutePath() + QStringLiteral("/data/pdf/man_") + code + ".pdf"));
    QCOMPARE(catcher.urls.at(1), QUrl::fromLocalFile(QDir(folders->start()).absolutePath()
                                                     + QStringLiteral("/data/pdf/howto_") + code + ".pdf"));
    QVERIFY(catcher.urls.at(0).isLocalFile());

    // With no language checked nothing is opened.
    if (language == 0) {
        // Only the German row runs this part. Unchecking the only checked action leaves
        // currentLanguage at -1. The two handlers are then called directly and add no URL, so the
        // count stays 2.
        w->languageActions[0]->setChecked(false);
        QCOMPARE(w->currentLanguage(), -1);
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        w->helpcontents();
        w->helpcontents2();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.urls.size(), 2);
    }
}

void MenusTest::aboutWindow()
{
    // About is the third Help entry.
    w->helpMenu->actions().at(2)->trigger();

    QWidget *about = w->aboutWindow;
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QCOMPARE(about->objectName(), QStringLiteral("about1"));
    // The window is 600 by 400, frameless and application modal. Its grey border comes from the
    // style sheet, which targets the object name "about1".
    QCOMPARE(about->size(), QSize(600, 400));
    QCOMPARE(about->windowModality(), Qt::ApplicationModal);
    QVERIFY(about->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(about->styleSheet(), QStringLiteral("QWidget#about1{border: 2px solid rgb(128,128,128)}"));
    // It is placed 100 pixels right of and 50 below the central panel's top left corner, in global
    // coordinates.
    QCOMPARE(about->pos(), w->centralPanel->mapToGlobal(QPoint(100, 50)));
    // While it is open, the panel, all three menus and the tool bar are disabled.
    QVERIFY(!w->centralPanel->isEnabled());
    QVERIFY(!w->fileMenu->isEnabled() && !w->languageMenu->isEnabled() && !w->helpMenu->isEnabled());
    QVERIFY(!w->fileToolBar->isEnabled());

    QStringList texts;
    bool logo = false;
    // All labels are searched, since any of them may carry the texts or a pixmap; logo turns true
    // at the first label with a pixmap.
    for (QLabel *label : about->findChildren<QLabel *>()) {
        texts << label->text();
        logo = logo || !label->pixmap(Qt::ReturnByValue).isNull();
    }
    QVERIFY(logo);
    QVERIFY(texts.contains(QStringLiteral("<font size = 4 color = blue > v1.0.8 </font>")));
    QVERIFY(texts.contains(QStringLiteral("<b><font size = 6 color = black >QUMA Ignisto k-Arc</font></b>")));

    const QList<QPushButton *> buttons = about->findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 1);
    // The single button closes the window and enables everything again.
    QTest::mouseClick(buttons.at(0), Qt::LeftButton);
    QVERIFY(!about->isVisible());
    QVERIFY(w->centralPanel->isEnabled());
    QVERIFY(w->fileMenu->isEnabled() && w->languageMenu->isEnabled() && w->helpMenu->isEnabled());
    QVERIFY(w->fileToolBar->isEnabled());

    // A second opening builds a new window.
    w->aboutwindow();
    // aboutWindow now points to a newly built window, not the first one; aboutWindowOkButton is
    // the button's handler, called directly.
    QVERIFY(w->aboutWindow != about);
    w->aboutWindowOkButton();
    QVERIFY(w->centralPanel->isEnabled());
}

QTEST_MAIN(MenusTest)
#include "tst_menus.moc"
