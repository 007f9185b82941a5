// The main window of the T47 program tool. One object of this class exists for
// the whole run and owns every list, folder, translator and widget. Its member
// functions are spread over the folders of src/ by area; each group below names
// the file that defines it.
#ifndef T47PROGS_H
#define T47PROGS_H

#include <QDir>
#include <QMainWindow>
#include <QString>
#include <QTime>
#include <QTranslator>
#include <memory>

#include "app/languages.h"
#include "app/limits.h"
#include "programs/programrecord.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QCloseEvent;
class QHBoxLayout;
class QItemSelectionModel;
class QLabel;
class QLayout;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolBar;
class QVBoxLayout;
class myTime;
class TransferLock;
struct ExtractResult;
struct archive;

// Kind of a message box, passed to showMessage() as a whole number.
enum MessageKind { ErrorMessage = 1, InfoMessage = 2 };


class T47progs : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int LanguageCount = LanguageTableSize;   // de, en, fr, it, es, pt, zh

    // --- src/programs/startup.cpp: construction, per-user folder, shutdown
    T47progs();
    ~T47progs() override;
    void loadStandardSet();
    bool copyPreinstalledSets();   // true when every file is in place
    void createUserDataFolder();
    void readLanguageFile();
    void readSettingsFile();
    void closeEvent(QCloseEvent *event) override;

    // --- src/programs/programset.cpp: reading and writing program sets
    // Returns false when the target folder cannot be entered or any file
    // could not be written completely.
    bool writeProgramSet(bool padTo300, QString targetDir);
    void readProgramSet(QString folder);

    // --- src/app/popups.cpp: pop-up discipline, message boxes, event filter
    // The opener of a pop-up calls disableUi(); the pop-up's close event
    // enables the main window again (eventFilter).
    void disableUi();
    void enableUi();
    // True while a pop-up window is shown.
    bool popupOpen() const;
    // Both boxes disable the main window while they are open and afterwards
    // enable it again unless a pop-up is still open behind them.
    void showMessage(const QString &text, int kind);
    int askOkCancel(const QString &text);
    int runMessageBox(const QString &text, bool question, const QString &styleSheet);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A new window for a pop-up member; the window of an earlier opening is
    // closed and not used again, so it is deleted.
    QWidget *replacePopup(QWidget *&member);
    // The last step of every pop-up builder: a new window for the member
    // (replacePopup) laid out by `layout`, titled (unless `title` is empty),
    // watched by this window's event filter, sized, application-modal, placed
    // at `offset` from the central widget, frameless with a grey border, and
    // shown. Returns the window.
    QWidget *showPopup(QWidget *&member, QLayout *layout, const QString &title,
                       const QString &objectName, const QSize &size, const QPoint &offset);
    // The program at the current row of the editing table (caller guarantees
    // the row indexes the editing list).
    Program &currentProgram();
    bool hasCurrentProgram() const;
    // OK of a list window: true when exactly one row is selected; otherwise
    // shows `message` as an error and keeps the main window disabled under
    // the list window, which stays open.
    bool oneRowChosen(QItemSelectionModel *selection, const QString &message);

    // --- src/tables/tables.cpp: the two program tables
    void createLoadedTable();
    void createEditTable();
    void fillLoadedTable();
    // After the loaded list was replaced (a set loaded, a Kelvane import):
    // refill the left table, make it active and show its first program.
    void presentLoadedList();
    void fillEditTable();
    void setActiveTable(int table);
    int editInsertionPoint();
    // Index of the first checked language action, -1 when none is checked.
    int currentLanguage() const;

    // --- src/tables/overview.cpp: the program overview
    void buildPhaseOverview();
    void buildDetailOverview();
    void buildProgramHeader();
    void showProgram(int table, int row);
    void showActiveProgram();   // the current row of the active table

    // --- src/tables/listops.cpp: editing-list operations
    void createTableButtons();
    void openNewProgramWindow();
    void insertLoadedPrograms(const QList<int> &sources);
    void compactLoadedPrograms();
    void fillEmptyLocalizedNames();

    // --- src/app/menus.cpp: actions, menus, tool bar, languages, help, about
    void createActions();
    void createMenus();
    void createToolBar();
    void retranslateUi();

    // --- src/editing/phaserules.cpp: phase rules
    void initHeat1Gradient();
    void initHeat2Gradient();
    void applyPhaseRules();

    // --- src/editing/predrywindow.cpp, heatwindow.cpp, vacwindow.cpp,
    //     coolingwindow.cpp, namewindow.cpp: phase and name windows
    void buildPreDryWindow();    // predrywindow.cpp
    void buildHeat1Window();     // heatwindow.cpp
    void buildHeat2Window();     // heatwindow.cpp
    void buildVac1Window();      // vacwindow.cpp
    void buildVac2Window();      // vacwindow.cpp
    void buildCoolingWindow();   // coolingwindow.cpp
    void buildNameWindow();      // namewindow.cpp

    // --- src/transfer/pipeline.cpp: the transfer archive and the export and
    //     import steps that the USB stick and the PC folder share
    // Packs the working folder into "../programs.qpk"; false when the archive
    // is missing or incomplete.
    bool writeProgramArchive();
    // Unpacks the plain program-file members of a tar archive into the
    // working folder (see extractIntoWorkingFolder).
    ExtractResult extractArchive(const char *fileName);
    int copyArchiveData(struct archive *reader, struct archive *writer);
    // Writes the 300 program files of the editing list into the export folder
    // and packs them into the work archive (with `withProgress` the progress
    // bar shows 60 between the two). Returns the error to show, empty when the
    // work archive is complete.
    QString buildWorkArchive(bool withProgress);
    QString workArchivePath() const;
    // Puts the work archive into `folder` as "programs.qpk" (complete or not
    // at all); with `removeOthers` the other files of that folder go once it
    // is in place.
    bool placeWorkArchive(const QString &folder, bool removeOthers);
    // Removes the export folder and the work archive.
    void removeExportFiles();
    // Copies, unpacks and reads an archive into the loaded list; the list is
    // replaced only when the archive was unpacked in full and held programs.
    // True when it was replaced.
    bool importArchiveFile(const QString &source);
    // Takes the lock of the per-user work folders for one transfer; when
    // another transfer holds it, says so and returns null.
    std::unique_ptr<TransferLock> lockTransfers();
    // True when libarchive can be loaded; otherwise says so, in the words of
    // an export or of an import, and returns false. Every transfer asks
    // first, before it asks or writes anything.
    enum class ArchiveUse { Export, Import };
    bool archiveLibraryAvailable(ArchiveUse use);

    // --- src/transfer/drivewindows.cpp: the removable-drive windows
    int scanDrives();
    static constexpr int DriveColumnWidth = 100;   // the drive column as a window opens
    // AtLeastDefault: the drive column at least DriveColumnWidth wide;
    // FitContents: both columns as wide as their contents.
    enum class DriveColumns { AtLeastDefault, FitContents };
    void fillDriveTable(QTableWidget *table, int count,
                        DriveColumns columns = DriveColumns::AtLeastDefault);
    void openDriveWindow(int kindIndex);   // index into the family table

    // --- src/transfer/usbtransfer.cpp
    void setTransferProgress(int value, int visible);
    // --- src/transfer/sets.cpp: the library of saved program sets
    // Builds and shows the Load (0), Save (1) or Delete (2) window.
    void buildSetWindow(int kindIndex);
    // Refills the list of an open library window from the library folder.
    void fillSetTable(QTableWidget *table, bool withPreinstalled);
    QString setPath(const QString &name) const;

    // --- src/transfer/kelvane.cpp: the Kelvane import
    // Converts the ".kxf" file of that name in kelvaneFolder into the loaded list.
    void importKelvaneProgram(QString fileName);

