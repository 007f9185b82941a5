// The drive windows and the USB stick transfers, driven through the main
// window. Temporary folders stand in for sticks: the drive scan is given a
// lister that offers them as mounted, writable, removable volumes.
#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSysInfo>
#include <QTableWidget>
#include <QTest>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <archive.h>
#include <archive_entry.h>

#include "programs/programfile.h"
#include "testsupport.h"
#include "transfer/archive.h"
#include "transfer/drives.h"
#include "transfer/transferfolders.h"

namespace {

// Names and contents of the files in a folder.
QMap<QString, QByteArray> folderContent(const QString &folder)
{
    QMap<QString, QByteArray> content;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        content.insert(name, TestFolders::readFile(folder + QLatin1Char('/') + name));
    return content;
}

// A small file system mounted over a folder while the object lives (root
// only); mounted() tells whether it could be.
class SmallDisk
{
public:
    SmallDisk(const QString &folder, const QByteArray &options) : path(QFile::encodeName(folder))
    {
        ok = ::mount("t47test", path.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (ok)
            ::umount2(path.constData(), MNT_DETACH);
    }
    bool mounted() const { return ok; }

private:
    QByteArray path;
    bool ok = false;
};

// Members of a tar archive: names and data.
QList<QPair<QString, QByteArray>> tarMembers(const QString &path)
{
    QList<QPair<QString, QByteArray>> members;
    struct archive *reader = archive_read_new();
    archive_read_support_format_tar(reader);
    if (archive_read_open_filename(reader, QFile::encodeName(path).constData(), 10240) == ARCHIVE_OK) {
        struct archive_entry *entry = nullptr;
        while (archive_read_next_header(reader, &entry) == ARCHIVE_OK) {
            QByteArray data;
            char block[4096];
            la_ssize_t got;
            while ((got = archive_read_data(reader, block, sizeof block)) > 0)
                data.append(block, int(got));
            members.append({QString::fromUtf8(archive_entry_pathname(entry)), data});
        }
    }
    archive_read_free(reader);
    return members;
}

// Records the progress bar's value and visibility whenever the event loop runs.
class ProgressRecorder : public QObject
{
public:
    explicit ProgressRecorder(QProgressBar *bar) : bar(bar)
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            const QPair<int, bool> now{this->bar->value(), this->bar->isVisible()};
            if (states.isEmpty() || states.last() != now)
                states.append(now);
        });
        timer.start(0);
    }
    QList<QPair<int, bool>> states;

private:
    QProgressBar *bar;
    QTimer timer;
};

std::vector<Program> threePrograms()
{
    Program gamma = templateCopy();   // localized names left empty
    putValue(gamma, progkey::DefaultName, "Gamma");
    return {namedProgram("Alpha"), gamma, namedProgram("Beta")};
}

} // namespace

// For a test function of file permissions, which root ignores: run as root,
// it runs again as the unprivileged user and takes over that outcome; it is
// skipped where the window cannot start as this user.
#define RUN_WHERE_PERMISSIONS_APPLY()                                                        \
    do {                                                                                     \
        if (geteuid() == 0)                                                                  \
            RUN_AS_UNPRIVILEGED_USER();                                                      \
        if (!QFileInfo(builtDataDir()).isReadable()                                          \
            || !QFileInfo::exists(folders->start() + QStringLiteral("/data/empty.xml")))     \
            QSKIP("the built data cannot be tested as this user");                           \
    } while (false)

class UsbTransferTest : public MainWindowTest
{
    Q_OBJECT

    // The main window in the folders made by init(), in English, the
    // language the texts below are written in.
    void startEnglish()
    {
        startWindow();
        w->languageActions[1]->trigger();
    }

private slots:
    // Fresh folders; each test sets up its stick, then starts the window.
    // The tests answer their message boxes themselves.
    void init() { makeFolders(TestFolders::WithData, false); }
    void cleanup() { closeWindow(); }
    void driveWindows_data();
    void driveWindows();
    void exportEmptyListRefused();
    void exportToStick_data();
    void exportToStick();
    void exportFailures_data();
    void exportFailures();
    void exportToReadOnlyStick();
    void importRoundTrip();
    void importBadArchives_data();
    void importBadArchives();
    void prepare_data();
    void prepare();
    void stickFolderIsALink_data();
    void stickFolderIsALink();
    void stickPulledAfterTheChoice_data();
    void stickPulledAfterTheChoice();
    void workFilesInTheWay_data();
    void workFilesInTheWay();
    void importTooLargeArchive();
    void importCutArchive_data();
    void importCutArchive();
    void importOverLeftoverFolder();
    void stickArchiveIsALink();
    void importOnFullDisk_data();
    void importOnFullDisk();
    void twoTransfersAtOnce();
    void holdTransferLock();
    void emptyLockWithAnOwner_data();
    void emptyLockWithAnOwner();
    void unreadableLock_data();
    void unreadableLock();
    void lockOfAnotherComputer_data();
    void lockOfAnotherComputer();
    void staleLockInReadOnlyDataFolder_data();
    void staleLockInReadOnlyDataFolder();
};

void UsbTransferTest::driveWindows_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("title");
    QTest::newRow("export") << "exportAction" << "expwind" << "Export programs";
    QTest::newRow("import") << "importAction" << "impwind" << "Import programs";
    QTest::newRow("prepare") << "prepareAction" << "prepwind" << "Prepare USB drive";
    QTest::newRow("kelvane") << "importKelvaneAction" << "impkelwind" << "Import Kelvane programs";
}

