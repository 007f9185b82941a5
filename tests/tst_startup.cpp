// Start-up and shutdown: the per-user data folder, the refresh of the
// preinstalled sets, the start-up set, the state files and the close prompt.
#include "testsupport.h"

#include "programs/programfile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The exact bytes the refresh writes to version.txt, with a CR LF ending; the rows of
// versionDecidesTheRefresh vary this text to show which differences still count as the same
// version.
const QByteArray Version = "v1.0.8\r\n";

// The plain files of a folder with their bytes.
QMap<QString, QByteArray> folderFiles(const QString &path)
{
    // Only the plain files directly inside the folder are listed, hidden ones included, so that a
    // leftover dot-file also breaks a comparison; sub-folders and their contents are not part of
    // the result.
    QMap<QString, QByteArray> files;
    const QDir dir(path);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        files.insert(name, TestFolders::readFile(dir.filePath(name)));
    return files;
}

QStringList subfolders(const QString &path)
{
    // Sorted by name with case, so 'M' comes before '_' and "My set" is listed before
    // "_QUMA_Press".
    return QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList shippedSets()
{
    return subfolders(builtDataDir() + "/programs");
}

// Returns the first folder, in case-sensitive name order, whose name starts with
// "__QUMA_Standard", or an empty string when the built data has none.
QString shippedStandardSet()
{
    for (const QString &set : shippedSets())
        if (set.startsWith("__QUMA_Standard"))
            return set;
    return QString();
}

int shippedCount(const QString &set)
{
    // Counts only the pro_*.xml files directly in the set, which is what loadedCount is compared
    // against once that set is loaded at start.
    return QDir(builtDataDir() + "/programs/" + set).entryList({"pro_*.xml"}, QDir::Files).size();
}

} // namespace

// Each test builds fresh start, home and per-user folders through the MainWindowTest fixture,
// shapes their contents, then opens the main window and checks the folders, the loaded sets and
// any messages the answerer recorded.
class TestStartup : public MainWindowTest
{
    Q_OBJECT

    // Fresh folders whose per-user folder holds `version` in version.txt
    // ("dir": a folder in its place, which cannot be read).
    void makeFoldersWithVersion(const QByteArray &version)
    {
        // The folders are made first so that the per-user folder exists before version.txt is
        // written into it; for "dir" a folder is created at the file's path, so reading
        // version.txt as a file fails.
        makeFolders();
        const QString file = folders->userData() + "/version.txt";
        if (version == "dir")
            QVERIFY(QDir().mkpath(file));
        else
            folders->writeFile(file, version);
    }

private slots:
    // The window is closed after every test, so each test starts from its own folders and a new
    // window.
    void cleanup() { closeWindow(); }

    // A first run with untouched folders must copy every shipped set byte for byte, record the
    // version and load the standard set, all without showing a single message.
    void firstRunPreparesTheUserFolder()
    {
        openWindow();

        QVERIFY(answerer->texts.isEmpty());
        QCOMPARE(TestFolders::readFile(folders->userData() + "/version.txt"), Version);
        const QString sets = folders->userData() + "/programs";
        QCOMPARE(subfolders(sets), shippedSets());
        for (const QString &set : shippedSets())
            QCOMPARE(folderFiles(sets + "/" + set), folderFiles(builtDataDir() + "/programs/" + set));
        // The per-user folder holds nothing but the programs folder and version.txt; no state file
        // exists yet right after start.
        QCOMPARE(subfolders(folders->userData()), QStringList{"programs"});
        QCOMPARE(folderFiles(folders->userData()).keys(), QStringList{"version.txt"});

        QCOMPARE(w->currentLanguage(), 0);
        QCOMPARE(w->showPreinstalled, 1);
        const QString standard = shippedStandardSet();
        QCOMPARE(w->sourceLabel->text(), standard);
        QCOMPARE(w->loadedCount, shippedCount(standard));
        QCOMPARE(programFileBytes(w->loadedPrograms[0]),
                 TestFolders::readFile(builtDataDir() + "/programs/" + standard + "/pro_001.xml"));
        QVERIFY(w->templateLoaded);
        QCOMPARE(w->programVersion, QByteArray("v1.0.8"));
        QCOMPARE(w->quitAfterSave, 0);
        QCOMPARE(w->activeTable, 1);
        QCOMPARE(w->editCount, 0);
        // The label shows the editing count over the limit of 300 slots.
        QCOMPARE(w->editCountLabel->text(), QString("0/300"));
        QCOMPARE(QDir::currentPath(), folders->start());
    }