public slots:
    // Main window, the two program tables: clicks that pick a program
    // (src/tables/tables.cpp)
    void onClick2();
    void tableSingleClick();
    void table2SingleClick();

    // Main window, the buttons beside the tables, and the new-program window
    // (savenamelightwindow, closenamelightwindow) (src/tables/listops.cpp)
    void button3Click();
    void button4Click();
    void copySelected();
    void deleteSelection();
    void tab2NewProg();
    void tab2MoveUp();
    void tab2MoveDown();
    void savenamelightwindow();
    void closenamelightwindow();

    // Menus, language choice, help, the about window and the table headers
    // (src/app/menus.cpp)
    void languageSelect(QAction *action);
    void helpcontents();
    void helpcontents2();
    void aboutwindow();
    void aboutWindowOkButton();
    void table1HeaderClick(int section);
    void table2HeaderClick(int section);

    // Heating windows (row1/row3 = first/second heating) and vacuum windows:
    // display-format switch of their long duration edits (src/editing/mytime.cpp)
    void row1TimeChanged2(QTime time);
    void row3TimeChanged2(QTime time);
    void vac1TimeChanged(QTime time);
    void vac2TimeChanged(QTime time);

    // Pre-drying window ("row1" here is pre-drying: row1Time1Changed is its
    // total time, row1Time2/3Changed its two stage times) (src/editing/predrywindow.cpp)
    void saverow1displaywindow();
    void closerow1displaywindow();
    void enablerow1displaywindow(int state);
    void row1Time1Changed();
    void row1Time2Changed();
    void row1Time3Changed();
    void row1Lift1Changed();
    void row1Lift2Changed();
    void row1Lift3Changed();

    // Heating windows: row2 and row1TimeChanged/row1TempChanged serve the first
    // heating, row3 the second (src/editing/heatwindow.cpp)
    void saverow2displaywindow();
    void saverow3displaywindow();
    void closerow2displaywindow();
    void closerow3displaywindow();
    void enablerow2displaywindow(int state);
    void enablerow3displaywindow(int state);
    void row1TimeChanged();
    void row3TimeChanged();
    void row1TempChanged();
    void row3TempChanged();
    void row2GradChanged();
    void row3GradChanged();

    // Vacuum windows: vac1 the first vacuum, vac2 the second (src/editing/vacwindow.cpp)
    void savevac1displaywindow();
    void savevac2displaywindow();
    void closevac1displaywindow();
    void closevac2displaywindow();
    void enablevac1displaywindow(int state);
    void enablevac2displaywindow(int state);
    void vac1TempChanged(int value);
    void vac2TempChanged(int value);

    // Cooling window ("row4") (src/editing/coolingwindow.cpp)
    void saverow4displaywindow();
    void closerow4displaywindow();
    void enablerow4displaywindow(int state);

    // Program-name window, opened by a double click in the editing table
    // (src/editing/namewindow.cpp)
    void doubleclickTabElement();
    void savenamewindow();
    void closenamewindow();
    void nameEditSameLanguage(int state);

    // Set-library windows: Load, Save and Delete (src/transfer/sets.cpp)
    void loadProgs();
    void loadWindowCheckboxChanged(int state);
    void loadTableClicked(int row, int column);
    void loadWindowOkClicked();
    void loadWindowCancel();
    void saveProgs();
    void saveTableClicked(int row, int column);
    void saveWindowOk();
    void saveWindowCancel();
    void deleteProgs();
    void deleteTableClicked(int row, int column);
    void deleteWindowOK();
    void deleteWindowCancel();

    // src/transfer/drivewindows.cpp
    void onClick();
    void importProgs();
    void prepareStick();
    void importKelvaneProgs();
    void exportWindowFinished();
    void importWindowFinished();
    void prepareWindowFinished();
    void importKelvaneWindowCancel();

    // src/transfer/usbtransfer.cpp
    void exportWindowOkClicked();
    void importWindowOkClicked();
    void prepareWindowOkClicked();
    void exportWindowFileSelected(int row, int column);
    void importWindowFileSelected(int row, int column);
    void prepareWindowFileSelected(int row, int column);

    // src/transfer/kelvane.cpp
    void importKelvaneWindowDriveSelected(int row, int column);
    void importKelvaneWindowOk();

    // src/transfer/pctransfer.cpp
    void exportProgsPC();
    void importProgsPC();