void UsbTransferTest::driveWindows()
{
    QFETCH(QString, action);
    QFETCH(QString, objectName);
    QFETCH(QString, title);
    FakeStick stick;
    startEnglish();
    setEditList(*w, {namedProgram("Alpha")}, 0);
    QAction *const actions[] = {w->exportAction, w->importAction, w->prepareAction, w->importKelvaneAction};
    const QStringList names{"exportAction", "importAction", "prepareAction", "importKelvaneAction"};
    QWidget *T47progs::*const windows[] = {&T47progs::exportWindow, &T47progs::importWindow,
                                           &T47progs::prepareWindow, &T47progs::kelvaneWindow};
    QTableWidget *T47progs::*const tables[] = {&T47progs::exportDriveTable, &T47progs::importDriveTable,
                                               &T47progs::prepareDriveTable, &T47progs::kelvaneTable};
    const int k = names.indexOf(action);
    w->kelvaneDriveMode = false;
    actions[k]->trigger();

    QWidget *window = (*w).*windows[k];
    QTableWidget *table = (*w).*tables[k];
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->objectName(), objectName);
    QCOMPARE(window->styleSheet(), QStringLiteral("QWidget#") + objectName
                                       + QStringLiteral("{border: 2px solid rgb(128,128,128)}"));
    QCOMPARE(window->size(), QSize(400, 430));
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window->windowModality(), Qt::ApplicationModal);
    QStringList labels;
    for (QLabel *label : window->findChildren<QLabel *>())
        labels << label->text();
    QVERIFY(labels.contains(title));
    QVERIFY(labels.contains(QStringLiteral("Select USB drive:")));
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Drive"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Label"));
    QCOMPARE(table->item(0, 0)->text(), stick.root);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("STICK"));
    QVERIFY(!w->centralPanel->isEnabled());
    if (action == QLatin1String("importKelvaneAction"))
        QVERIFY(w->kelvaneDriveMode);

    QCOMPARE(window->findChildren<QPushButton *>().size(), 2);
    QPushButton *cancel = findCancelButton(window);
    QPushButton *ok = findOkButton(window);
    QVERIFY(ok && cancel && cancel->x() < ok->x());   // Cancel at the left, OK at the right
    if (action != QLatin1String("importKelvaneAction")) {
        MessageAnswerer answerer;
        ok->click();
        QCOMPARE(answerer.texts, QStringList{"No drive selected!"});
        QVERIFY(window->isVisible());
        QVERIFY(!w->centralPanel->isEnabled());
    }
    cancel->click();
    QVERIFY(!window->isVisible());
    QVERIFY(w->centralPanel->isEnabled());
    QVERIFY(w->fileMenu->isEnabled());
}

void UsbTransferTest::exportEmptyListRefused()
{
    FakeStick stick;
    startEnglish();
    w->editCount = 0;
    MessageAnswerer answerer;
    w->exportAction->trigger();
    QCOMPARE(answerer.texts, QStringList{"No programs in right table!"});
    QVERIFY(!w->exportWindow->isVisible());
    QVERIFY(w->centralPanel->isEnabled());
    QVERIFY(!QFileInfo::exists(stick.folder()));
}

void UsbTransferTest::exportToStick_data()
{
    QTest::addColumn<bool>("oldArchive");
    QTest::addColumn<int>("answer");   // to "Overwrite existing file?"
    QTest::addColumn<bool>("upperCaseToo");   // a stale "PROGRAMS.QPK" beside it (a case-sensitive stick)
    QTest::newRow("empty stick") << false << 0 << false;
    QTest::newRow("old archive, OK") << true << 0 << false;
    QTest::newRow("old archive, Cancel") << true << 1 << false;
    QTest::newRow("old archives in both spellings, OK") << true << 0 << true;
}

void UsbTransferTest::exportToStick()
{
    QFETCH(bool, oldArchive);
    QFETCH(int, answer);
    QFETCH(bool, upperCaseToo);
    FakeStick stick;
    if (oldArchive) {
        stick.put(QStringLiteral("programs.qpk"), "old archive");
        stick.put(QStringLiteral("notes.txt"), "other file");
    }
    if (upperCaseToo)
        stick.put(QStringLiteral("PROGRAMS.QPK"), "stale archive");
    startEnglish();
    setEditList(*w, threePrograms(), 0);

    w->exportAction->trigger();
    MessageAnswerer answerer;
    answerer.queue(answer);
    ProgressRecorder progress(w->transferProgress);
    QByteArray output;
    output = captureStdout([&] { doubleClickCell(w->exportDriveTable, 0); });

    QVERIFY(!w->exportWindow->isVisible());
    QVERIFY(w->centralPanel->isEnabled());
    QVERIFY(!w->transferProgress->isVisible());
    QCOMPARE(transferLeftovers(*folders), QStringList());
    if (answer == 1) {
        QCOMPARE(answerer.texts, QStringList{"Overwrite existing file?"});
        QVERIFY(output.contains("Filechooser Abbruch\n"));
        QCOMPARE(stick.files(), (QStringList{"notes.txt", "programs.qpk"}));
        QCOMPARE(TestFolders::readFile(stick.archive()), QByteArray("old archive"));
        return;
    }
    QStringList expectedTexts;
    if (oldArchive)
        expectedTexts << QStringLiteral("Overwrite existing file?");
    expectedTexts << QStringLiteral("Export finished! USB stick can be ejected now and removed afterwards.");
    QCOMPARE(answerer.texts, expectedTexts);
    QCOMPARE(answerer.styleSheets.last(), QStringLiteral("QWidget#m1{border: 2px solid rgb(0,0,255)}"));
    QCOMPARE(stick.files(), QStringList{"programs.qpk"});

    const auto members = tarMembers(stick.archive());
    QCOMPARE(members.size(), 300);
    for (int i = 0; i < 300; ++i)
        QCOMPARE(members.at(i).first, programFileName(i + 1));
    // Empty localized names were given the default name, in memory and on the stick.
    for (const Program *entry : localizedEntries(w->editPrograms[1]))
        QCOMPARE(entryName(*entry), std::string("Gamma"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(members.at(i).second, programFileBytes(w->editPrograms[i]));
    QCOMPARE(members.at(299).second, programFileBytes(w->templateProgram));
    QVERIFY(members.at(0).second.contains("\r\n"));

    // The bar was shown at 0, 60 and 90 and hidden at the end.
    QList<QPair<int, bool>> shown;
    for (const auto &s : progress.states) {
        if (s.second)
            shown << s;
    }
    QCOMPARE(shown, (QList<QPair<int, bool>>{{0, true}, {60, true}, {90, true}}));
    QCOMPARE(progress.states.last(), qMakePair(0, false));
}

void UsbTransferTest::exportFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("stick removed after the choice")
        << "stick" << "Export failed: programs.qpk could not be written to the USB stick.";
    QTest::newRow("program files cannot be written")
        << "export" << "Export failed: the program files could not be written.";
    QTest::newRow("archive cannot be created") << "work" << "Export failed: the archive could not be created.";
}

void UsbTransferTest::exportFailures()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    FakeStick stick;
    startEnglish();
    setEditList(*w, threePrograms(), 0);
    if (fault != QLatin1String("stick"))
        stick.put(QStringLiteral("programs.qpk"), "old archive");
    if (fault == QLatin1String("export"))
        folders->writeFile(folders->userData() + QStringLiteral("/export"), "a file where the folder belongs");
    if (fault == QLatin1String("work"))
        QDir().mkpath(folders->userData() + QStringLiteral("/programs.qpk/blocked"));

    w->exportAction->trigger();
    if (fault == QLatin1String("stick"))
        QVERIFY(QDir(stick.root).removeRecursively());
    MessageAnswerer answerer;
    doubleClickCell(w->exportDriveTable, 0);

    QCOMPARE(answerer.texts.last(), message);
    QCOMPARE(answerer.styleSheets.last(), QStringLiteral("QWidget#m1{border: 2px solid rgb(255,0,0)}"));
    QVERIFY(!w->transferProgress->isVisible());
    QVERIFY(w->centralPanel->isEnabled());
    QVERIFY(!QFileInfo::exists(folders->userData() + QStringLiteral("/import")));
    if (fault == QLatin1String("stick")) {
        QVERIFY(!QFileInfo::exists(stick.root));   // never made anew
        QCOMPARE(transferLeftovers(*folders), QStringList());
    } else {
        QCOMPARE(stick.files(), QStringList{"programs.qpk"});
        QCOMPARE(TestFolders::readFile(stick.archive()), QByteArray("old archive"));
    }
}

