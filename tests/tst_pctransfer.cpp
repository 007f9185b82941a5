// Export to and import from a folder of the PC, driven through the main
// window; the file dialogs are answered from a timer as a user would answer
// them: by typing the path and pressing the accept button, or cancelling.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <archive.h>
#include <archive_entry.h>

#include "app/languages.h"
#include "programs/programfile.h"
#include "testsupport.h"

namespace {

// Uses the last desktop location Qt reports; the tests expect both dialogs to open there when it
// exists.
QString desktop()
{
    return QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).last();
}

// Lists the member names of a tar file in archive order. An empty list means the file could not be
// opened as tar; reading stops at the first header that is not read as ARCHIVE_OK.
QStringList memberNames(const QString &path)
{
    QStringList names;
    struct archive *reader = archive_read_new();
    archive_read_support_format_tar(reader);
    // The third argument is the block size in bytes that libarchive uses to read the file.
    if (archive_read_open_filename(reader, QFile::encodeName(path).constData(), 10240) == ARCHIVE_OK) {
        struct archive_entry *entry = nullptr;
        while (archive_read_next_header(reader, &entry) == ARCHIVE_OK)
            names << QString::fromUtf8(archive_entry_pathname(entry));
    }
    archive_read_free(reader);
    return names;
}

} // namespace

class PcTransferTest : public MainWindowTest
{
    Q_OBJECT

    // The main window in English, with a desktop folder; the tests answer
    // their message boxes themselves.
    void openEnglish(bool withDesktop = true)
    {
        // The window is started on prepared test folders. The Boolean argument is passed through
        // to makeFolders as it stands.
        makeFolders(TestFolders::WithData, false);
        if (withDesktop)
            QDir().mkpath(desktop());
        startWindow();
        w->languageActions[1]->trigger();
        // The switch posts a language change to every widget; a dialog opened
        // before it is delivered would take its default texts back.
        QCoreApplication::processEvents();
    }

private slots:
    void cleanup() { closeWindow(); }
    void exportToFolder_data();
    void exportToFolder();
    void exportRefusals();
    void importFromFolder_data();
    void importFromFolder();
    void importCutArchive_data();
    void importCutArchive();
    void exportIntoOwnFolders_data();
    void exportIntoOwnFolders();
    void importFromOwnFolders_data();
    void importFromOwnFolders();
    void dialogsWithoutDesktop();
    void dialogLabelsTranslated_data();
    void dialogLabelsTranslated();
};

// The answer column is the index of the button pressed on the overwrite question; 0 accepts and 1
// cancels. It only matters when an old archive is present.
void PcTransferTest::exportToFolder_data()
{
    QTest::addColumn<bool>("oldArchive");
    QTest::addColumn<int>("answer");   // to "Overwrite existing file?"
    QTest::addColumn<bool>("packingFails");
    QTest::newRow("empty folder") << false << 0 << false;
    QTest::newRow("old archive, OK") << true << 0 << false;
    QTest::newRow("old archive, Cancel") << true << 1 << false;
    QTest::newRow("old archive, packing fails") << true << 0 << true;
}

