// The library of program sets: the Load, Save and Delete windows driven as a
// user drives them, the name checks, overwriting, a save that fails, and the
// close prompt that saves and then quits.
#include "testsupport.h"

#include "programs/programfile.h"
#include "transfer/setfolders.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

const QString Forbidden = QStringLiteral("\\ / + ~ . , ; : * ? \" $ & ( ) { } ");

struct Library : WindowFixture
{
    Library()
    {
        w->languageActions[1]->trigger();   // English texts in the messages
    }
    QString sets() const { return folders.userData() + QStringLiteral("/programs"); }
    QString set(const QString &name) const { return sets() + QLatin1Char('/') + name; }
    void editList(int count, const std::string &prefix = "P")
    {
        std::vector<Program> programs;
        for (int i = 0; i < count; ++i)
            programs.push_back(namedProgram(prefix + std::to_string(i + 1)));
        setEditList(*w, programs, 0);
    }
    void click(QWidget *window, const char *button)
    {
        QTest::mouseClick(qstrcmp(button, "ok") == 0 ? findOkButton(window) : findCancelButton(window),
                          Qt::LeftButton);
    }
    // Opens the Save window, types the name (what is no ASCII through an
    // input method, as Chinese is typed) and presses OK.
    void save(const QString &name)
    {
        w->saveAction->trigger();
        for (const QChar c : name) {
            if (c.unicode() < 0x80) {
                QTest::keyClicks(w->setNameEdit, QString(c));
            } else {
                QInputMethodEvent typed;
                typed.setCommitString(QString(c));
                QCoreApplication::sendEvent(w->setNameEdit, &typed);
            }
        }
        click(w->saveWindow, "ok");
    }
    QStringList listed(QTableWidget *table) const
    {
        QStringList names;
        for (int row = 0; row < table->rowCount(); ++row)
            names.append(table->item(row, 0)->text());
        return names;
    }
};

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList programFiles(int count)
{
    QStringList names;
    for (int k = 1; k <= count; ++k)
        names.append(programFileName(k));
    return names;
}

QStringList subFoldersIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Everything beside the sets, hidden entries included.
QStringList libraryEntries(const QString &library)
{
    return QDir(library).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Marks a file or folder unchangeable (it can be neither removed nor moved,
// not even by root) or changeable again; false when the user or the file
// system cannot.
bool setUnchangeable(const QString &path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// Makes everything below `root` changeable again when it goes, wherever a
// test moved it, so that the temporary folders can be removed.
struct ChangeableAtEnd
{
    QString root;
    ~ChangeableAtEnd()
    {
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!it.fileInfo().isSymLink())
                setUnchangeable(path, false);
        }
    }
};

// Runs `act` inside the application's event loop; true when the program asked
// the application to quit, false when the loop was still running `ms` after
// the action returned.
bool quitsDuring(const std::function<void()> &act, int ms)
{
    // The watchdog starts only once the action has returned: the action runs
    // nested modal loops (message boxes), which an early exit would end.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    QTimer::singleShot(0, qApp, [&] {
        act();
        watchdog.start(ms);
    });
    return QCoreApplication::exec() == 0;
}

} // namespace