// Root writes anywhere, so the read-only stick runs as an unprivileged user in
// a child process of this same test.
void UsbTransferTest::exportToReadOnlyStick()
{
    RUN_WHERE_PERMISSIONS_APPLY();
    FakeStick stick;
    stick.put(QStringLiteral("programs.qpk"), "old archive");
    QVERIFY(QFile::setPermissions(stick.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    startEnglish();
    setEditList(*w, threePrograms(), 0);
    w->exportAction->trigger();
    MessageAnswerer answerer;
    doubleClickCell(w->exportDriveTable, 0);
    QFile::setPermissions(stick.folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(answerer.texts, (QStringList{"Overwrite existing file?",
                                          "Export failed: programs.qpk could not be written to the USB stick."}));
    QCOMPARE(stick.files(), QStringList{"programs.qpk"});
    QCOMPARE(TestFolders::readFile(stick.archive()), QByteArray("old archive"));
    QCOMPARE(transferLeftovers(*folders), QStringList());
}

void UsbTransferTest::importRoundTrip()
{
    FakeStick stick;
    startEnglish();
    setEditList(*w, threePrograms(), 0);
    {
        w->exportAction->trigger();
        MessageAnswerer answerer;
        doubleClickCell(w->exportDriveTable, 0);
    }
    const int activeBefore = w->activeTable;
    w->importAction->trigger();
    MessageAnswerer answerer;
    w->importDriveTable->selectRow(0);
    findOkButton(w->importWindow)->click();

    QCOMPARE(answerer.texts, QStringList());   // no message on success
    QVERIFY(!w->importWindow->isVisible());
    // The filler copies of the nameless template are dropped.
    QCOMPARE(loadedNames(*w), (QStringList{"Alpha", "Gamma", "Beta"}));
    QCOMPARE(w->loadedTable->rowCount(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(programFileBytes(w->loadedPrograms[i]), programFileBytes(w->editPrograms[i]));
    QCOMPARE(w->sourceLabel->text(), QStringLiteral("USB drive"));
    QCOMPARE(w->activeTable, activeBefore);
    QCOMPARE(w->editCount, 3);
    QCOMPARE(transferLeftovers(*folders), QStringList());
    QCOMPARE(stick.files(), QStringList{"programs.qpk"});
}

void UsbTransferTest::importBadArchives_data()
{
    QTest::addColumn<QByteArray>("archive");      // empty: no archive on the stick
    QTest::addColumn<QStringList>("loaded");      // the left table afterwards; empty: unchanged
    QTest::addColumn<QString>("message");

    const QByteArray one = programFileBytes(namedProgram("One"));
    const QByteArray two = programFileBytes(namedProgram("Two"));
    const QString damaged = QStringLiteral("The archive is damaged or holds no programs. The loaded programs were kept.");
    QTest::newRow("no archive") << QByteArray() << QStringList() << "No programs found on selected location";
    QTest::newRow("no tar archive") << one << QStringList() << damaged;
    QTest::newRow("gzip-compressed") << tarOf({{"pro_001.xml", one}}, true) << QStringList() << damaged;
    const QString endsTooEarly =
        QStringLiteral("The archive is damaged (it ends too early). The loaded programs were kept.");
    QTest::newRow("truncated") << tarOf({{"pro_001.xml", one}, {"pro_002.xml", two}}).left(2000) << QStringList()
                               << endsTooEarly;
    const QByteArray pair = tarOf({{"pro_001.xml", one}, {"pro_002.xml", two}});
    QTest::newRow("cut inside the header after a member")
        << pair.left(int(tarHeaderOffsets(pair).at(1)) + 100) << QStringList() << endsTooEarly;
    const QByteArray pax = paxTarOf({{"pro_001.xml", one}, {"pro_002.xml", two}});
    QTest::newRow("pax archive cut after its last extended header")
        << pax.left(int(tarHeaderOffsets(pax).at(3))) << QStringList() << endsTooEarly;
    QTest::newRow("pax archive") << pax << QStringList{"One", "Two"} << QString();
    QTest::newRow("no program file") << tarOf({{"readme.txt", "hello"}}) << QStringList() << damaged;
    QTest::newRow("refused members beside good ones")
        << tarOf({{"../pro_001.xml", one}, {"/tmp/pro_001.xml", one}, {"pro_001.xml", one}, {"pro_002.xml", two}})
        << QStringList{"One", "Two"} << QString();
    // A name this file system cannot take is skipped like the refused ones.
    QTest::newRow("member name too long for the file system")
        << tarOf({{QByteArray(300, 'n'), one}, {"pro_001.xml", one}, {"pro_002.xml", two}})
        << QStringList{"One", "Two"} << QString();
    QByteArray padded = one;
    padded.append(QByteArray(200, '\0'));
    QTest::newRow("NUL bytes after the XML")
        << tarOf({{"pro_001.xml", padded}, {"pro_002.xml", two}}) << QStringList{"One", "Two"} << QString();
    QList<QPair<QByteArray, QByteArray>> many;
    for (int i = 1; i <= 320; ++i)
        many.append({programFileName(i).toUtf8(), one});
    QTest::newRow("320 program files") << tarOf(many) << QStringList(QVector<QString>(305, QStringLiteral("One")).toList()) << QString();
    // Program files have plain names: a member inside folders makes none.
    QTest::newRow("member 3000 folders deep")
        << tarOf({{QByteArray("d/").repeated(3000) + "pro_001.xml", two}, {"pro_001.xml", one}})
        << QStringList{"One"} << QString();
    QTest::newRow("member of 64 MiB")
        << tarOf({{"pro_001.xml", one}, {"pro_002.xml", QByteArray(64 * 1024 * 1024, ' ')}, {"pro_003.xml", two}})
        << QStringList{"One"} << "Files of the archive that are too large to be programs were skipped.";
    QList<QPair<QByteArray, QByteArray>> tooMany{{"pro_001.xml", one}};
    for (int i = 0; i < MaxArchiveMembers; ++i)
        tooMany.append({"x" + QByteArray::number(i), "x"});
    QTest::newRow("more members than a set can have")
        << tarOf(tooMany) << QStringList()
        << "The archive is too large or holds too many files to be a program set. The loaded programs were kept.";
}

void UsbTransferTest::importBadArchives()
{
    QFETCH(QByteArray, archive);
    QFETCH(QStringList, loaded);
    QFETCH(QString, message);
    FakeStick stick;
    if (!archive.isEmpty())
        stick.put(QStringLiteral("programs.qpk"), archive);
    startEnglish();
    const QStringList before = loadedNames(*w);
    const QString label = w->sourceLabel->text();
    QVERIFY(!before.isEmpty());

    w->importAction->trigger();
    MessageAnswerer answerer;
    doubleClickCell(w->importDriveTable, 0);

    QCOMPARE(answerer.texts, message.isEmpty() ? QStringList() : message.split(QLatin1Char('|')));
    QCOMPARE(loadedNames(*w), loaded.isEmpty() ? before : loaded);
    QCOMPARE(w->loadedTable->rowCount(), w->loadedCount);
    // The source changes with the list, or when the stick has no archive.
    QCOMPARE(w->sourceLabel->text(),
             loaded.isEmpty() && !archive.isEmpty() ? label : QStringLiteral("USB drive"));
    QCOMPARE(transferLeftovers(*folders), QStringList());
    QVERIFY(w->centralPanel->isEnabled());
}

void UsbTransferTest::prepare_data()
{
    QTest::addColumn<bool>("oldArchive");
    QTest::addColumn<int>("answer");   // to "Delete existing file?"
    QTest::addColumn<bool>("removed");   // the stick is gone after the choice
    QTest::newRow("no archive, other files stay") << false << 0 << false;
    QTest::newRow("archive, OK") << true << 0 << false;
    QTest::newRow("archive, Cancel") << true << 1 << false;
    QTest::newRow("stick removed") << false << 0 << true;
}

void UsbTransferTest::prepare()
{
    QFETCH(bool, oldArchive);
    QFETCH(int, answer);
    QFETCH(bool, removed);
    FakeStick stick;
    stick.put(QStringLiteral("notes.txt"), "other");
    if (oldArchive)
        stick.put(QStringLiteral("programs.qpk"), "old archive");
    startEnglish();
    w->prepareAction->trigger();
    if (removed)
        QVERIFY(QDir(stick.root).removeRecursively());
    MessageAnswerer answerer;
    answerer.queue(answer);
    const QByteArray output = captureStdout([&] { doubleClickCell(w->prepareDriveTable, 0); });

    const QString finished = QStringLiteral("Preparing finished. USB Stick can be ejected now and removed afterwards.");
    QVERIFY(w->centralPanel->isEnabled());
    if (removed) {
        QCOMPARE(answerer.texts, QStringList{"Preparing failed: the USB stick could not be prepared."});
        QVERIFY(!QFileInfo::exists(stick.root));
    } else if (!oldArchive) {
        QVERIFY(output.contains("datei existiert nicht\n"));
        QCOMPARE(answerer.texts, QStringList{finished});
        QCOMPARE(stick.files(), QStringList{"notes.txt"});
    } else if (answer == 0) {
        QCOMPARE(answerer.texts, (QStringList{"Delete existing file?", finished}));
        QVERIFY(QFileInfo(stick.folder()).isDir());
        QCOMPARE(stick.files(), QStringList());
    } else {
        QCOMPARE(answerer.texts, QStringList{"Delete existing file?"});
        QCOMPARE(stick.files(), (QStringList{"notes.txt", "programs.qpk"}));
    }
}

// A stick's "programs" that is a link (ext4 and NTFS sticks allow it) is
// never followed: what it points to stays as it was.
void UsbTransferTest::stickFolderIsALink_data()
{
    QTest::addColumn<QString>("transfer");
    QTest::newRow("export") << "export";
    QTest::newRow("prepare") << "prepare";
    QTest::newRow("import") << "import";
}

void UsbTransferTest::stickFolderIsALink()
{
    QFETCH(QString, transfer);
    FakeStick stick;
    const QString elsewhere = folders->home() + QStringLiteral("/Desktop");
    writeTestFile(elsewhere + QStringLiteral("/programs.qpk"), tarOf({{"pro_001.xml", programFileBytes(namedProgram("Outside"))}}));
    writeTestFile(elsewhere + QStringLiteral("/letter.txt"), "the user's letter");
    const auto before = folderContent(elsewhere);
    QVERIFY(QFile::link(elsewhere, stick.folder()));
    startEnglish();
    const QStringList loaded = loadedNames(*w);
    setEditList(*w, threePrograms(), 0);

    MessageAnswerer answerer;
    if (transfer == QLatin1String("export")) {
        w->exportAction->trigger();
        doubleClickCell(w->exportDriveTable, 0);
        QCOMPARE(answerer.texts, QStringList{"Export finished! USB stick can be ejected now and removed afterwards."});
        QCOMPARE(stick.files(), QStringList{"programs.qpk"});
        QCOMPARE(tarMembers(stick.archive()).size(), 300);
    } else if (transfer == QLatin1String("prepare")) {
        w->prepareAction->trigger();
        doubleClickCell(w->prepareDriveTable, 0);
        QCOMPARE(answerer.texts, QStringList{"Preparing finished. USB Stick can be ejected now and removed afterwards."});
        QCOMPARE(stick.files(), QStringList());
    } else {
        w->importAction->trigger();
        doubleClickCell(w->importDriveTable, 0);
        QCOMPARE(answerer.texts, QStringList{"No programs found on selected location"});
        QCOMPARE(loadedNames(*w), loaded);
    }
    QCOMPARE(folderContent(elsewhere), before);
    if (transfer != QLatin1String("import"))
        QVERIFY(QFileInfo(stick.folder()).isDir() && !QFileInfo(stick.folder()).isSymLink());
    QCOMPARE(transferLeftovers(*folders), QStringList());
}

void UsbTransferTest::stickPulledAfterTheChoice_data()
{
    QTest::addColumn<QString>("transfer");
    QTest::newRow("export") << "export";
    QTest::newRow("prepare") << "prepare";
}

void UsbTransferTest::stickPulledAfterTheChoice()
{
    QFETCH(QString, transfer);
    FakeStick stick;
    stick.put(QStringLiteral("programs.qpk"), "old archive");
    startEnglish();
    setEditList(*w, threePrograms(), 0);
    const bool exporting = transfer == QLatin1String("export");
    (exporting ? w->exportAction : w->prepareAction)->trigger();
    stick.pull();
    MessageAnswerer answerer;
    doubleClickCell(exporting ? w->exportDriveTable : w->prepareDriveTable, 0);

    QCOMPARE(answerer.texts, (QStringList{exporting ? "Overwrite existing file?" : "Delete existing file?",
                                          "The selected USB stick is no longer available. Nothing was changed on it."}));
    QCOMPARE(answerer.styleSheets.last(), QStringLiteral("QWidget#m1{border: 2px solid rgb(255,0,0)}"));
    QCOMPARE(folderContent(stick.folder()), (QMap<QString, QByteArray>{{"programs.qpk", "old archive"}}));
    QCOMPARE(transferLeftovers(*folders), QStringList());
    QVERIFY(!w->transferProgress->isVisible());
    QVERIFY(w->centralPanel->isEnabled());
}

// Whatever stands where the export puts its work files is replaced, never
// written through or waited on.
void UsbTransferTest::workFilesInTheWay_data()
{
    QTest::addColumn<QString>("thing");
    QTest::newRow("FIFO as work archive") << "fifo";
    QTest::newRow("link to a file elsewhere as work archive") << "link";
    QTest::newRow("link to a folder elsewhere as export folder") << "folder link";
}

void UsbTransferTest::workFilesInTheWay()
{
    QFETCH(QString, thing);
    FakeStick stick;
    startEnglish();
    setEditList(*w, threePrograms(), 0);
    const QString elsewhere = folders->home() + QStringLiteral("/elsewhere");
    writeTestFile(elsewhere + QStringLiteral("/letter.txt"), "the user's letter");
    const QString workArchive = folders->userData() + QStringLiteral("/programs.qpk");
    if (thing == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(workArchive).constData(), 0600), 0);
    else if (thing == QLatin1String("link"))
        QVERIFY(QFile::link(elsewhere + QStringLiteral("/letter.txt"), workArchive));
    else
        QVERIFY(QFile::link(elsewhere, folders->userData() + QStringLiteral("/export")));

    w->exportAction->trigger();
    MessageAnswerer answerer;
    doubleClickCell(w->exportDriveTable, 0);

    QCOMPARE(answerer.texts, QStringList{"Export finished! USB stick can be ejected now and removed afterwards."});
    QCOMPARE(folderContent(elsewhere), (QMap<QString, QByteArray>{{"letter.txt", "the user's letter"}}));
    const auto members = tarMembers(stick.archive());
    QCOMPARE(members.size(), 300);
    QCOMPARE(members.first().second, programFileBytes(w->editPrograms[0]));
    QCOMPARE(transferLeftovers(*folders), QStringList());
    QVERIFY(!QFileInfo(workArchive).isSymLink());
}

// An archive larger than any set can be is refused before it is copied.
void UsbTransferTest::importTooLargeArchive()
{
    FakeStick stick;
    stick.put(QStringLiteral("programs.qpk"), tarOf({{"pro_001.xml", programFileBytes(namedProgram("One"))}}));
    {
        QFile archive(stick.archive());
        QVERIFY(archive.resize(MaxArchiveSize + 1));   // sparse: takes no room
    }
    startEnglish();
    const QStringList before = loadedNames(*w);
    const QString label = w->sourceLabel->text();
    w->importAction->trigger();
    MessageAnswerer answerer;
    const QByteArray output = captureStdout([&] { doubleClickCell(w->importDriveTable, 0); });

    QCOMPARE(answerer.texts, QStringList{"The archive is too large or holds too many files to be a program set. "
                                         "The loaded programs were kept."});
    QCOMPARE(loadedNames(*w), before);
    QCOMPARE(w->sourceLabel->text(), label);
    QVERIFY(!output.contains("archive_read_open_filename"));   // nothing was unpacked
    QCOMPARE(transferLeftovers(*folders), QStringList());
}

// An archive cut short (a copy to the stick that was interrupted) is
// damaged as a whole, also where it ends between two members: libarchive
// reads that as the end of a whole archive. So is one whose copy set the
// file's full size first and stopped, as copies to FAT sticks leave it: its
// rest is zero bytes, which libarchive reads as the end marker; beyond the
// marker a whole archive holds no more zeros than fill its last record of
// 10240 bytes. The archive is the program's own export of 300 programs.
void UsbTransferTest::importCutArchive_data()
{
    QTest::addColumn<int>("member");   // offsets count from this member's header; 0: from the start, -1: from
                                       // the end marker
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("change");   // "cut": the file ends there; "zeros": zero bytes from there on, the
                                           // size unchanged; "record": a record of 10240 zero bytes appended
    QTest::addColumn<bool>("damaged");
    QTest::newRow("at 64 KiB") << 0 << 64 * 1024 << "cut" << true;
    QTest::newRow("at 256 KiB") << 0 << 256 * 1024 << "cut" << true;
    QTest::newRow("inside the last member") << -1 << -512 << "cut" << true;
    QTest::newRow("just before the end marker") << -1 << 0 << "cut" << true;
    QTest::newRow("inside the end marker") << -1 << 100 << "cut" << true;
    QTest::newRow("after the end marker") << -1 << 1024 << "cut" << false;
    QTest::newRow("inside the header after a member") << 151 << 100 << "cut" << true;
    QTest::newRow("zeros from member 151 on") << 151 << 0 << "zeros" << true;
    QTest::newRow("zeros from inside member 151") << 151 << 1024 << "zeros" << true;
    QTest::newRow("a record of zeros more") << -1 << 0 << "record" << true;
}

void UsbTransferTest::importCutArchive()
{
    QFETCH(int, member);
    QFETCH(int, offset);
    QFETCH(QString, change);
    QFETCH(bool, damaged);
    FakeStick stick;
    startEnglish();
    std::vector<Program> programs;
    QStringList names;
    for (int i = 1; i <= 300; ++i) {
        programs.push_back(namedProgram("P" + std::to_string(i)));
        names << QStringLiteral("P%1").arg(i);
    }
    setEditList(*w, programs, 0);
    {
        w->exportAction->trigger();
        MessageAnswerer answerer;
        doubleClickCell(w->exportDriveTable, 0);
        QCOMPARE(answerer.texts.last(), QStringLiteral("Export finished! USB stick can be ejected now and removed afterwards."));
    }
    QByteArray bytes = TestFolders::readFile(stick.archive());
    const QList<qint64> headers = tarHeaderOffsets(bytes);
    QCOMPARE(headers.size(), 301);
    QVERIFY(headers.last() > 256 * 1024 && headers.last() + 1024 <= bytes.size());
    QVERIFY(headers.at(151) - headers.at(150) > 1024 + 512);   // member 151's data go on beyond the offset
    const int at = int(member < 0 ? headers.last() : member == 0 ? 0 : headers.at(member - 1)) + offset;
    if (change == QLatin1String("cut"))
        bytes.truncate(at);
    else if (change == QLatin1String("zeros"))
        bytes.replace(at, bytes.size() - at, QByteArray(bytes.size() - at, '\0'));
    else
        bytes.append(QByteArray(10240, '\0'));
    stick.put(QStringLiteral("programs.qpk"), bytes);
    const QStringList before = loadedNames(*w);
    const QString label = w->sourceLabel->text();

    w->importAction->trigger();
    MessageAnswerer answerer;
    doubleClickCell(w->importDriveTable, 0);

    if (damaged) {
        QCOMPARE(answerer.texts,
                 QStringList{"The archive is damaged (it ends too early). The loaded programs were kept."});
        QCOMPARE(loadedNames(*w), before);
        QCOMPARE(w->sourceLabel->text(), label);
    } else {
        QCOMPARE(answerer.texts, QStringList());
        QCOMPARE(loadedNames(*w), names);
        QCOMPARE(w->sourceLabel->text(), QStringLiteral("USB drive"));
    }
    QCOMPARE(transferLeftovers(*folders), QStringList());
}

// Whatever an interrupted run left in the import folder does not stand in
// the way of a member: a folder where a program file goes is no full disk.
void UsbTransferTest::importOverLeftoverFolder()
{
    FakeStick stick;
    stick.put(QStringLiteral("programs.qpk"), tarOf({{"pro_001.xml", programFileBytes(namedProgram("One"))},
                                                     {"pro_002.xml", programFileBytes(namedProgram("Two"))}}));
    writeTestFile(folders->userData() + QStringLiteral("/import/pro_001.xml/left.txt"), "left over");
    startEnglish();
    w->importAction->trigger();
    MessageAnswerer answerer;
    doubleClickCell(w->importDriveTable, 0);

    QCOMPARE(answerer.texts, QStringList());
    QCOMPARE(loadedNames(*w), (QStringList{"One", "Two"}));
    QCOMPARE(w->sourceLabel->text(), QStringLiteral("USB drive"));
    QCOMPARE(transferLeftovers(*folders), QStringList());
}

// The stick's archive that is a link (ext4 and NTFS sticks allow it) is not
// followed: the file it points to may lie anywhere, off the stick.
void UsbTransferTest::stickArchiveIsALink()
{
    FakeStick stick;
    const QString elsewhere = folders->home() + QStringLiteral("/Desktop/programs.qpk");
    writeTestFile(elsewhere, tarOf({{"pro_001.xml", programFileBytes(namedProgram("Outside"))}}));
    QVERIFY(QDir().mkpath(stick.folder()));
    QVERIFY(QFile::link(elsewhere, stick.archive()));
    startEnglish();
    const QStringList before = loadedNames(*w);

    w->importAction->trigger();
    MessageAnswerer answerer;
    doubleClickCell(w->importDriveTable, 0);

    QCOMPARE(answerer.texts, QStringList{"No programs found on selected location"});
    QCOMPARE(loadedNames(*w), before);
    QCOMPARE(w->sourceLabel->text(), QStringLiteral("USB drive"));
    QCOMPARE(transferLeftovers(*folders), QStringList());
}

// The per-user data folder on a disk that fills up during the import: the
// import is all or nothing.
void UsbTransferTest::importOnFullDisk_data()
{
    QTest::addColumn<QByteArray>("options");
    // The archive of 300 programs takes about 750 KiB; each program file a
    // page of 4 KiB, and an inode.
    QTest::newRow("no room left") << QByteArray("size=1200k,nr_inodes=1000");
    QTest::newRow("no inode left") << QByteArray("size=4m,nr_inodes=64");
}

void UsbTransferTest::importOnFullDisk()
{
    QFETCH(QByteArray, options);
    if (geteuid() != 0)
        QSKIP("mounting a small file system needs root");
    FakeStick stick;
    QList<QPair<QByteArray, QByteArray>> files;
    for (int i = 1; i <= 300; ++i)
        files.append({programFileName(i).toUtf8(), programFileBytes(namedProgram("P" + std::to_string(i)))});
    stick.put(QStringLiteral("programs.qpk"), tarOf(files));
    startEnglish();
    const QStringList before = loadedNames(*w);
    const QString label = w->sourceLabel->text();
    SmallDisk disk(folders->userData(), options);
    if (!disk.mounted())
        QSKIP("a small file system cannot be mounted here");

    w->importAction->trigger();
    MessageAnswerer answerer;
    doubleClickCell(w->importDriveTable, 0);

    QCOMPARE(answerer.texts, QStringList{"The programs could not be unpacked completely (is the disk full?). "
                                         "The loaded programs were kept."});
    QCOMPARE(loadedNames(*w), before);
    QCOMPARE(w->sourceLabel->text(), label);
    QCOMPARE(transferLeftovers(*folders), QStringList());
    QVERIFY(w->centralPanel->isEnabled());
}

namespace {

const QString BusyMessage = QStringLiteral("Another transfer is running. Please try again when it has finished.");
const QString FinishedMessage = QStringLiteral("Export finished! USB stick can be ejected now and removed afterwards.");

// Exports the edit list of `w` to the first stick through the export
// window; the messages it showed.
QStringList exportMessages(T47progs &w)
{
    w.exportAction->trigger();
    MessageAnswerer answerer;
    doubleClickCell(w.exportDriveTable, 0);
    return answerer.texts;
}

// Starts another instance that holds the transfer lock of the data folder
// `userData` (holdTransferLock) and waits until it does.
bool startLockOwner(QProcess &owner, const QString &userData, const QByteArray &fileLock = QByteArray())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("T47_HOLD_TRANSFER_LOCK"), userData);
    if (!fileLock.isEmpty())
        env.insert(QStringLiteral("T47_HOLD_FILE_LOCK"), QString::fromLatin1(fileLock));
    owner.setProcessEnvironment(env);
    owner.start(QCoreApplication::applicationFilePath(), {"holdTransferLock"});
    QByteArray said;
    while (!said.contains("locked\n") && owner.waitForReadyRead(30000))
        said += owner.readAllStandardOutput();
    if (!said.contains("locked\n"))
        qWarning("the other instance said: %s", said.constData());
    return said.contains("locked\n");
}

} // namespace

// Two instances of the program for one user share the work folders: while
// one transfers, the other's transfers wait, then give up without touching
// anything. The other instance is a child process holding the lock.
void UsbTransferTest::twoTransfersAtOnce()
{
    FakeStick stick;
    stick.put(QStringLiteral("programs.qpk"), tarOf({{"pro_001.xml", programFileBytes(namedProgram("One"))}}));
    startEnglish();
    setEditList(*w, threePrograms(), 0);
    const QStringList before = loadedNames(*w);

    QProcess other;
    QVERIFY(startLockOwner(other, folders->userData()));

    {
        w->exportAction->trigger();
        MessageAnswerer answerer;
        answerer.queue(0);
        doubleClickCell(w->exportDriveTable, 0);
        QCOMPARE(answerer.texts, (QStringList{"Overwrite existing file?", BusyMessage}));
        w->importAction->trigger();
        doubleClickCell(w->importDriveTable, 0);
        QCOMPARE(answerer.texts.last(), BusyMessage);
    }
    QCOMPARE(loadedNames(*w), before);
    QCOMPARE(tarMembers(stick.archive()).size(), 1);
    QCOMPARE(transferLeftovers(*folders), QStringList());

    // Once the other transfer ends, this one goes ahead.
    other.closeWriteChannel();
    QVERIFY(other.waitForFinished(30000));
    w->exportAction->trigger();
    MessageAnswerer answerer;
    doubleClickCell(w->exportDriveTable, 0);
    QCOMPARE(answerer.texts.last(), QStringLiteral("Export finished! USB stick can be ejected now and removed afterwards."));
    QCOMPARE(tarMembers(stick.archive()).size(), 300);
}

// The other instance of twoTransfersAtOnce and emptyLockWithAnOwner: holds
// the transfer lock until its standard input closes. With
// T47_HOLD_FILE_LOCK ("flock" or "fcntl") it holds only that file lock on
// the lock file there, as QLockFile's owner does from before it writes it.
void UsbTransferTest::holdTransferLock()
{
    const QString folder = qEnvironmentVariable("T47_HOLD_TRANSFER_LOCK");
    if (folder.isEmpty())
        QSKIP("runs only as the other instance of twoTransfersAtOnce and emptyLockWithAnOwner");
    const QByteArray fileLock = qgetenv("T47_HOLD_FILE_LOCK");
    std::optional<TransferLock> lock;
    QFile file(folder + QStringLiteral("/transfer.lock"));
    if (fileLock.isEmpty()) {
        lock.emplace(folder, 0);
        QVERIFY(!lock->busy());
    } else {
        QVERIFY(file.open(QIODevice::ReadWrite));
        struct flock whole = {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        QVERIFY(fileLock == "flock" ? ::flock(file.handle(), LOCK_EX | LOCK_NB) == 0
                                    : ::fcntl(file.handle(), F_SETLK, &whole) == 0);
    }
    std::printf("locked\n");
    std::fflush(stdout);
    char c;
    while (::read(0, &c, 1) > 0) {
    }
}

namespace {

// Writes a lock file last written `age` seconds ago.
bool writeLockFile(const QString &path, const QByteArray &content, qint64 age)
{
    writeTestFile(path, content);
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime);
}

// The id of a process that has ended.
qint64 goneProcess()
{
    QProcess gone;
    gone.start(QStringLiteral("true"), QStringList());
    gone.waitForStarted(10000);
    const qint64 pid = gone.processId();
    gone.waitForFinished(10000);
    return pid;
}

const qint64 Day = 24 * 60 * 60;

} // namespace

void UsbTransferTest::emptyLockWithAnOwner_data()
{
    QTest::addColumn<QByteArray>("fileLock");   // what its owner holds
    QTest::newRow("flock") << QByteArray("flock");
    QTest::newRow("fcntl write lock") << QByteArray("fcntl");
}

// An empty lock file seconds old whose file lock is held has an owner that
// has not written it yet (held up on a busy machine), no power cut left it:
// the export waits, refuses as busy and leaves the file. The owner is
// another process.
void UsbTransferTest::emptyLockWithAnOwner()
{
    QFETCH(QByteArray, fileLock);
    FakeStick stick;
    startEnglish();
    setEditList(*w, threePrograms(), 0);
    const QString path = folders->userData() + QStringLiteral("/transfer.lock");
    QVERIFY(writeLockFile(path, QByteArray(), 5));
    QProcess owner;
    QVERIFY(startLockOwner(owner, folders->userData(), fileLock));

    const QStringList said = exportMessages(*w);

    QCOMPARE(said, QStringList{BusyMessage});
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
    QCOMPARE(stick.files(), QStringList());
    owner.closeWriteChannel();
    QVERIFY(owner.waitForFinished(30000));
}

void UsbTransferTest::unreadableLock_data()
{
    QTest::addColumn<QString>("name");   // the file this user cannot read
    QTest::addColumn<qint64>("age");     // seconds since it was written
    QTest::addColumn<bool>("exported");
    QTest::newRow("lock, three days old") << "transfer.lock" << 3 * Day << true;
    QTest::newRow("lock, ten minutes old") << "transfer.lock" << qint64(600) << false;
    QTest::newRow("removal lock, three days old") << "transfer.lock.rmlock" << 3 * Day << true;
    QTest::newRow("removal lock, ten minutes old") << "transfer.lock.rmlock" << qint64(600) << false;
}

// A lock file this user cannot read (mode 000; a run as another user leaves
// its private files) is judged by its age: one older than any transfer is
// removed and the export runs, a younger one is refused as busy and stays.
// The removal lock is needed only to remove a stale lock: one stands beside
// it, empty and days old. Root reads every file: the case runs as an
// unprivileged user.
void UsbTransferTest::unreadableLock()
{
    QFETCH(QString, name);
    QFETCH(qint64, age);
    QFETCH(bool, exported);
    RUN_WHERE_PERMISSIONS_APPLY();
    FakeStick stick;
    startEnglish();
    setEditList(*w, threePrograms(), 0);
    const QString lock = folders->userData() + QStringLiteral("/transfer.lock");
    const QString path = folders->userData() + QLatin1Char('/') + name;
    if (path != lock)
        QVERIFY(writeLockFile(lock, QByteArray(), 3 * Day));
    QVERIFY(writeLockFile(path, QByteArray(), age));
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));

    const QStringList said = exportMessages(*w);

    if (exported) {
        QCOMPARE(said, QStringList{FinishedMessage});
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(lock));
        QCOMPARE(tarMembers(stick.archive()).size(), 300);
    } else {
        QCOMPARE(said, QStringList{BusyMessage});
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(stick.files(), QStringList());
    }
}