void PcTransferTest::exportToFolder()
{
    QFETCH(bool, oldArchive);
    QFETCH(int, answer);
    QFETCH(bool, packingFails);
    openEnglish();
    setEditList(*w, {namedProgram("Alpha"), namedProgram("Beta")}, 0);
    const QString target = folders->home() + QStringLiteral("/target");
    QDir().mkpath(target);
    writeTestFile(target + QStringLiteral("/notes.txt"), "other");
    if (oldArchive)
        writeTestFile(target + QStringLiteral("/programs.qpk"), "old archive");
    // A non-empty directory placed where the work archive would be written in the per-user data
    // folder makes the packing step fail.
    if (packingFails)
        QDir().mkpath(folders->userData() + QStringLiteral("/programs.qpk/blocked"));

    // The answerers are created before the action is triggered, so they are ready when the dialog
    // and message boxes open from inside the trigger call.
    FileDialogAnswerer dialogs;
    dialogs.queue(target);
    MessageAnswerer messages;
    messages.queue(answer);
    w->exportPcAction->trigger();

    QCOMPARE(dialogs.seen.size(), 1);
    const auto &seen = dialogs.seen.first();
    QCOMPARE(seen.mode, QFileDialog::Directory);
    QVERIFY(seen.dirsOnly);
    // The dialog must be Qt's own widget dialog and not the native one, because the answerer fills
    // in its fields and its labels are compared.
    QVERIFY(!seen.native);
    QCOMPARE(seen.acceptLabel, QStringLiteral("Select folder"));
    QCOMPARE(seen.rejectLabel, QStringLiteral("Cancel"));
    QCOMPARE(seen.directory, QDir(desktop()).absolutePath());
    // The central panel is enabled again after the export, whatever the outcome.
    QVERIFY(w->centralPanel->isEnabled());

    QStringList expected;
    if (oldArchive)
        expected << QStringLiteral("Overwrite existing file?");
    if (answer == 0)
        expected << (packingFails ? QStringLiteral("Export failed: the archive could not be created.")
                                  : QStringLiteral("Programs were exported to PC successful!"));
    QCOMPARE(messages.texts, expected);
    // The other file in the target folder survives, and only programs.qpk is added or replaced; no
    // temporary file is left beside it.
    QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"notes.txt", "programs.qpk"}));
    if (answer == 1 || packingFails) {
        // A cancelled overwrite or a failed packing leaves the old archive byte for byte.
        QCOMPARE(TestFolders::readFile(target + QStringLiteral("/programs.qpk")), QByteArray("old archive"));
    } else {
        const QStringList names = memberNames(target + QStringLiteral("/programs.qpk"));
        // The export writes 300 members, pro_001.xml to pro_300.xml, although only two programs
        // are in the editing list.
        QCOMPARE(names.size(), 300);
        QCOMPARE(names.first(), QStringLiteral("pro_001.xml"));
        QCOMPARE(names.last(), QStringLiteral("pro_300.xml"));
    }
    // After a failed packing the blocking directory is still in place, so the leftover check is
    // only made when packing succeeded.
    if (!packingFails)
        QCOMPARE(transferLeftovers(*folders), QStringList());
    QVERIFY(!w->transferProgress->isVisible());
}

void PcTransferTest::exportRefusals()
{
    openEnglish();
    FileDialogAnswerer dialogs;
    MessageAnswerer messages;
    // An empty editing list: no dialog at all.
    w->editCount = 0;
    w->exportPcAction->trigger();
    QCOMPARE(messages.texts, QStringList{"No programs in right table!"});
    QCOMPARE(dialogs.seen.size(), 0);
    QVERIFY(w->centralPanel->isEnabled());
    // A cancelled dialog: nothing written, no message.
    setEditList(*w, {namedProgram("Alpha")}, 0);
    w->exportPcAction->trigger();
    QCOMPARE(dialogs.seen.size(), 1);
    QCOMPARE(messages.texts.size(), 1);
    QCOMPARE(transferLeftovers(*folders), QStringList());
    QVERIFY(w->centralPanel->isEnabled());
}

// Rows with an empty content first export two programs into a pc folder. A row with a file name
// other than programs.qpk then renames that export, which shows that the import does not depend on
// the file name.
void PcTransferTest::importFromFolder_data()
{
    QTest::addColumn<QString>("fileName");      // empty: the dialog is cancelled
    QTest::addColumn<QByteArray>("content");    // empty: an export of the editing list
    QTest::addColumn<QStringList>("loaded");    // empty: unchanged
    QTest::addColumn<QString>("message");
    QTest::newRow("export of this program") << "programs.qpk" << QByteArray() << QStringList{"Alpha", "Beta"}
                                            << QString();
    QTest::newRow("another name") << "mine.qpk" << QByteArray() << QStringList{"Alpha", "Beta"} << QString();
    QTest::newRow("no archive") << "broken.qpk" << QByteArray("<CProgram/>") << QStringList()
                                << "The archive is damaged or holds no programs. The loaded programs were kept.";
    // An empty file name queues an empty answer, which cancels the file dialog; the loaded list
    // and the source label then stay as they were.
    QTest::newRow("dialog cancelled") << "" << QByteArray() << QStringList() << QString();
}