    // The rows show that line ends and letter case are ignored ("V1.0.8\n" counts as the same)
    // while a blank before the line end, an empty file or an unreadable one all trigger the
    // refresh.
    void versionDecidesTheRefresh_data()
    {
        QTest::addColumn<QByteArray>("version");   // "dir": a folder named version.txt
        QTest::addColumn<bool>("refreshed");
        QTest::newRow("same") << Version << false;
        QTest::newRow("capital V") << QByteArray("V1.0.8\r\n") << false;
        QTest::newRow("same, LF") << QByteArray("v1.0.8\n") << false;
        QTest::newRow("same, no line end") << QByteArray("v1.0.8") << false;
        QTest::newRow("older") << QByteArray("v1.0.7\r\n") << true;
        QTest::newRow("trailing blank") << QByteArray("v1.0.8 \r\n") << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("unreadable") << QByteArray("dir") << true;
    }

    // The user folder holds an outdated copy of a shipped set, a set no longer shipped and a set
    // of the user's own; whether or not a refresh runs, the user's own set must keep every file
    // unchanged.
    void versionDecidesTheRefresh()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, refreshed);
        makeFoldersWithVersion(version);
        const QString user = folders->userData();
        const QString sets = user + "/programs";
        // An outdated copy of a shipped set, a set no longer shipped, and a
        // set of the user's own.
        folders->writeFile(sets + "/_QUMA_Press/pro_001.xml", "old");
        folders->writeFile(sets + "/_QUMA_Press/stale.txt", "old");
        folders->writeFile(sets + "/_Retired/pro_001.xml", "old");
        folders->writeFile(sets + "/My set/pro_001.xml", "mine");
        folders->writeFile(sets + "/My set/_notes.txt", "mine");
        const auto mine = folderFiles(sets + "/My set");
        const auto pressBefore = folderFiles(sets + "/_QUMA_Press");

        startWindow();
        QVERIFY(answerer->texts.isEmpty());

        QCOMPARE(folderFiles(sets + "/My set"), mine);
        if (refreshed) {
            // After a refresh only the shipped sets and the user's set remain, so the retired set
            // is gone; both lists are sorted the same way so that the order "My set" was appended
            // in does not matter.
            QStringList expected = shippedSets();
            expected << "My set";
            expected.sort(Qt::CaseInsensitive);
            QStringList actual = subfolders(sets);
            actual.sort(Qt::CaseInsensitive);
            QCOMPARE(actual, expected);
            for (const QString &set : shippedSets())
                QCOMPARE(folderFiles(sets + "/" + set), folderFiles(builtDataDir() + "/programs/" + set));
            // A folder in place of version.txt stays a folder, so the new version cannot be
            // recorded and every later start refreshes again.
            if (version == "dir")
                QVERIFY(QFileInfo(user + "/version.txt").isDir());
            else
                QCOMPARE(TestFolders::readFile(user + "/version.txt"), Version);
        } else {
            // Without a refresh nothing is touched, the retired set included; in case-sensitive
            // order 'M' sorts before '_' and 'Q' before 'R', which gives this list.
            QCOMPARE(subfolders(sets), (QStringList{"My set", "_QUMA_Press", "_Retired"}));
            QCOMPARE(folderFiles(sets + "/_QUMA_Press"), pressBefore);
            // The old version file is left byte for byte, not rewritten in the CR LF form.
            QCOMPARE(TestFolders::readFile(user + "/version.txt"), version);
        }
    }

    // A linked preinstalled set is removed as a link at the refresh: the
    // folder it points to keeps its files and sub-folders, also when the
    // version file cannot be read and every start refreshes.
    void refreshRemovesALinkedSetAsALink_data()
    {
        QTest::addColumn<QByteArray>("version");   // "dir": a folder named version.txt
        QTest::newRow("older version") << QByteArray("v1.0.7\r\n");
        QTest::newRow("unreadable version") << QByteArray("dir");
    }

    // The per-user _Team entry is a symbolic link to a temporary folder holding two files and a
    // sub-folder; the refresh must remove the link itself and leave the folder behind it
    // untouched.
    void refreshRemovesALinkedSetAsALink()
    {
        QFETCH(QByteArray, version);
        makeFoldersWithVersion(version);
        const QString user = folders->userData();
        const QString sets = user + "/programs";
        QTemporaryDir shared;
        folders->writeFile(shared.path() + "/pro_001.xml", "team");
        folders->writeFile(shared.path() + "/notes.txt", "team");
        folders->writeFile(shared.path() + "/old/pro_001.xml", "team");
        // The programs folder is created first because the link is placed inside it.
        QVERIFY(QDir().mkpath(sets));
        QVERIFY(QFile::link(shared.path(), sets + "/_Team"));

        // With an unreadable version file each start refreshes, so a second start with a new link
        // checks that the removal works again; with an older version the first start records the
        // current one and one run is enough.
        for (int run = 0; run < 2; ++run) {
            // The refresh's console output is captured so that a failed deletion, which is printed
            // and not shown as a message, also fails the test.
            const QByteArray out = captureStdout([this] { startWindow(); });
            QVERIFY(answerer->texts.isEmpty());
            QVERIFY2(!out.contains("Could not delete"), out.constData());
            QVERIFY(!QFileInfo(sets + "/_Team").isSymLink());
            QVERIFY(!QFileInfo::exists(sets + "/_Team"));
            // Only the shipped sets remain, which shows the link's name is gone from the programs
            // folder.
            QCOMPARE(subfolders(sets), shippedSets());
            if (version != "dir")
                break;
            QVERIFY(QFile::link(shared.path(), sets + "/_Team"));
        }
        // The shared folder still holds both files; folderFiles lists no sub-folders, so the
        // sub-folder's file is read on its own below.
        QCOMPARE(folderFiles(shared.path()), (QMap<QString, QByteArray>{{"notes.txt", "team"},
                                                                       {"pro_001.xml", "team"}}));
        QCOMPARE(TestFolders::readFile(shared.path() + "/old/pro_001.xml"), QByteArray("team"));
    }

    // A per-user folder without version.txt is a first start that could not
    // complete (a full disk): the next start copies the preinstalled sets
    // beside what the user has there, and records the version.
    void userFolderWithoutVersionIsSetUpAtTheNextStart()
    {
        // A note and a set of the user's own stand beside the first file of the standard set, as a
        // cut-short first start may leave them.
        makeFolders();
        const QString user = folders->userData();
        folders->writeFile(user + "/notes.txt", "x");
        folders->writeFile(user + "/programs/Mine/pro_001.xml", "mine");
        // What a first start cut short may have left of a preinstalled set.
        const QString standard = shippedStandardSet();
        folders->writeFile(user + "/programs/" + standard + "/pro_001.xml",
                           TestFolders::readFile(builtDataDir() + "/programs/" + standard + "/pro_001.xml"));
        // The first start completes the copy and writes version.txt; the second start then finds
        // the current version and must leave the same complete state.
        for (int run = 0; run < 2; ++run) {
            startWindow();
            // On failure the recorded messages are printed joined by '|'.
            QVERIFY2(answerer->texts.isEmpty(), qPrintable(answerer->texts.join('|')));
            QCOMPARE(w->loadedCount, shippedCount(standard));
            QCOMPARE(TestFolders::readFile(user + "/version.txt"), Version);
            for (const QString &set : shippedSets())
                QCOMPARE(folderFiles(user + "/programs/" + set), folderFiles(builtDataDir() + "/programs/" + set));
        }
        // Files the user put there survive both starts.
        QCOMPARE(TestFolders::readFile(user + "/notes.txt"), QByteArray("x"));
        QCOMPARE(TestFolders::readFile(user + "/programs/Mine/pro_001.xml"), QByteArray("mine"));
    }

    void homeFoldersThatCannotBeCreatedAreReported()
    {
        makeFolders();
        // A plain file named AppData blocks the creation of the AppData folder and so of every
        // folder below it.
        folders->writeFile(folders->home() + "/AppData", "a file in place of the folder");
        startWindow();

        // At least four messages are required first, so that a shorter list fails at this point
        // rather than in the comparison below.
        QVERIFY(answerer->texts.size() >= 4);
        QCOMPARE(answerer->texts.mid(0, 4),
                 (QStringList{"Could not create AppData directory!", "Could not create Local directory!",
                              "Could not create home working directory!",
                              "Could not create home programs directory!"}));
        // One message each for the whole copy, not one per folder or file.
        QCOMPARE(answerer->texts.mid(4),
                 (QStringList{"Could not create program directory!", "Could not copy programs!"}));
        // Every message is shown in red.
        for (const QString &style : answerer->styleSheets)
            QVERIFY(style.contains("rgb(255,0,0)"));
        // The program still starts with its start-up set.
        QCOMPARE(w->loadedCount, shippedCount(shippedStandardSet()));
        // The window still opens and loads the standard set from the start folder's data.
        QVERIFY(w->isVisible());
    }

    // The chosen set is the last name, in case-sensitive order, that starts with "__QUMA_Standard"
    // with exact case: "__QUMA_Standardb" comes after "__QUMA_StandardA" because 'b' sorts after
    // 'A', whatever order the folders were written in.
    void startupSetIsTheLastStandardFolder_data()
    {
        QTest::addColumn<QStringList>("sets");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("A and b") << QStringList{"__QUMA_StandardA", "__QUMA_Standardb", "_QUMA_Z"}
                                 << "__QUMA_Standardb";
        QTest::newRow("b and A") << QStringList{"__QUMA_Standardb", "__QUMA_StandardA"}
                                 << "__QUMA_Standardb";
        QTest::newRow("exact name") << QStringList{"_Other", "__QUMA_Standard"} << "__QUMA_Standard";
        QTest::newRow("case differs") << QStringList{"__QUMA_standardX", "__Quma_Standard"} << "";
        QTest::newRow("none") << QStringList{} << "";
    }

    // Set number i holds i + 1 programs, all named after the set, so loadedCount tells which set
    // was loaded; in "A and b" the chosen set is at index 1 and gives 2 programs, in "b and A" it
    // is at index 0 and gives 1.
    void startupSetIsTheLastStandardFolder()
    {
        QFETCH(QStringList, sets);
        QFETCH(QString, chosen);
        // The start folder begins empty, so the template has to be copied into data by hand.
        makeFolders(TestFolders::Empty);
        folders->writeFile("data/empty.xml", TestFolders::readFile(builtDataDir() + "/empty.xml"));
        // Each set holds as many programs as its position, named after it.
        for (int i = 0; i < sets.size(); ++i)
            for (int k = 1; k <= i + 1; ++k)
                folders->writeFile("data/programs/" + sets[i] + "/" + programFileName(k),
                                   programFileBytes(namedProgram(sets[i].toStdString())));

        startWindow();
        QVERIFY(answerer->texts.isEmpty());
        QCOMPARE(w->sourceLabel->text(), chosen);
        // With no matching set nothing is loaded, yet the template is still loaded and no message
        // is shown.
        QCOMPARE(w->loadedCount, chosen.isEmpty() ? 0 : sets.indexOf(chosen) + 1);
        if (!chosen.isEmpty())
            QCOMPARE(valueAt(w->loadedPrograms[0], progkey::DefaultName), chosen.toStdString());
        QVERIFY(w->templateLoaded);
        QCOMPARE(QDir::currentPath(), folders->start());
    }

    // The template is either missing, cut off in the middle of its XML, or well-formed XML whose
    // root is not a program.
    void brokenTemplateIsReportedOnce_data()
    {
        QTest::addColumn<QByteArray>("content");   // "missing": no file
        QTest::newRow("missing") << QByteArray("missing");
        QTest::newRow("not XML") << QByteArray("<CProgram><Identification");
        QTest::newRow("not a program") << QByteArray("<Other />\r\n");
    }

    void brokenTemplateIsReportedOnce()
    {
        QFETCH(QByteArray, content);
        makeFolders();
        const QString path = folders->start() + "/data/empty.xml";
        // makeFolders copied a valid template; QVERIFY confirms it was there before it is removed
        // or replaced.
        QVERIFY(QFile::remove(path));
        if (content != "missing")
            folders->writeFile(path, content);

        startWindow();
        // Exactly one message is shown, in red, and the window still opens with the standard set
        // loaded.
        QCOMPARE(answerer->texts.size(), 1);
        QVERIFY(answerer->styleSheets.first().contains("rgb(255,0,0)"));
        QVERIFY(!w->templateLoaded);
        QVERIFY(w->isVisible());
        QCOMPARE(w->loadedCount, shippedCount(shippedStandardSet()));
    }

    // The rows show how lang.dat and settings.dat are read: only the first line counts and its
    // line end is dropped; codes are matched with case, so "FR", "xx" and "it " fall back to
    // English (1); a missing lang.dat gives German (0); settings takes the leading number (" 1"
    // gives 1, "7x" gives 7), letters or an empty file give 0 and a missing file gives 1.
    void stateFilesAreReadAndWrittenOnClose_data()
    {
        QTest::addColumn<QByteArray>("lang");       // "missing": no file
        QTest::addColumn<QByteArray>("settings");   // "missing": no file
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("showPreinstalled");
        QTest::addColumn<QByteArray>("langWritten");
        QTest::addColumn<QByteArray>("settingsWritten");
        // The last two values are what close writes: the code of the language in use and the
        // number, without a line end.
        QTest::newRow("both missing") << QByteArray("missing") << QByteArray("missing") << 0 << 1
                                      << QByteArray("de") << QByteArray("1");
        QTest::newRow("fr, 0") << QByteArray("fr") << QByteArray("0") << 2 << 0
                               << QByteArray("fr") << QByteArray("0");
        QTest::newRow("zh CR LF, 1 CR LF") << QByteArray("zh\r\nen") << QByteArray("1\r\n0") << 6 << 1
                                           << QByteArray("zh") << QByteArray("1");
        QTest::newRow("pt LF, leading blank") << QByteArray("pt\n") << QByteArray(" 1") << 5 << 1
                                              << QByteArray("pt") << QByteArray("1");
        QTest::newRow("capitals, letters") << QByteArray("FR") << QByteArray("yes") << 1 << 0
                                           << QByteArray("en") << QByteArray("0");
        QTest::newRow("unknown code, leading digits") << QByteArray("xx") << QByteArray("7x") << 1 << 7
                                                      << QByteArray("en") << QByteArray("7");
        QTest::newRow("trailing blank") << QByteArray("it ") << QByteArray("missing") << 1 << 1
                                        << QByteArray("en") << QByteArray("1");
        QTest::newRow("both empty") << QByteArray() << QByteArray() << 1 << 0
                                    << QByteArray("en") << QByteArray("0");
        QTest::newRow("unreadable") << QByteArray("dir") << QByteArray("dir") << 1 << 0
                                    << QByteArray("en") << QByteArray("0");
    }

    void stateFilesAreReadAndWrittenOnClose()
    {
        QFETCH(QByteArray, lang);
        QFETCH(QByteArray, settings);
        QFETCH(int, language);
        QFETCH(int, showPreinstalled);
        QFETCH(QByteArray, langWritten);
        QFETCH(QByteArray, settingsWritten);
        makeFolders();
        const QString user = folders->userData();
        // The current version is written first so that no refresh runs before the state files are
        // read.
        folders->writeFile(user + "/version.txt", Version);
        const QPair<QString, QByteArray> files[] = {{user + "/lang.dat", lang},
                                                    {user + "/settings.dat", settings}};
        // Each state file is either a folder in its place, left out, or written with the row's
        // bytes.
        for (const auto &file : files) {
            if (file.second == "dir")
                QVERIFY(QDir().mkpath(file.first));
            else if (file.second != "missing")
                folders->writeFile(file.first, file.second);
        }

        startWindow();
        QCOMPARE(w->currentLanguage(), language);
        QCOMPARE(w->showPreinstalled, showPreinstalled);
        // A folder named lang.dat cannot be replaced by a file, so nothing written at close is
        // checked in that row.
        if (lang == "dir")
            return;   // nothing can replace a folder

        // The editing list is empty, so close asks nothing and must succeed; the empty message
        // list confirms no question came.
        QVERIFY(w->close());
        QVERIFY(answerer->texts.isEmpty());
        QCOMPARE(TestFolders::readFile(user + "/lang.dat"), langWritten);
        QCOMPARE(TestFolders::readFile(user + "/settings.dat"), settingsWritten);
    }

    // The overview's header shows the first program in the language of
    // lang.dat from the first paint, before any click: its localized name
    // and its material through that language's translation.
    void headerInTheChosenLanguageFromTheStart_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("material");   // the standard set's first material, translated
        QTest::newRow("de") << QByteArray("de") << 0 << QString::fromUtf8("Metall");
        QTest::newRow("en") << QByteArray("en") << 1 << QString::fromUtf8("Metal");
        QTest::newRow("fr") << QByteArray("fr") << 2 << QString();
        QTest::newRow("it") << QByteArray("it") << 3 << QString();
        QTest::newRow("es") << QByteArray("es") << 4 << QString();
        QTest::newRow("pt") << QByteArray("pt") << 5 << QString();
        QTest::newRow("zh") << QByteArray("zh") << 6 << QString::fromUtf8("\u91d1\u5c5e");
    }

    // The name label must show the first program's localized name for the language read from
    // lang.dat and the material through the translation, as soon as the window starts.
    void headerInTheChosenLanguageFromTheStart()
    {
        QFETCH(QByteArray, lang);
        QFETCH(int, language);
        QFETCH(QString, material);
        makeFolders();
        folders->writeFile(folders->userData() + "/version.txt", Version);
        folders->writeFile(folders->userData() + "/lang.dat", lang);
        Program first;
        // The first program is read from the built data, not from the per-user copy, to compute
        // the expected labels independently of the window.
        QVERIFY(readProgramFile(builtDataDir() + "/programs/" + shippedStandardSet() + "/pro_001.xml", first));

        startWindow();
        QCOMPARE(w->currentLanguage(), language);
        const std::string name = displayName(first, language);
        QCOMPARE(w->programNameLabel->text(), T47progs::tr(name.c_str()));
        QCOMPARE(w->materialLabel->text(), T47progs::tr(valueAt(first, progkey::MatName).c_str()));
        QCOMPARE(w->programNumberLabel->text(), QStringLiteral("1"));
        // An empty material skips the literal check, so for those languages only the translated
        // form above is compared.
        if (!material.isEmpty())
            QCOMPARE(w->materialLabel->text(), material);
        // In every language but English the shown name must differ from the default name, which
        // proves the localized name is used.
        if (language != 1)   // the localized name, not the English default name
            QVERIFY(w->programNameLabel->text() != QString::fromStdString(valueAt(first, progkey::DefaultName)));
    }

    void closingWritesTheCurrentState()
    {
        openWindow();
        // Index 4 of the language actions is written as "es", and showPreinstalled 0 as "0".
        w->languageActions[4]->setChecked(true);
        w->showPreinstalled = 0;
        QVERIFY(w->close());
        QCOMPARE(TestFolders::readFile(folders->userData() + "/lang.dat"), QByteArray("es"));
        QCOMPARE(TestFolders::readFile(folders->userData() + "/settings.dat"), QByteArray("0"));
    }

    void closingWithProgramsAsksToSave_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        // The queued answer 1 means Cancel and lets the window close; 0 means OK, which keeps the
        // window open and shows the Save window.
        QTest::newRow("Cancel closes without saving") << 1 << true;
        QTest::newRow("OK keeps the window for the Save window") << 0 << false;
    }

    void closingWithProgramsAsksToSave()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        makeFolders();
        folders->writeFile(folders->userData() + "/version.txt", Version);
        folders->writeFile(folders->userData() + "/lang.dat", "en");
        startWindow();
        // One program in the editing list is enough to make close ask whether to save.
        w->editPrograms[0] = namedProgram("Kept");
        w->editCount = 1;

        // The answer is queued before close() because the question is asked inside close().
        answerer->queue(answer);
        QCOMPARE(w->close(), closes);

        QCOMPARE(answerer->texts, QStringList{"Save programs selection?"});
        QCOMPARE(w->isVisible(), !closes);
        // quitAfterSave is 1 only when the window stays open for the Save window; the editing list
        // keeps its program either way.
        QCOMPARE(w->quitAfterSave, closes ? 0 : 1);
        QCOMPARE(w->editCount, 1);
        // The state files are written before the question, whatever the answer.
        QCOMPARE(TestFolders::readFile(folders->userData() + "/lang.dat"), QByteArray("en"));
        // No settings.dat existed, so the default 1 is written; lang.dat repeats the "en" read at
        // start.
        QCOMPARE(TestFolders::readFile(folders->userData() + "/settings.dat"), QByteArray("1"));
        // A Save window shown by the OK answer is deleted here so that it does not outlive this
        // test's main window.
        if (w->saveWindow) {
            QVERIFY(!closes && w->saveWindow->isVisible());
            delete w->saveWindow;
            w->saveWindow = nullptr;
        }
    }
};

// QTEST_MAIN supplies main(), which runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