class TestSets : public QObject
{
    Q_OBJECT

private slots:
    void nameChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");   // empty: saved
        QTest::newRow("underscore first, even with a forbidden character")
            << "_a&b" << "_ not allowed as first character of name";
        const QString listed = Forbidden + QStringLiteral("not allowed in filename!");
        QTest::newRow("ampersand") << "a&b" << listed;
        QTest::newRow("full stop") << "a.b" << listed;
        QTest::newRow("slash") << "a/b" << listed;
        QTest::newRow("closing brace") << "ab}" << listed;
        QTest::newRow("empty") << "" << "No valid name entered!";
        QTest::newRow("blank") << "my set" << "";
        QTest::newRow("hyphen") << "a-b" << "";
        QTest::newRow("section sign") << QString::fromUtf8("\u00a7 12") << "";
    }

    void nameChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QCOMPARE(Forbidden.size(), 34);
        Library lib;
        lib.editList(2);
        lib.save(name);
        QCOMPARE(lib.answerer->texts, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(lib.w->saveWindow->isVisible(), !message.isEmpty());
        // An open window keeps the main window disabled beneath it.
        QCOMPARE(lib.w->centralPanel->isEnabled(), message.isEmpty());
        if (message.isEmpty())
            QCOMPARE(filesIn(lib.set(name)), programFiles(2));
        QCOMPARE(listSetNames(lib.sets(), false), message.isEmpty() ? QStringList{name} : QStringList());
    }

    // Every name the file system takes as a folder name (255 bytes) saves,
    // new and over a set of that name: the save's work places beside the
    // sets have short names of their own.
    void longSetNamesSaveAndSaveOver_data()
    {
        QTest::addColumn<QString>("name");
        const QString kiln = QString::fromUtf8("\u7a91");   // three bytes in UTF-8
        QTest::newRow("80 Chinese characters, 240 bytes") << kiln.repeated(80);
        QTest::newRow("85 Chinese characters, 255 bytes") << kiln.repeated(85);
        QTest::newRow("255 letters") << QString(255, QLatin1Char('k'));
        QTest::newRow("239 bytes") << QString(239, QLatin1Char('k'));
    }

    void longSetNamesSaveAndSaveOver()
    {
        QFETCH(QString, name);
        Library lib;
        lib.editList(2, "First");
        lib.save(name);
        QCOMPARE(lib.answerer->texts, QStringList());
        QVERIFY(!lib.w->saveWindow->isVisible());
        QCOMPARE(filesIn(lib.set(name)), programFiles(2));

        lib.editList(3, "Second");
        lib.save(name);
        QCOMPARE(lib.answerer->texts, QStringList{"Overwrite existing program?"});
        QVERIFY(!lib.w->saveWindow->isVisible());
        QCOMPARE(filesIn(lib.set(name)), programFiles(3));
        Program first;
        QVERIFY(readProgramFile(lib.set(name) + "/pro_001.xml", first));
        QCOMPARE(valueAt(first, progkey::DefaultName), std::string("Second1"));
        QCOMPARE(libraryEntries(lib.sets()), (QStringList{"_QUMA_Press", "__QUMA_Standard_2026", name}));
    }

    void saveLoadDeleteRoundTrip()
    {
        Library lib;
        lib.editList(3, "Round");
        lib.save(QStringLiteral("Mine"));
        QVERIFY(!lib.w->saveWindow->isVisible());
        QVERIFY(lib.w->centralPanel->isEnabled());

        // Load: the Save window never lists "_" sets, the Load window does
        // while its box is on.
        lib.w->loadAction->trigger();
        QCOMPARE(lib.listed(lib.w->loadSetTable),
                 (QStringList{"__QUMA_Standard_2026", "_QUMA_Press", "Mine"}));
        doubleClickCell(lib.w->loadSetTable, 2);
        QVERIFY(!lib.w->loadWindow->isVisible());
        QVERIFY(lib.w->centralPanel->isEnabled());
        QCOMPARE(lib.w->loadedCount, 3);
        QCOMPARE(valueAt(lib.w->loadedPrograms[2], progkey::DefaultName), std::string("Round3"));
        QCOMPARE(lib.w->activeTable, 1);
        QCOMPARE(selectedRows(lib.w->loadedTable), QList<int>{0});
        QCOMPARE(lib.w->sourceLabel->text(), QStringLiteral("Mine"));

        // Delete: a "_" set is refused, a user set goes without a question.
        lib.w->deleteAction->trigger();
        QTableWidget *list = lib.w->deleteSetTable;
        QCOMPARE(lib.listed(list), QStringList{"Mine"});
        list->insertRow(0);
        list->setItem(0, 0, new QTableWidgetItem(QStringLiteral("_QUMA_Press")));
        const QByteArray out = captureStdout([&] { doubleClickCell(list, 0); });
        QCOMPARE(lib.answerer->texts, QStringList{"Can not delete QUMA programs"});
        QVERIFY(out.contains("delete folder: " + lib.set("_QUMA_Press").toUtf8() + " \n"));
        QVERIFY(QFileInfo::exists(lib.set("_QUMA_Press") + "/pro_001.xml"));
        QVERIFY(selectedRows(list).isEmpty());

        clickCell(list, 1);
        lib.click(lib.w->deleteWindow, "ok");
        QVERIFY(!QFileInfo::exists(lib.set("Mine")));
        QCOMPARE(lib.listed(lib.w->deleteSetTable), QStringList());
        QVERIFY(lib.w->deleteWindow->isVisible());
        QCOMPARE(lib.answerer->texts.size(), 1);
        lib.click(lib.w->deleteWindow, "cancel");
        QVERIFY(!lib.w->deleteWindow->isVisible());
        QVERIFY(lib.w->centralPanel->isEnabled());
    }

    void okWithoutSelection_data()
    {
        QTest::addColumn<int>("window");   // 0 Load, 2 Delete
        QTest::newRow("Load") << 0;
        QTest::newRow("Delete") << 2;
    }

    void okWithoutSelection()
    {
        QFETCH(int, window);
        Library lib;
        lib.editList(1);
        lib.save(QStringLiteral("Some"));
        (window == 0 ? lib.w->loadAction : lib.w->deleteAction)->trigger();
        QWidget *open = window == 0 ? lib.w->loadWindow : lib.w->deleteWindow;
        lib.click(open, "ok");
        QCOMPARE(lib.answerer->texts, QStringList{"No program selected!"});
        QVERIFY(open->isVisible());
        QVERIFY(!lib.w->centralPanel->isEnabled());
        QVERIFY(QFileInfo::exists(lib.set("Some")));
    }

    void preinstalledBoxIsKept()
    {
        TestFolders folders;
        // A per-user folder set up by this version, without preinstalled sets.
        writeTestFile(folders.userData() + "/version.txt", "v1.0.8\r\n");
        {
            auto w = openMainWindow();
            QDir().mkpath(w->programSetsDir.absolutePath() + "/_Factory");
            QDir().mkpath(w->programSetsDir.absolutePath() + "/own");
            w->loadAction->trigger();
            auto *box = w->loadWindow->findChild<QCheckBox *>();
            QVERIFY(box->isChecked());
            QCOMPARE(w->loadSetTable->rowCount(), 2);
            box->click();
            QCOMPARE(w->showPreinstalled, 0);
            QCOMPARE(w->loadSetTable->rowCount(), 1);
            QCOMPARE(w->loadSetTable->item(0, 0)->text(), QStringLiteral("own"));
            w->loadWindowCancel();
            QVERIFY(w->close());
        }
        QCOMPARE(TestFolders::readFile(folders.userData() + "/settings.dat"), QByteArray("0"));
        auto w = openMainWindow();
        w->loadAction->trigger();
        QVERIFY(!w->loadWindow->findChild<QCheckBox *>()->isChecked());
        QCOMPARE(w->loadSetTable->rowCount(), 1);
        w->loadWindow->findChild<QCheckBox *>()->click();
        QCOMPARE(w->loadSetTable->rowCount(), 2);
        QCOMPARE(w->loadSetTable->item(0, 0)->text(), QStringLiteral("_Factory"));
    }

    void overwriteTwelveByFive()
    {
        Library lib;
        lib.editList(12, "Old");
        lib.save(QStringLiteral("Big"));
        QCOMPARE(filesIn(lib.set("Big")), programFiles(12));

        lib.editList(5, "New");
        lib.w->saveAction->trigger();
        clickCell(lib.w->saveSetTable, 0);
        QCOMPARE(lib.w->setNameEdit->text(), QStringLiteral("Big"));
        lib.answerer->queue(1);   // Cancel leaves the old set and the window
        lib.click(lib.w->saveWindow, "ok");
        QCOMPARE(lib.answerer->texts, QStringList{"Overwrite existing program?"});
        QVERIFY(lib.w->saveWindow->isVisible());
        QVERIFY(!lib.w->centralPanel->isEnabled());
        QCOMPARE(filesIn(lib.set("Big")), programFiles(12));

        lib.click(lib.w->saveWindow, "ok");
        QCOMPARE(lib.answerer->texts.size(), 2);
        QVERIFY(!lib.w->saveWindow->isVisible());
        QCOMPARE(filesIn(lib.set("Big")), programFiles(5));
        Program first;
        QVERIFY(readProgramFile(lib.set("Big") + "/pro_001.xml", first));
        QCOMPARE(valueAt(first, progkey::DefaultName), std::string("New1"));
        // Nothing is left beside the sets.
        QCOMPARE(QDir(lib.sets()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{"Big", "_QUMA_Press", "__QUMA_Standard_2026"}));
    }

    void replacingASetFolder_data()
    {
        QTest::addColumn<QString>("old");   // "none", "set" or "file"
        QTest::addColumn<int>("result");
        QTest::newRow("new set") << "none" << int(SetReplace::Replaced);
        QTest::newRow("old set replaced") << "set" << int(SetReplace::Replaced);
        QTest::newRow("a file in the way") << "file" << int(SetReplace::TargetBlocked);
        QTest::newRow("a link to a folder elsewhere") << "link" << int(SetReplace::Replaced);
    }

    void replacingASetFolder()
    {
        QFETCH(QString, old);
        QFETCH(int, result);
        QTemporaryDir dir;
        const QString library = dir.path() + "/programs";
        const QString target = library + "/Set";
        if (old == "set")
            QVERIFY(QDir().mkpath(target) && QFile(target + "/pro_009.xml").open(QIODevice::WriteOnly));
        const SetStaging created = createSetStagingFolder(library, QStringLiteral("Set"));
        const QString &staging = created.path;
        QVERIFY(!staging.isEmpty());
        QVERIFY(QFileInfo(staging).fileName().startsWith('.'));
        if (old == "file")
            QVERIFY(QFile(target).open(QIODevice::WriteOnly));
        const QString elsewhere = dir.path() + "/elsewhere";
        if (old == "link") {
            QVERIFY(QDir().mkpath(elsewhere) && QFile(elsewhere + "/keep.xml").open(QIODevice::WriteOnly));
            QVERIFY(QFile::link(elsewhere, target));
        }
        QVERIFY(QFile(staging + "/pro_001.xml").open(QIODevice::WriteOnly));

        QCOMPARE(int(replaceSetFolder(created, target)), result);
        const QStringList left = QDir(library).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(left, QStringList{"Set"});
        if (old == "link")   // the folder it pointed to is left alone
            QCOMPARE(filesIn(elsewhere), QStringList{"keep.xml"});
        if (old == "file")
            QVERIFY(QFileInfo(target).isFile());
        else
            QCOMPARE(filesIn(target), QStringList{"pro_001.xml"});
    }

    // What saves stopped part-way left beside the sets is finished or undone
    // by the next clean-up, each state as a stop at that moment leaves it;
    // a save still running (its mark locked) is left alone until its lock
    // goes, and nothing beside the sets that no save of the program marked
    // is touched, whatever its name.
    void interruptedSavesAreCleared()
    {
        QTemporaryDir dir;
        const QString library = dir.path() + "/programs";
        const QString elsewhere = dir.path() + "/elsewhere";
        writeTestFile(elsewhere + "/pro_001.xml", "linked");
        const auto stopped = [&](const QString &set) {
            SetStaging save = createSetStagingFolder(library, set);
            [&] { QVERIFY(!save.path.isEmpty()); }();
            save.lock = FileLock();
            return save;
        };
        const auto move = [](const QString &from, const QString &to) {
            QVERIFY2(QFile::rename(from, to), qPrintable(from));
        };
        // Stopped while the user's entries moved into the new set: the old
        // set stays, and they go back.
        writeTestFile(library + "/Moving/pro_001.xml", "old");
        writeTestFile(library + "/Moving/photos/kiln.jpg", "mine");
        const SetStaging moving = stopped("Moving");
        writeTestFile(moving.path + "/pro_001.xml", "new");
        writeTestFile(moving.path + "/.pro_002.xml.x1.tmp", "new, half written");
        writeTestFile(moving.path + "/notes.txt", "mine");
        move(library + "/Moving/photos", moving.path + "/photos");
        // Stopped after the folders were exchanged: the new set stays.
        writeTestFile(library + "/Exchanged/pro_001.xml", "new");
        writeTestFile(library + "/Exchanged/notes.txt", "mine");
        const SetStaging exchanged = stopped("Exchanged");
        writeTestFile(exchanged.path + "/pro_001.xml", "old");
        // Stopped with the old folder set aside, before the new one took its
        // place: the old set comes back, with the user's entries.
        const SetStaging aside = stopped("Aside");
        writeTestFile(aside.aside + "/pro_001.xml", "old");
        writeTestFile(aside.path + "/pro_001.xml", "new");
        writeTestFile(aside.path + "/notes.txt", "mine");
        // Stopped after the new folder took the place of the one set aside.
        writeTestFile(library + "/Placed/pro_001.xml", "new");
        const SetStaging placed = stopped("Placed");
        QVERIFY(QDir().rmdir(placed.path));
        writeTestFile(placed.aside + "/pro_001.xml", "old");
        // A linked set: set aside and not yet replaced, the link comes back;
        // replaced by an exchange, the old link goes.
        const SetStaging linkAside = stopped("LinkAside");
        QVERIFY(QFile::link(elsewhere, linkAside.aside));
        const SetStaging linkExchanged = stopped("LinkExchanged");
        QVERIFY(QDir().rmdir(linkExchanged.path));
        QVERIFY(QFile::link(elsewhere, linkExchanged.path));
        writeTestFile(library + "/LinkExchanged/pro_001.xml", "new");
        // A mark whose save stopped before it made its folder.
        const SetStaging early = stopped("Early");
        QVERIFY(QDir().rmdir(early.path));
        // A save running.
        SetStaging running = createSetStagingFolder(library, QStringLiteral("Moving"));
        QVERIFY(!running.path.isEmpty());
        writeTestFile(running.path + "/pro_001.xml", "being saved");
        // The user's own, named like the program's work folders.
        const QMap<QString, QByteArray> users{
            {".t47save-x.Something/pro_001.xml", "mine"},
            {".t47save-x.Something/pro_002.xml", "mine"},
            {".t47save-x.Something/notes.txt", "mine"},
            {".t47save-x.Something/photos/kiln.jpg", "mine"},
            {".t47save-backup.Other/pro_001.xml", "mine"},
            {".t47save-0badc0de/pro_001.xml", "mine"},
            {".t47save-0badc0de.mark", "not a mark of the program"},
            {".t47save-0badc0df.old/pro_001.xml", "mine"},
            {".t47save-0badc0df.mark", "t47 save\n"},
        };
        for (auto it = users.cbegin(); it != users.cend(); ++it)
            writeTestFile(library + "/" + it.key(), it.value());

        for (int round = 0; round < 2; ++round) {
            clearInterruptedSaves(library);
            QCOMPARE(filesIn(library + "/Moving"), (QStringList{"notes.txt", "pro_001.xml"}));
            QCOMPARE(TestFolders::readFile(library + "/Moving/pro_001.xml"), QByteArray("old"));
            QCOMPARE(TestFolders::readFile(library + "/Moving/photos/kiln.jpg"), QByteArray("mine"));
            QCOMPARE(filesIn(library + "/Exchanged"), (QStringList{"notes.txt", "pro_001.xml"}));
            QCOMPARE(TestFolders::readFile(library + "/Exchanged/pro_001.xml"), QByteArray("new"));
            QCOMPARE(filesIn(library + "/Aside"), (QStringList{"notes.txt", "pro_001.xml"}));
            QCOMPARE(TestFolders::readFile(library + "/Aside/pro_001.xml"), QByteArray("old"));
            QCOMPARE(TestFolders::readFile(library + "/Placed/pro_001.xml"), QByteArray("new"));
            QVERIFY(QFileInfo(library + "/LinkAside").isSymLink());
            QVERIFY(!QFileInfo(library + "/LinkExchanged").isSymLink());
            QCOMPARE(TestFolders::readFile(library + "/LinkExchanged/pro_001.xml"), QByteArray("new"));
            QCOMPARE(filesIn(elsewhere), QStringList{"pro_001.xml"});
            for (auto it = users.cbegin(); it != users.cend(); ++it)
                QCOMPARE(TestFolders::readFile(library + "/" + it.key()), it.value());
            QStringList expected{".t47save-0badc0de",
                                 ".t47save-0badc0de.mark",
                                 ".t47save-0badc0df.mark",
                                 ".t47save-0badc0df.old",
                                 ".t47save-backup.Other",
                                 ".t47save-x.Something",
                                 "Aside",
                                 "Exchanged",
                                 "LinkAside",
                                 "LinkExchanged",
                                 "Moving",
                                 "Placed"};
            if (round == 0) {
                QCOMPARE(TestFolders::readFile(running.path + "/pro_001.xml"), QByteArray("being saved"));
                expected << QFileInfo(running.path).fileName() << QFileInfo(running.mark).fileName();
                expected.sort();
            }
            QCOMPARE(libraryEntries(library), expected);
            running.lock = FileLock();   // the running save stops here
        }
    }

    // Entries of the user's beside the sets that are named like a save's
    // work places stay as they are, through starts and saves.
    void usersEntriesNamedLikeASavesStay()
    {
        Library lib;
        const QMap<QString, QByteArray> users{
            {".t47save-x.Something/pro_001.xml", "mine"},
            {".t47save-x.Something/pro_002.xml", "mine"},
            {".t47save-x.Something/pro_003.xml", "mine"},
            {".t47save-x.Something/notes.txt", "mine"},
            {".t47save-x.Something/photos/kiln.jpg", "mine"},
            {".t47save-backup.Other/pro_001.xml", "mine"},
            {".t47save-12345678/pro_001.xml", "mine"},
            {".t47old-x.Something/pro_001.xml", "mine"},
        };
        for (auto it = users.cbegin(); it != users.cend(); ++it)
            writeTestFile(lib.set(it.key()), it.value());
        QByteArray out;
        for (int start = 0; start < 2; ++start) {
            lib.w.reset();
            out += captureStdout([&] { lib.w = openMainWindow(); });
        }
        lib.w->languageActions[1]->trigger();
        lib.editList(1);
        out += captureStdout([&] { lib.save(QStringLiteral("Something")); });
        QVERIFY(lib.answerer->texts.isEmpty());
        QCOMPARE(filesIn(lib.set("Something")), programFiles(1));
        for (auto it = users.cbegin(); it != users.cend(); ++it)
            QCOMPARE(TestFolders::readFile(lib.set(it.key())), it.value());
        QVERIFY2(!out.contains("Could not clear"), out.constData());
    }

    void removingASetFolder_data()
    {
        QTest::addColumn<QString>("kind");   // "files", "sub-folder" or "link"
        QTest::addColumn<bool>("removed");
        QTest::newRow("files only") << "files" << true;
        QTest::newRow("a sub-folder of the user's") << "sub-folder" << false;
        QTest::newRow("a link to a folder elsewhere") << "link" << true;
    }

    void removingASetFolder()
    {
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString set = dir.path() + "/programs/Set";
        const QString elsewhere = dir.path() + "/elsewhere";
        writeTestFile(elsewhere + "/pro_001.xml", "kept");
        writeTestFile(elsewhere + "/.hidden", "kept");
        if (kind == "link") {
            QVERIFY(QDir().mkpath(dir.path() + "/programs"));
            QVERIFY(QFile::link(elsewhere, set));
        } else {
            writeTestFile(set + "/pro_001.xml", "old");
            writeTestFile(set + "/.hidden", "old");
            if (kind == "sub-folder")
                writeTestFile(set + "/photos/kiln.jpg", "mine");
        }
        QStringList failed;
        QCOMPARE(removeSetFolder(set, [&](const QString &path) { failed << path; }), removed);
        QVERIFY(failed.isEmpty());
        QCOMPARE(QFileInfo(set).isSymLink(), false);
        QCOMPARE(QFileInfo::exists(set), !removed);
        if (kind == "sub-folder") {
            QCOMPARE(filesIn(set), QStringList());
            QCOMPARE(TestFolders::readFile(set + "/photos/kiln.jpg"), QByteArray("mine"));
        }
        QCOMPARE(filesIn(elsewhere), (QStringList{".hidden", "pro_001.xml"}));
    }

    // A set whose folder is a link to a folder elsewhere: Delete removes the
    // link, touches nothing in the folder it points to, and lists the set no
    // more.
    void deletingALinkedSet_data()
    {
        QTest::addColumn<bool>("withOk");
        QTest::newRow("double click") << false;
        QTest::newRow("click and OK") << true;
    }

    void deletingALinkedSet()
    {
        QFETCH(bool, withOk);
        Library lib;
        QTemporaryDir elsewhere;
        writeTestFile(elsewhere.path() + "/pro_001.xml", programFileBytes(namedProgram("Elsewhere")));
        writeTestFile(elsewhere.path() + "/notes.txt", "mine");
        QVERIFY(QFile::link(elsewhere.path(), lib.set("Linked")));
        lib.editList(1);
        lib.save(QStringLiteral("Own"));

        lib.w->deleteAction->trigger();
        QTableWidget *list = lib.w->deleteSetTable;
        QCOMPARE(lib.listed(list), (QStringList{"Linked", "Own"}));
        const QByteArray out = captureStdout([&] {
            if (withOk) {
                clickCell(list, 0);
                lib.click(lib.w->deleteWindow, "ok");
            } else {
                doubleClickCell(list, 0);
            }
        });
        QCOMPARE(out, "delete folder: " + lib.set("Linked").toUtf8() + " \n");
        QVERIFY(!QFileInfo(lib.set("Linked")).isSymLink());
        QCOMPARE(filesIn(elsewhere.path()), (QStringList{"notes.txt", "pro_001.xml"}));
        QCOMPARE(lib.listed(list), QStringList{"Own"});
        QVERIFY(selectedRows(list).isEmpty());
        QVERIFY(lib.answerer->texts.isEmpty());
        QVERIFY(lib.w->deleteWindow->isVisible());
        QCOMPARE(filesIn(lib.set("Own")), programFiles(1));
    }

    // Save over a set that holds more than program files: only the old
    // program files go, the new set takes their place, and everything else of
    // the user's stays in the set folder; nothing is deleted without a word.
    // The folder that cannot go as a set's removal would (a sub-folder, an
    // old program file that stays) is reported, files of the user's alone
    // are not. An old program file that cannot be removed stays with the
    // rest of the old set in its hidden folder beside the sets, and is
    // reported.
    void overwritingASetKeepsWhatIsNotItsPrograms_data()
    {
        QTest::addColumn<bool>("folders");   // sub-folders besides the user's files
        QTest::addColumn<QString>("locked");   // what is made unchangeable, if anything
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("files");   // in the set folder afterwards
        const QString question = QStringLiteral("Overwrite existing program?");
        const QString fileKept = QStringLiteral("file could not be deleted!");
        const QString folderKept = QStringLiteral("could not delete folder!");
        const QStringList others{".directory", ".notes", "notes.txt"};
        QTest::newRow("only hidden and other files")
            << false << "" << QStringList{question} << others + programFiles(2);
        QTest::newRow("hidden and other files, sub-folders")
            << true << "" << QStringList{question, folderKept} << others + programFiles(2);
        QTest::newRow("a sub-folder that cannot be changed")
            << true << "photos" << QStringList{question, folderKept} << others + programFiles(2);
        QTest::newRow("an old program file that cannot be removed")
            << true << "pro_004.xml" << QStringList{question, fileKept, folderKept} << others + programFiles(2);
        QTest::newRow("an old program file that cannot be removed, no sub-folders")
            << false << "pro_004.xml" << QStringList{question, fileKept, folderKept} << others + programFiles(2);
        QTest::newRow("an old program file in the place of a new one")
            << true << "pro_002.xml" << QStringList{question, fileKept, folderKept} << others + programFiles(2);
    }

    void overwritingASetKeepsWhatIsNotItsPrograms()
    {
        QFETCH(bool, folders);
        QFETCH(QString, locked);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, files);
        Library lib;
        const ChangeableAtEnd changeable{lib.sets()};
        lib.editList(4, "Old");
        lib.save(QStringLiteral("Kiln"));
        const QString set = lib.set("Kiln");
        writeTestFile(set + "/notes.txt", "my notes");
        writeTestFile(set + "/.notes", "my hidden notes");
        writeTestFile(set + "/.directory", "[Dolphin]\n");
        if (folders) {
            writeTestFile(set + "/archive/2025/pro_001.xml", "kept");
            writeTestFile(set + "/photos/kiln.jpg", "kept");
            writeTestFile(set + "/.settings/view", "kept");
        }
        const QByteArray oldLocked = TestFolders::readFile(set + "/" + locked);
        if (!locked.isEmpty() && !setUnchangeable(set + "/" + locked, true))
            QSKIP("files cannot be made unchangeable here (needs root and a file system that can)");

        lib.editList(2, "New");
        lib.save(QStringLiteral("Kiln"));
        QCOMPARE(lib.answerer->texts, messages);
        QVERIFY(!lib.w->saveWindow->isVisible());
        QVERIFY(lib.w->centralPanel->isEnabled());
        // What is the user's stays in the set, as it was.
        QCOMPARE(filesIn(set), files);
        QCOMPARE(subFoldersIn(set), folders ? (QStringList{".settings", "archive", "photos"}) : QStringList());
        QCOMPARE(TestFolders::readFile(set + "/notes.txt"), QByteArray("my notes"));
        QCOMPARE(TestFolders::readFile(set + "/.notes"), QByteArray("my hidden notes"));
        QCOMPARE(TestFolders::readFile(set + "/.directory"), QByteArray("[Dolphin]\n"));
        if (folders) {
            QCOMPARE(TestFolders::readFile(set + "/archive/2025/pro_001.xml"), QByteArray("kept"));
            QCOMPARE(TestFolders::readFile(set + "/photos/kiln.jpg"), QByteArray("kept"));
            QCOMPARE(TestFolders::readFile(set + "/.settings/view"), QByteArray("kept"));
        }
        Program first;
        QVERIFY(readProgramFile(set + "/pro_001.xml", first));
        QCOMPARE(valueAt(first, progkey::DefaultName), std::string("New1"));
        QStringList library = libraryEntries(lib.sets());
        if (locked.startsWith("pro_")) {
            // The old program file that stays, beside the sets and nowhere
            // else, with the mark by which the clean-up knows its folder.
            const QString aside = library.takeFirst();
            QVERIFY2(QRegularExpression("^\\.t47save-[0-9a-f]{8}$").match(aside).hasMatch(), qPrintable(aside));
            QCOMPARE(library.takeFirst(), aside + ".mark");
            QCOMPARE(filesIn(lib.sets() + "/" + aside), QStringList{locked});
            QCOMPARE(TestFolders::readFile(lib.sets() + "/" + aside + "/" + locked), oldLocked);
        }
        QCOMPARE(library, (QStringList{"Kiln", "_QUMA_Press", "__QUMA_Standard_2026"}));
    }

    void closePrompt_data()
    {
        QTest::addColumn<int>("programs");
        QTest::addColumn<QString>("step");   // "save:<name>", "cancel" or ""
        QTest::addColumn<bool>("quits");
        QTest::addColumn<QStringList>("messages");
        const QString prompt = QStringLiteral("Save programs selection?");
        QTest::newRow("OK, then a saved set quits")
            << 2 << "save:Closing" << true << QStringList{prompt};
        QTest::newRow("OK, then Cancel quits without saving")
            << 2 << "cancel" << true << QStringList{prompt};
        QTest::newRow("OK, then a refused name keeps the Save window")
            << 2 << "save:_x" << false
            << QStringList{prompt, "_ not allowed as first character of name"};
    }

    void closePrompt()
    {
        QFETCH(int, programs);
        QFETCH(QString, step);
        QFETCH(bool, quits);
        QFETCH(QStringList, messages);
        Library lib;
        lib.editList(programs);
        const bool quit = quitsDuring([&] {
            QVERIFY(!lib.w->close());
            QCOMPARE(lib.w->quitAfterSave, 1);
            QVERIFY(lib.w->saveWindow->isVisible());
            if (step == "cancel") {
                lib.click(lib.w->saveWindow, "cancel");
            } else if (step.startsWith("save:")) {
                QTest::keyClicks(lib.w->setNameEdit, step.mid(5));
                lib.click(lib.w->saveWindow, "ok");
            }
        }, quits ? 5000 : 500);
        QCOMPARE(quit, quits);
        QCOMPARE(lib.answerer->texts, messages);
        QCOMPARE(QFileInfo::exists(lib.set("Closing")), step == "save:Closing");
        QCOMPARE(lib.w->saveWindow->isVisible(), !quits);
    }

    void saveWindowOnEmptyListQuitsUnderThePrompt()
    {
        Library lib;
        lib.w->quitAfterSave = 1;
        QVERIFY(quitsDuring([&] { lib.w->saveAction->trigger(); }, 5000));
        QVERIFY(!lib.w->saveWindow->isVisible());
        lib.w->quitAfterSave = 0;
        lib.w->saveAction->trigger();
        QCOMPARE(lib.answerer->texts, QStringList{"No programs in right table!"});
        QVERIFY(!lib.w->saveWindow->isVisible());
        QVERIFY(lib.w->centralPanel->isEnabled());
    }

    // A library folder or set folder that cannot be written: the old set
    // stays as it was, nothing is hidden beside the sets, the Save window
    // stays open, and the close prompt's save does not quit. Root ignores
    // permissions, so as root the case runs in a child process of an
    // unprivileged user.
    void failedSaveKeepsTheOldSet_data()
    {
        QTest::addColumn<bool>("setFolder");   // else the library folder is read-only
        QTest::newRow("library read-only") << false;
        QTest::newRow("set folder read-only") << true;
    }

    void failedSaveKeepsTheOldSet()
    {
        QFETCH(bool, setFolder);
        if (geteuid() == 0)
            RUN_AS_UNPRIVILEGED_USER();
        Library lib;
        lib.editList(12, "Old");
        lib.save(QStringLiteral("Kept"));
        const QByteArray oldFirst = TestFolders::readFile(lib.set("Kept") + "/pro_001.xml");
        QVERIFY(!oldFirst.isEmpty());

        lib.editList(5, "New");
        lib.w->quitAfterSave = 1;
        const QString readOnly = setFolder ? lib.set("Kept") : lib.sets();
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
        const bool quit = quitsDuring([&] { lib.save(QStringLiteral("Kept")); }, 500);
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!quit);
        QCOMPARE(lib.answerer->texts, (QStringList{"Overwrite existing program?", "Could not access path!"}));
        QVERIFY(lib.w->saveWindow->isVisible());
        QCOMPARE(filesIn(lib.set("Kept")), programFiles(12));
        QCOMPARE(TestFolders::readFile(lib.set("Kept") + "/pro_001.xml"), oldFirst);
        QCOMPARE(libraryEntries(lib.sets()), (QStringList{"Kept", "_QUMA_Press", "__QUMA_Standard_2026"}));
    }
};

QTEST_MAIN(TestSets)
#include "tst_sets.moc"