void PcTransferTest::importFromFolder()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, loaded);
    QFETCH(QString, message);
    openEnglish();
    const QStringList before = loadedNames(*w);
    const QString label = w->sourceLabel->text();
    const QString source = folders->home() + QStringLiteral("/pc/") + fileName;
    if (!fileName.isEmpty() && content.isEmpty()) {
        setEditList(*w, {namedProgram("Alpha"), namedProgram("Beta")}, 0);
        FileDialogAnswerer dialogs;
        dialogs.queue(folders->home() + QStringLiteral("/pc"));
        QDir().mkpath(folders->home() + QStringLiteral("/pc"));
        MessageAnswerer messages;
        w->exportPcAction->trigger();
        QCOMPARE(messages.texts, QStringList{"Programs were exported to PC successful!"});
        if (fileName != QLatin1String("programs.qpk"))
            QVERIFY(QFile::rename(folders->home() + QStringLiteral("/pc/programs.qpk"), source));
    } else if (!fileName.isEmpty()) {
        writeTestFile(source, content);
    }

    FileDialogAnswerer dialogs;
    dialogs.queue(fileName.isEmpty() ? QString() : source);
    MessageAnswerer messages;
    w->importPcAction->trigger();

    QCOMPARE(dialogs.seen.size(), 1);
    const auto &seen = dialogs.seen.first();
    QCOMPARE(seen.mode, QFileDialog::ExistingFile);
    QVERIFY(!seen.native);
    QCOMPARE(seen.acceptLabel, QStringLiteral("Select file"));
    QCOMPARE(seen.rejectLabel, QStringLiteral("Cancel"));
    QCOMPARE(seen.directory, QDir(desktop()).absolutePath());
    QCOMPARE(seen.filters, QStringList{"*.qpk"});

    QCOMPARE(messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(loadedNames(*w), loaded.isEmpty() ? before : loaded);
    QCOMPARE(w->loadedTable->rowCount(), w->loadedCount);
    // A successful import sets the source label to "PC"; a failed or cancelled one keeps the old
    // label.
    QCOMPARE(w->sourceLabel->text(), loaded.isEmpty() ? label : QStringLiteral("PC"));
    QCOMPARE(transferLeftovers(*folders), QStringList());
    QVERIFY(w->centralPanel->isEnabled());
}

// An export cut short (the copy was interrupted) is damaged as a whole: one
// that ends at a 64 KiB boundary, and one whose copy set the file's full size
// first, its rest left zero bytes (from a member's header or from inside its
// data), which libarchive reads as the end marker.
void PcTransferTest::importCutArchive_data()
{
    // Row 1 cuts the file at a fixed offset from its start. Rows 2 and 3 keep the file size but
    // overwrite with zero bytes from a member's header on.
    QTest::addColumn<int>("member");   // offsets count from this member's header; 0: from the start
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("zeros");   // zero bytes from there on, the size unchanged; otherwise cut there
    QTest::newRow("cut at 128 KiB") << 0 << 128 * 1024 << false;
    QTest::newRow("zeros from member 151 on") << 151 << 0 << true;
    QTest::newRow("zeros from inside member 151") << 151 << 1024 << true;
}