void UsbTransferTest::lockOfAnotherComputer_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<qint64>("age");   // seconds since it was written
    QTest::addColumn<bool>("exported");
    const QByteArray otherHost = "4242\nt47tool\nfurnace-office\n";
    const QByteArray otherMachine = "4242\nt47tool\n" + QSysInfo::machineHostName().toUtf8()
                                    + "\n0123456789abcdef0123456789abcdef\nboot\n";
    QTest::newRow("other host, days old") << otherHost << 3 * Day << true;
    QTest::newRow("other host, a minute old") << otherHost << qint64(60) << false;
    QTest::newRow("same host name, other machine id, days old") << otherMachine << 3 * Day << true;
    QTest::newRow("same host name, other machine id, a minute old") << otherMachine << qint64(60) << false;
}

// A lock left by another computer (a home folder carried over, a network
// home) is taken over once it is older than any transfer takes; a younger
// one is refused with a message naming the file, which stays as it was.
void UsbTransferTest::lockOfAnotherComputer()
{
    QFETCH(QByteArray, lock);
    QFETCH(qint64, age);
    QFETCH(bool, exported);
    if (QSysInfo::machineUniqueId().isEmpty() && QByteArray(QTest::currentDataTag()).startsWith("same host name"))
        QSKIP("this computer has no machine id to tell it from another of the same name");
    FakeStick stick;
    startEnglish();
    setEditList(*w, threePrograms(), 0);
    const QString path = folders->userData() + QStringLiteral("/transfer.lock");
    QVERIFY(writeLockFile(path, lock, age));
    const QDateTime written = QFileInfo(path).lastModified();

    const QStringList said = exportMessages(*w);

    if (exported) {
        QCOMPARE(said, QStringList{FinishedMessage});
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(tarMembers(stick.archive()).size(), 300);
    } else {
        QCOMPARE(said, QStringList{QStringLiteral("The transfer could not start: another computer holds the "
                                                  "transfer lock %1. If no transfer is running there, please "
                                                  "remove this file and try again.")
                                       .arg(QDir::toNativeSeparators(path))});
        QCOMPARE(TestFolders::readFile(path), lock);
        QCOMPARE(QFileInfo(path).lastModified(), written);
        QCOMPARE(stick.files(), QStringList());
    }
    QCOMPARE(transferLeftovers(*folders), QStringList());
}

