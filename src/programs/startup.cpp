// Construction of the main window, the per-user data folder with its state
// files, and the shutdown with its save prompt.
#include "app/t47progs.h"
#include "app/diagnostics.h"
#include "app/elidedlabel.h"
#include "app/popupwidgets.h"
#include "app/fpu.h"
#include "programs/programfile.h"
#include "programs/safefile.h"
#include "transfer/setfolders.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <cstdio>

namespace {

// Pixels between the end of the source text and the counter in the status bar.
constexpr int SourceCounterGap = 16;

// First line of a small text file without its line end; empty when the file
// is missing, unreadable or no regular file (a FIFO would block the start).
// `ok` tells whether the file could be read.
QByteArray firstLine(const QString &path, bool *ok = nullptr)
{
    QFile file;
    if (!openRegularFile(file, path)) {
        if (ok)
            *ok = false;
        return QByteArray();
    }
    if (ok)
        *ok = true;
    QByteArray line = file.readLine(4096);
    if (line.endsWith('\n')) {
        line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return line;
}

bool sameVersion(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

QStringList sortedFolders(const QDir &dir)
{
    return dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

// Removes a preinstalled set of the per-user library with all it holds. A
// set that is a link to a folder elsewhere loses only the link: nothing
// outside the library is the program's to remove.
bool removePreinstalledSet(const QString &path)
{
    if (removeSetFolder(path, nullptr))
        return true;
    return !QFileInfo(path).isSymLink() && QDir(path).removeRecursively();
}

} // namespace

T47progs::T47progs()
    : QMainWindow(nullptr)
{
    setExtendedPrecision();
    Q_INIT_RESOURCE(images);

    startDir = QDir(QDir::currentPath());

    if (loadToolkitTranslation(qtTranslator, QLocale::system()))
        QApplication::installTranslator(&qtTranslator);

    const QDir home(QDir::homePath());
    if (!QFileInfo(home.filePath(QStringLiteral("AppData"))).isDir()
        && !home.mkpath(QStringLiteral("AppData")))
        showMessage(tr("Could not create AppData directory!"), ErrorMessage);
    if (!QFileInfo(home.filePath(QStringLiteral("AppData/Local"))).isDir()
        && !home.mkpath(QStringLiteral("AppData/Local")))
        showMessage(tr("Could not create Local directory!"), ErrorMessage);

    localAppDataDir = QDir(QDir::homePath() + QStringLiteral("/AppData/Local"));
    userDataDir = QDir(localAppDataDir.path() + QStringLiteral("/t47tool_data"));
    programSetsDir = QDir(userDataDir.path() + QStringLiteral("/programs"));
    programSetsDir.setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    programSetsDir.setSorting(QDir::Name | QDir::IgnoreCase);
    importDir = QDir(userDataDir.path() + QStringLiteral("/import"));
    exportDir = QDir(userDataDir.path() + QStringLiteral("/export"));

    activeTable = 1;

    const QString versionFile = userDataDir.path() + QStringLiteral("/version.txt");
    if (!userDataDir.exists()) {
        createUserDataFolder();
    } else {
        // A per-user folder without a version file is a first start that
        // could not complete (a full disk): it is set up now, beside what
        // the user keeps there, as after a change of version.
        bool readable = false;
        const QByteArray version = firstLine(versionFile, &readable);
        if (!readable || !sameVersion(version, programVersion)) {
            for (const QString &name : sortedFolders(programSetsDir)) {
                if (name.startsWith(QLatin1Char('_')) && !removePreinstalledSet(programSetsDir.filePath(name)))
                    diagnostic("Could not delete Quma Programs\n");
            }
            // The new version is recorded only when every preinstalled file
            // is in place; otherwise the next start removes and copies again.
            if (copyPreinstalledSets())
                writeFileBytes(versionFile, programVersion + "\r\n");
        }
    }
    // A save stopped part-way (a power cut, a kill) is finished or undone:
    // each set folder then holds one whole set.
    clearInterruptedSaves(programSetsDir.absolutePath());

    readSettingsFile();

    sourceCaption = new QLabel;
    transferProgress = new QProgressBar;
    transferProgress->setMinimum(0);
    transferProgress->setMaximum(99);
    transferProgress->setValue(0);
    transferProgress->setTextVisible(true);
    transferProgress->hide();

    createActions();
    createMenus();
    fileToolBar = addToolBar(QStringLiteral("File"));
    createToolBar();

    const QFont statusFont = popupFont();
    sourceLabel = new ElidedLabel;
    sourceLabel->setFont(statusFont);
    sourceLabel->setContentsMargins(0, 0, SourceCounterGap, 0);
    editCountLabel = new QLabel;
    editCountLabel->setFont(statusFont);
    statusBar()->addPermanentWidget(sourceCaption, 0);
    statusBar()->addPermanentWidget(sourceLabel, 1);
    statusBar()->addPermanentWidget(transferProgress, 0);
    statusBar()->addPermanentWidget(editCountLabel, 0);

    loadStandardSet();

    createLoadedTable();
    createEditTable();
    buildPhaseOverview();
    buildDetailOverview();
    buildProgramHeader();
    createTableButtons();

    const QFont titleFont = popupFont();
    loadedTitle = new QLabel(QStringLiteral(" ") + tr("Loaded programs"));
    loadedTitle->setFont(titleFont);
    editTitle = new QLabel(QStringLiteral(" ") + tr("Programs for editing"));
    editTitle->setFont(titleFont);

    auto *loadedColumn = new QVBoxLayout;
    loadedColumn->addWidget(loadedTitle);
    loadedColumn->addWidget(loadedTable);
    auto *editColumn = new QVBoxLayout;
    editColumn->addWidget(editTitle);
    editColumn->addWidget(editTable);
    tablesRow = new QHBoxLayout;
    tablesRow->setContentsMargins(0, 0, 0, 0);
    tablesRow->addLayout(loadedColumn);
    tablesRow->addLayout(loadedButtons);
    tablesRow->addLayout(editColumn);
    tablesRow->addLayout(editButtons);
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    mainColumn = new QVBoxLayout;
    mainColumn->setContentsMargins(0, 0, 0, 0);
    mainColumn->addWidget(headerPanel);
    mainColumn->addWidget(phaseStrip);
    mainColumn->addWidget(detailStrip);
    mainColumn->addWidget(line);
    mainColumn->addLayout(tablesRow);
    centralPanel = new QWidget;
    centralPanel->setContentsMargins(0, 0, 0, 0);
    centralPanel->setLayout(mainColumn);
    setCentralWidget(centralPanel);

    loadedTable->selectRow(0);
    showProgram(1, 0);

    readLanguageFile();
    retranslateUi();
    // The overview was filled before the language was known: its header
    // shows the name and material in the chosen language from the start.
    showActiveProgram();

    sourceCaption->setText(tr("opened program list: "));
    editCountLabel->setText(QString::asprintf("0/%d", MaxEditPrograms));
    setActiveTable(1);
    heat1Gradient = DefaultGradient;
    heat2Gradient = DefaultGradient;

    if (!templateLoaded)
        showMessage(tr("The template program ./data/empty.xml could not be read. "
                       "New programs and exports are not possible."),
                    ErrorMessage);
}

T47progs::~T47progs()
{
    // Pop-ups are top-level windows without a parent.
    QWidget *const popups[] = {preDryWindow, heat1Window, heat2Window, vac1Window, vac2Window,
                               coolingWindow, nameWindow, newProgramWindow, aboutWindow,
                               saveWindow, loadWindow, deleteWindow, exportWindow,
                               importWindow, prepareWindow, kelvaneWindow};
    for (QWidget *popup : popups)
        delete popup;
}

void T47progs::createUserDataFolder()
{
    if (userDataDir.exists())
        return;
    const bool made = QDir().mkpath(userDataDir.path());
    if (!made)
        showMessage(tr("Could not create home working directory!"), ErrorMessage);
    // Until every preinstalled file is in place the version file holds an
    // empty line: a start after an interrupted or failed copy then sees
    // another version and copies again.
    const QString versionFile = userDataDir.path() + QStringLiteral("/version.txt");
    writeFileBytes(versionFile, "\r\n");
    bool complete = QDir().mkpath(programSetsDir.path());
    if (!complete)
        showMessage(tr("Could not create home programs directory!"), ErrorMessage);
    if (copyPreinstalledSets() && complete)
        writeFileBytes(versionFile, programVersion + "\r\n");
    // When not even the version file could be written (a full disk), the
    // folder made here is removed again with all it got, so that the next
    // start is a first start once more.
    if (made && !QFileInfo::exists(versionFile))
        QDir(userDataDir.path()).removeRecursively();
}

bool T47progs::copyPreinstalledSets()
{
    bool foldersMade = true;
    bool filesCopied = true;
    const QDir source(startDir.absoluteFilePath(QStringLiteral("data/programs")));
    for (const QString &name : sortedFolders(source)) {
        if (!name.startsWith(QLatin1Char('_')))
            continue;
        const QString targetPath = programSetsDir.path() + QLatin1Char('/') + name;
        if (!QDir().mkpath(targetPath))
            foldersMade = false;
        const QDir from(source.filePath(name));
        for (const QString &file : from.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
            // Never overwrites: a file left over from a failed removal counts
            // as not copied. A copy cut short by a full disk leaves no file.
            if (!copyRegularFile(from.filePath(file), targetPath + QLatin1Char('/') + file))
                filesCopied = false;
        }
    }
    // One message of each kind for the whole copy, however many folders or
    // files failed (a full disk fails them all).
    if (!foldersMade)
        showMessage(tr("Could not create program directory!"), ErrorMessage);
    if (!filesCopied)
        showMessage(tr("Could not copy programs!"), ErrorMessage);
    return foldersMade && filesCopied;
}

void T47progs::loadStandardSet()
{
    const QDir source(startDir.absoluteFilePath(QStringLiteral("data/programs")));
    QString standardSet;
    for (const QString &name : sortedFolders(source)) {
        if (name.left(15) == QLatin1String("__QUMA_Standard"))
            standardSet = name;
    }
    loadedCount = 0;
    if (!standardSet.isEmpty())
        readProgramSet(source.filePath(standardSet));
    QDir::setCurrent(startDir.absolutePath());

    QString error;
    templateLoaded = readProgramFile(startDir.absoluteFilePath(QStringLiteral("data/empty.xml")),
                                     templateProgram, &error);
    if (!templateLoaded) {
        diagnostic("Template ./data/empty.xml not read: %s\n", qPrintable(error));
    }
    sourceLabel->setText(standardSet);
}

void T47progs::readLanguageFile()
{
    const QString path = userDataDir.path() + QStringLiteral("/lang.dat");
    const QByteArray code = QFile::exists(path) ? firstLine(path) : QByteArray("de");
    const int index = languageIndex(code, 1);   // English for anything unknown
    if (languageActions[index])
        languageActions[index]->setChecked(true);
}

void T47progs::readSettingsFile()
{
    const QString path = userDataDir.path() + QStringLiteral("/settings.dat");
    const QByteArray value = QFile::exists(path) ? firstLine(path) : QByteArray("1");
    showPreinstalled = readNumber(value.toStdString());
}

void T47progs::closeEvent(QCloseEvent *event)
{
    writeFileBytes(userDataDir.path() + QStringLiteral("/lang.dat"),
                   QByteArray(languageCode(currentLanguage())));
    writeFileBytes(userDataDir.path() + QStringLiteral("/settings.dat"),
                   QByteArray::number(showPreinstalled));
    if (editCount == 0) {
        event->accept();
        return;
    }
    if (askOkCancel(tr("Save programs selection?")) == 0) {
        event->ignore();
        saveProgs();
        quitAfterSave = 1;
    } else {
        event->accept();
    }
}