void PcTransferTest::importCutArchive()
{
    QFETCH(int, member);
    QFETCH(int, offset);
    QFETCH(bool, zeros);
    openEnglish();
    // 300 programs are exported, so the archive is long enough for both a cut at 128 KiB and a
    // damaged member 151.
    std::vector<Program> programs;
    for (int i = 1; i <= 300; ++i)
        programs.push_back(namedProgram("P" + std::to_string(i)));
    setEditList(*w, programs, 0);
    const QString folder = folders->home() + QStringLiteral("/pc");
    QDir().mkpath(folder);
    {
        FileDialogAnswerer dialogs;
        dialogs.queue(folder);
        MessageAnswerer messages;
        w->exportPcAction->trigger();
        QCOMPARE(messages.texts, QStringList{"Programs were exported to PC successful!"});
    }
    const QString archive = folder + QStringLiteral("/programs.qpk");
    QByteArray bytes = TestFolders::readFile(archive);
    const QList<qint64> headers = tarHeaderOffsets(bytes);
    // tarHeaderOffsets must give 301 offsets for this archive; headers.at(member - 1) then takes
    // the offset for the given member.
    QCOMPARE(headers.size(), 301);
    // For example, member 151 with offset 1024 starts 1024 bytes after the offset stored at index
    // 150. Member 0 counts from byte 0, so the first row cuts at exactly 131072.
    const int at = int(member == 0 ? 0 : headers.at(member - 1)) + offset;
    if (zeros)
        bytes.replace(at, bytes.size() - at, QByteArray(bytes.size() - at, '\0'));
    else
        bytes.truncate(at);
    writeTestFile(archive, bytes);
    const QStringList before = loadedNames(*w);
    const QString label = w->sourceLabel->text();

    FileDialogAnswerer dialogs;
    dialogs.queue(archive);
    MessageAnswerer messages;
    w->importPcAction->trigger();

    // All three ways of damage end in the same message, and nothing is loaded from the members
    // before the damaged point.
    QCOMPARE(messages.texts, QStringList{"The archive is damaged (it ends too early). The loaded programs were kept."});
    QCOMPARE(loadedNames(*w), before);
    QCOMPARE(w->sourceLabel->text(), label);
    QCOMPARE(transferLeftovers(*folders), QStringList());
}

// The import empties its work folder before it copies the chosen file, and
// an export replaces the work archive: a file there, or a link to one, is
// refused before anything is removed. Any other file of the per-user data
// folder is imported.
void PcTransferTest::importFromOwnFolders_data()
{
    QTest::addColumn<QString>("archive");   // relative to the per-user data folder
    QTest::addColumn<QString>("linkAt");    // a link made here (relative to HOME) ...
    QTest::addColumn<QString>("linkTo");    // ... to this (relative to the per-user data folder)
    QTest::addColumn<QString>("chosen");    // relative to HOME; empty: the archive itself
    QTest::addColumn<bool>("refused");
    // The first seven rows must be refused: files in or below the import folder, in the export
    // folder, or the work archive, whether chosen directly or through a link. The last two rows
    // reach a plain file of the data folder, directly or through a linked folder, and must be
    // imported.
    QTest::newRow("file in the import folder") << "import/mine.qpk" << "" << "" << "" << true;
    QTest::newRow("file below the import folder") << "import/old/mine.qpk" << "" << "" << "" << true;
    QTest::newRow("file in the export folder") << "export/mine.qpk" << "" << "" << "" << true;
    QTest::newRow("link to a file in the import folder")
        << "import/mine.qpk" << "mine.qpk" << "import/mine.qpk" << "mine.qpk" << true;
    QTest::newRow("import folder through a link") << "import/mine.qpk" << "imp" << "import" << "imp/mine.qpk" << true;
    QTest::newRow("the work archive") << "programs.qpk" << "" << "" << "" << true;
    QTest::newRow("link to the work archive") << "programs.qpk" << "mine.qpk" << "programs.qpk" << "mine.qpk" << true;
    QTest::newRow("other file in the per-user data folder") << "mine.qpk" << "" << "" << "" << false;
    QTest::newRow("the per-user data folder through a link")
        << "mine.qpk" << "data" << "" << "data/mine.qpk" << false;
}