void UsbTransferTest::staleLockInReadOnlyDataFolder_data()
{
    QTest::addColumn<QString>("kind");   // what stands at the lock file's place
    QTest::newRow("empty file (a power cut)") << "empty";
    QTest::newRow("process gone") << "process gone";
    QTest::newRow("another computer, days old") << "another computer";
    QTest::newRow("unreadable, days old") << "unreadable";
    QTest::newRow("no lock file") << "none";
}

// A stale lock that cannot be removed because the data folder cannot be
// written (nor a lock file made there) is reported as such, not as another
// transfer. Root writes anywhere: the case runs as an unprivileged user.
void UsbTransferTest::staleLockInReadOnlyDataFolder()
{
    QFETCH(QString, kind);
    RUN_WHERE_PERMISSIONS_APPLY();
    FakeStick stick;
    startEnglish();
    setEditList(*w, threePrograms(), 0);
    const QString userData = folders->userData();
    const QString path = userData + QStringLiteral("/transfer.lock");
    QByteArray lock;
    if (kind == QLatin1String("process gone"))
        lock = QByteArray::number(goneProcess()) + "\nt47tool\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    else if (kind == QLatin1String("another computer"))
        lock = "4242\nt47tool\nfurnace-office\n";
    if (kind != QLatin1String("none"))
        QVERIFY(writeLockFile(path, lock, 3 * Day));
    if (kind == QLatin1String("unreadable"))
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    const auto writable = QFile::permissions(userData);
    QVERIFY(QFile::setPermissions(userData, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    const QStringList said = exportMessages(*w);
    QFile::setPermissions(userData, writable);

    QCOMPARE(said, QStringList{QStringLiteral("The transfer could not start: the program's data folder %1 cannot "
                                              "be written. Please check its access rights and try again.")
                                   .arg(QDir::toNativeSeparators(userData))});
    QCOMPARE(QFileInfo::exists(path), kind != QLatin1String("none"));
    QCOMPARE(TestFolders::readFile(path), lock);
    QCOMPARE(stick.files(), QStringList());
}

QTEST_MAIN(UsbTransferTest)
#include "tst_usbtransfer.moc"