public:
    // ---- Lists, counters and versions
    Program loadedPrograms[ListSlots];
    int loadedCount = 0;
    Program editPrograms[ListSlots];
    int editCount = 0;
    Program scratchPrograms[ListSlots];
    Program swapProgram;
    Program templateProgram;
    bool templateLoaded = false;   // false when ./data/empty.xml could not be read
    int activeTable = 1;
    QByteArray programVersion = "v1.0.8";

    // ---- Mode flags and settings
    int quitAfterSave = 0;
    int showPreinstalled = 1;
    int heat1Gradient = DefaultGradient;
    int heat2Gradient = DefaultGradient;
    int lastHeat1Gradient = DefaultGradient;
    int lastHeat2Gradient = DefaultGradient;
    bool heat1LongFormat = false;
    bool heat2LongFormat = false;
    bool vac1LongFormat = false;
    bool vac2LongFormat = false;
    bool kelvaneDriveMode = false;
    QString kelvaneFolder;

    // ---- Folders and translators
    QDir startDir;
    QDir localAppDataDir;
    QDir userDataDir;
    QDir programSetsDir;
    QDir importDir;
    QDir exportDir;
    QTranslator translator;
    QTranslator qtTranslator;
    QString driveRoots[MaxDrives];
    QString driveLabels[MaxDrives];
    int driveCount = 0;   // valid entries of the two drive lists

    // ---- Main window widgets
    QWidget *centralPanel = nullptr;
    QVBoxLayout *mainColumn = nullptr;
    QHBoxLayout *tablesRow = nullptr;
    QLabel *loadedTitle = nullptr;
    QLabel *editTitle = nullptr;
    QLabel *sourceCaption = nullptr;
    QLabel *sourceLabel = nullptr;
    QProgressBar *transferProgress = nullptr;
    QLabel *editCountLabel = nullptr;
    QToolBar *fileToolBar = nullptr;

    // ---- Tables
    QTableWidget *loadedTable = nullptr;
    QTableWidget *editTable = nullptr;
    QItemSelectionModel *loadedSelection = nullptr;
    QItemSelectionModel *editSelection = nullptr;

    // ---- Overview
    QWidget *headerPanel = nullptr;
    QLabel *programNameLabel = nullptr;
    QLabel *materialLabel = nullptr;
    QLabel *programNumberLabel = nullptr;
    QWidget *phaseStrip = nullptr;
    QWidget *detailStrip = nullptr;
    QWidget *preDryPanel = nullptr;
    QWidget *heat1Panel = nullptr;
    QWidget *heat2Panel = nullptr;
    QWidget *coolingPanel = nullptr;
    QWidget *preDryDetailPanel = nullptr;
    QWidget *vac1Panel = nullptr;
    QWidget *vac2Panel = nullptr;
    QLabel *preDryTempLabel = nullptr;
    QLabel *preDryTotalTimeLabel = nullptr;
    QLabel *heat1GradientLabel = nullptr;
    QLabel *heat1TimeLabel = nullptr;
    QLabel *heat1BurnTempLabel = nullptr;
    QLabel *heat1BurnTimeLabel = nullptr;
    QLabel *heat2GradientLabel = nullptr;
    QLabel *heat2TimeLabel = nullptr;
    QLabel *heat2BurnTempLabel = nullptr;
    QLabel *heat2BurnTimeLabel = nullptr;
    QLabel *coolingTempLabel = nullptr;
    QLabel *coolingTimeLabel = nullptr;
    QLabel *coolingLiftLabel = nullptr;
    QLabel *preDryRestLabel = nullptr;
    QLabel *preDryTime2Label = nullptr;
    QLabel *preDryTime1Label = nullptr;
    QLabel *preDryLift3Label = nullptr;
    QLabel *preDryLift2Label = nullptr;
    QLabel *preDryLift1Label = nullptr;
    QLabel *vac1TempLabel = nullptr;
    QLabel *vac1TimeLabel = nullptr;
    QLabel *vac2TempLabel = nullptr;
    QLabel *vac2TimeLabel = nullptr;

    // ---- Table buttons and the new-program window
    QVBoxLayout *loadedButtons = nullptr;
    QVBoxLayout *editButtons = nullptr;
    QPushButton *copyAllButton = nullptr;
    QPushButton *copySelectionButton = nullptr;
    QPushButton *newButton = nullptr;
    QPushButton *moveUpButton = nullptr;
    QPushButton *moveDownButton = nullptr;
    QPushButton *deleteSelectionButton = nullptr;
    QPushButton *deleteAllButton = nullptr;
    QWidget *newProgramWindow = nullptr;
    QLineEdit *nameEdit = nullptr;       // shared with the program-name window
    QLineEdit *materialEdit = nullptr;   // shared with the program-name window

    // ---- Actions, menus, about window
    QAction *exitAction = nullptr;
    QAction *saveAction = nullptr;
    QAction *exportAction = nullptr;
    QAction *importAction = nullptr;
    QAction *exportPcAction = nullptr;
    QAction *importPcAction = nullptr;
    QAction *importKelvaneAction = nullptr;
    QAction *loadAction = nullptr;
    QAction *prepareAction = nullptr;
    QAction *deleteAction = nullptr;
    QMenu *fileMenu = nullptr;
    QMenu *languageMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QActionGroup *languageGroup = nullptr;
    QAction *languageActions[LanguageCount] = {};
    QWidget *aboutWindow = nullptr;

    // ---- Pop-up windows of the phases and the names
    QWidget *preDryWindow = nullptr;
    QWidget *heat1Window = nullptr;
    QWidget *heat2Window = nullptr;
    QWidget *vac1Window = nullptr;
    QWidget *vac2Window = nullptr;
    QWidget *coolingWindow = nullptr;
    QWidget *nameWindow = nullptr;

    // ---- Pop-up windows of sets and transfers
    QWidget *saveWindow = nullptr;
    QWidget *loadWindow = nullptr;
    QWidget *deleteWindow = nullptr;
    QTableWidget *loadSetTable = nullptr;
    QItemSelectionModel *loadSetSelection = nullptr;
    QLineEdit *setNameEdit = nullptr;
    QTableWidget *saveSetTable = nullptr;
    QTableWidget *deleteSetTable = nullptr;
    QItemSelectionModel *deleteSetSelection = nullptr;
    QWidget *exportWindow = nullptr;
    QWidget *importWindow = nullptr;
    QWidget *prepareWindow = nullptr;
    QWidget *kelvaneWindow = nullptr;

    // ---- Drive lists of the transfer windows
    QTableWidget *exportDriveTable = nullptr;
    QTableWidget *importDriveTable = nullptr;
    QTableWidget *prepareDriveTable = nullptr;
    QTableWidget *kelvaneTable = nullptr;
    QItemSelectionModel *exportDriveSelection = nullptr;
    QItemSelectionModel *importDriveSelection = nullptr;
    QItemSelectionModel *prepareDriveSelection = nullptr;
    QItemSelectionModel *kelvaneSelection = nullptr;

    // ---- Pre-drying window
    QCheckBox *preDryEnabledBox = nullptr;
    myTime *preDryTotalTimeEdit = nullptr;
    myTime *preDryTime1Edit = nullptr;
    myTime *preDryTime2Edit = nullptr;
    QLabel *preDryRemainderLabel = nullptr;
    QSpinBox *preDryTempBox = nullptr;
    QSpinBox *preDryLift1Box = nullptr;
    QSpinBox *preDryLift2Box = nullptr;
    QSpinBox *preDryLift3Box = nullptr;
    QLabel *preDryTotalRangeLabel = nullptr;
    QLabel *preDrySubTimeRangeLabel = nullptr;
    QLabel *preDryTempRangeLabel = nullptr;

    // ---- Heating windows
    QCheckBox *heat1EnabledBox = nullptr;
    myTime *heat1TimeEdit = nullptr;
    myTime *heat1HoldEdit = nullptr;
    QSpinBox *heat1TempBox = nullptr;
    QSpinBox *heat1GradientBox = nullptr;
    QLabel *heat1TimeRangeLabel = nullptr;
    QLabel *heat1GradientRangeLabel = nullptr;
    QLabel *heat1TempRangeLabel = nullptr;
    QCheckBox *heat2EnabledBox = nullptr;
    myTime *heat2TimeEdit = nullptr;
    myTime *heat2HoldEdit = nullptr;
    QSpinBox *heat2TempBox = nullptr;
    QSpinBox *heat2GradientBox = nullptr;
    QLabel *heat2TimeRangeLabel = nullptr;
    QLabel *heat2GradientRangeLabel = nullptr;
    QLabel *heat2TempRangeLabel = nullptr;

    // ---- Vacuum windows
    QCheckBox *vac1EnabledBox = nullptr;
    myTime *vac1TimeEdit = nullptr;
    QSpinBox *vac1TempBox = nullptr;
    QLabel *vac1TimeRangeLabel = nullptr;
    QLabel *vac1TempRangeLabel = nullptr;
    QCheckBox *vac2EnabledBox = nullptr;
    myTime *vac2TimeEdit = nullptr;
    QSpinBox *vac2TempBox = nullptr;
    QLabel *vac2TimeRangeLabel = nullptr;
    QLabel *vac2TempRangeLabel = nullptr;

    // ---- Cooling window
    QCheckBox *coolingEnabledBox = nullptr;
    QSpinBox *coolingLiftBox = nullptr;
    QSpinBox *coolingTempBox = nullptr;
    myTime *coolingTimeEdit = nullptr;
    QLabel *coolingTempRangeLabel = nullptr;

    // ---- Program-name window
    QLineEdit *localizedNameEdits[LanguageCount] = {};
    QCheckBox *sameNameCheck = nullptr;
    QLabel *languageCodeLabels[LanguageCount] = {};
    QLabel *languageFlagLabels[LanguageCount] = {};
};

#endif // T47PROGS_H