void PcTransferTest::importFromOwnFolders()
{
    QFETCH(QString, archive);
    QFETCH(QString, linkAt);
    QFETCH(QString, linkTo);
    QFETCH(QString, chosen);
    QFETCH(bool, refused);
    openEnglish();
    const QString file = folders->userData() + QLatin1Char('/') + archive;
    const QByteArray bytes = tarOf({{"pro_001.xml", programFileBytes(namedProgram("One"))}});
    writeTestFile(file, bytes);
    if (!linkAt.isEmpty())
        QVERIFY(QFile::link(QDir::cleanPath(folders->userData() + QLatin1Char('/') + linkTo),
                            folders->home() + QLatin1Char('/') + linkAt));
    const QStringList before = loadedNames(*w);
    const QString label = w->sourceLabel->text();

    FileDialogAnswerer dialogs;
    dialogs.queue(chosen.isEmpty() ? file : folders->home() + QLatin1Char('/') + chosen);
    MessageAnswerer messages;
    w->importPcAction->trigger();

    QCOMPARE(dialogs.seen.size(), 1);
    // The chosen archive must still hold its bytes afterwards; this proves that a refusal comes
    // before any file is removed.
    QCOMPARE(TestFolders::readFile(file), bytes);
    if (refused) {
        QCOMPARE(messages.texts,
                 QStringList{"This folder is used by the program itself. Please select another folder!"});
        QCOMPARE(loadedNames(*w), before);
        QCOMPARE(w->sourceLabel->text(), label);
    } else {
        QCOMPARE(messages.texts, QStringList());
        // The archive written above holds the single member pro_001.xml with the program "One", so
        // a successful import loads exactly that name.
        QCOMPARE(loadedNames(*w), QStringList{"One"});
        QCOMPARE(w->sourceLabel->text(), QStringLiteral("PC"));
    }
    QVERIFY(w->centralPanel->isEnabled());
}

// The per-user data folder and its work folders are emptied by the clean-up
// of every transfer: an archive exported there would be lost.
void PcTransferTest::exportIntoOwnFolders_data()
{
    QTest::addColumn<QString>("folder");   // relative to the per-user data folder
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("per-user data folder") << "" << false;
    QTest::newRow("its export folder") << "export" << false;
    QTest::newRow("its import folder") << "import" << false;
    QTest::newRow("a link to the per-user data folder") << "" << true;
}

void PcTransferTest::exportIntoOwnFolders()
{
    QFETCH(QString, folder);
    QFETCH(bool, throughLink);
    openEnglish();
    setEditList(*w, {namedProgram("Alpha")}, 0);
    QString target = folders->userData() + QLatin1Char('/') + folder;
    QDir().mkpath(target);
    // A file placed in the target folder must survive. The refusal has to come before the clean-up
    // that empties these folders.
    writeTestFile(target + QStringLiteral("/notes.txt"), "kept");
    if (throughLink) {
        const QString link = folders->home() + QStringLiteral("/data-link");
        QVERIFY(QFile::link(target, link));
        target = link;
    }
    // The file list is taken through the link as well, so the comparison below also covers the
    // linked case.
    const QStringList files = QDir(target).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(files.contains(QStringLiteral("notes.txt")));

    FileDialogAnswerer dialogs;
    dialogs.queue(target);
    MessageAnswerer messages;
    w->exportPcAction->trigger();

    QCOMPARE(dialogs.seen.size(), 1);
    QCOMPARE(messages.texts, QStringList{"This folder is used by the program itself. Please select another folder!"});
    // The refusal message box carries the red-border style sheet on the widget named m1.
    QCOMPARE(messages.styleSheets.last(), QStringLiteral("QWidget#m1{border: 2px solid rgb(255,0,0)}"));
    QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Hidden), files);
    // No work archive is created in the per-user data folder when the export is refused.
    QVERIFY(!QFileInfo::exists(folders->userData() + QStringLiteral("/programs.qpk")));
    QVERIFY(w->centralPanel->isEnabled());
}

// Without a desktop folder both dialogs open in the home folder.
void PcTransferTest::dialogsWithoutDesktop()
{
    // No desktop folder is made, and the check below confirms it does not exist.
    openEnglish(false);
    QVERIFY(!QFileInfo::exists(desktop()));
    setEditList(*w, {namedProgram("Alpha")}, 0);
    FileDialogAnswerer dialogs;
    // Nothing is queued, so both dialogs are cancelled; only their start folders are checked.
    w->importPcAction->trigger();
    w->exportPcAction->trigger();
    QCOMPARE(dialogs.seen.size(), 2);
    QCOMPARE(dialogs.seen.at(0).directory, QDir(folders->home()).absolutePath());
    QCOMPARE(dialogs.seen.at(1).directory, QDir(folders->home()).absolutePath());
}

void PcTransferTest::dialogLabelsTranslated_data()
{
    // The folder dialog's field names a folder, not a file.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("folderLabel");
    // The expected text of the folder dialog's name field for each language code. The French entry
    // uses a no-break space before the colon. A code missing from this table would give an empty
    // expected label.
    const QHash<QString, QString> folder{
        {"de", "&Ordner:"}, {"en", "&Folder:"}, {"fr", QString::fromUtf8("&Dossier\u00a0:")},
        {"it", "&Cartella:"}, {"es", "&Carpeta:"}, {"pt", "&Pasta:"},
        {"zh", QString::fromUtf8("文件夹(&F)：")}};
    // One data row is made for each entry of Languages, named by its code, so a language added to
    // the table needs an entry here too.
    for (int i = 0; i < LanguageTableSize; ++i)
        QTest::newRow(Languages[i].code) << i << folder.value(QLatin1String(Languages[i].code));
}

// Every text of both dialogs is the program's own, in the chosen language,
// not the toolkit's (which follows the system's language, or has none).
void PcTransferTest::dialogLabelsTranslated()
{
    QFETCH(int, language);
    QFETCH(QString, folderLabel);
    makeFolders(TestFolders::WithData, false);
    QDir().mkpath(desktop());
    startWindow();
    // The language is chosen through its action, and the events are processed so that the change
    // reaches the widgets before the dialogs open.
    w->languageActions[language]->trigger();
    QCoreApplication::processEvents();
    QTranslator translator;
    // The same translation file is loaded here to build the expected texts. The test then compares
    // against the file and not against fixed strings.
    QVERIFY(translator.load(builtDataDir() + QStringLiteral("/lang/t47tool_") + QLatin1String(Languages[language].code)));
    const bool english = QLatin1String(Languages[language].code) == QLatin1String("en");
    auto shown = [&](const char *source) {
        // When a text has no translation in the file, the untranslated source string is expected
        // instead.
        const QString text = translator.translate("T47progs", source);
        return text.isEmpty() ? QString::fromLatin1(source) : text;
    };
    const QStringList fileLabels{shown("Look in:"), shown("File &name:"), shown("Files of type:")};
    // For every language except English, at least one of the file-dialog labels must differ from
    // the source strings, so a missing translation file cannot pass unnoticed.
    if (!english)
        QVERIFY2(fileLabels != QStringList({"Look in:", "File &name:", "Files of type:"}), "labels untranslated");
    // The folder dialog shares the first and last labels with the file dialog, but its name field
    // uses the folder text from the data row.
    const QStringList folderLabels{shown("Look in:"), folderLabel, shown("Files of type:")};

    setEditList(*w, {namedProgram("Alpha")}, 0);
    FileDialogAnswerer dialogs;
    w->importPcAction->trigger();
    w->exportPcAction->trigger();
    QCOMPARE(dialogs.seen.size(), 2);
    // The import opens first and the export second, so index 0 is the file dialog and index 1 the
    // folder dialog.
    QCOMPARE(dialogs.seen.at(0).fieldLabels, fileLabels);
    QCOMPARE(dialogs.seen.at(1).fieldLabels, folderLabels);
    for (const auto &seen : dialogs.seen)
        QCOMPARE(seen.rejectLabel, shown("Cancel"));
    QCOMPARE(dialogs.seen.at(0).acceptLabel, shown("Select file"));
    QCOMPARE(dialogs.seen.at(1).acceptLabel, shown("Select folder"));
}

QTEST_MAIN(PcTransferTest)
#include "tst_pctransfer.moc"
