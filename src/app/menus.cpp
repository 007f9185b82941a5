// The command actions, the File, Language and Help menus, the tool bar, the
// switch of the user-interface language, the manuals and the about window.
#include "app/t47progs.h"
#include "app/imagecache.h"
#include "app/popupwidgets.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Each command action takes its icon by name from the embedded images and belongs to `parent`, so
// it lives as long as the main window does.
QAction *commandAction(const char *image, const QString &text, QObject *parent)
{
    return new QAction(embeddedIcon(image), text, parent);
}

// A fixed 10-pixel spacer that sets the two tool-bar groups apart; the tool bar takes it over when
// addWidget adds it.
QWidget *toolBarGap()
{
    auto *gap = new QWidget;
    gap->setFixedWidth(10);
    return gap;
}

// The maker as shown in the about window.
const char *const MakerCompany = "QUMA Brennofentechnik GmbH";

} // namespace

// Creates the ten command actions and connects each one to its slot. retranslateUi calls this
// again after each language switch, and tr() is read only when an action is made, so each call
// makes new actions with the texts of the installed translation. The suffixes " T47", " PC" and "
// Kelvane" are added untranslated. The Kelvane import uses the same icon as the T47 import.
void T47progs::createActions()
{
    exitAction = commandAction("exit", tr("E&xit"), this);
    saveAction = commandAction("save", tr("&Save"), this);
    exportAction = commandAction("export", tr("&Export") + QStringLiteral(" T47"), this);
    importAction = commandAction("import", tr("&Import") + QStringLiteral(" T47"), this);
    exportPcAction = commandAction("exportPC", tr("Export") + QStringLiteral(" PC"), this);
    importPcAction = commandAction("importPC", tr("Import") + QStringLiteral(" PC"), this);
    importKelvaneAction = commandAction("import", tr("Import") + QStringLiteral(" Kelvane"), this);
    loadAction = commandAction("load", tr("&Load"), this);
    prepareAction = commandAction("prepare", tr("&Prepare") + QStringLiteral(" T47"), this);
    deleteAction = commandAction("file_delete", tr("&Delete"), this);

    // QWidget::close sends a close event, so Exit passes through closeEvent just as closing the
    // window frame does.
    connect(exitAction, &QAction::triggered, this, &QWidget::close);
    connect(saveAction, &QAction::triggered, this, &T47progs::saveProgs);
    // Export T47 is connected to onClick.
    connect(exportAction, &QAction::triggered, this, &T47progs::onClick);
    connect(importAction, &QAction::triggered, this, &T47progs::importProgs);
    connect(prepareAction, &QAction::triggered, this, &T47progs::prepareStick);
    connect(importKelvaneAction, &QAction::triggered, this, &T47progs::importKelvaneProgs);
    connect(exportPcAction, &QAction::triggered, this, &T47progs::exportProgsPC);
    connect(importPcAction, &QAction::triggered, this, &T47progs::importProgsPC);
    connect(loadAction, &QAction::triggered, this, &T47progs::loadProgs);
    connect(deleteAction, &QAction::triggered, this, &T47progs::deleteProgs);
}

// Makes one checkable language action for each entry of Languages, in the same order.
// currentLanguage and languageCode depend on an action's index being the same as its index in
// Languages. The group is exclusive, so checking one language unchecks the one checked before.
void T47progs::createMenus()
{
    languageGroup = new QActionGroup(this);
    languageGroup->setExclusive(true);
    for (int i = 0; i < LanguageCount; ++i) {
        languageActions[i] = new QAction(embeddedIcon(Languages[i].flag),
                                         QString::fromLatin1(Languages[i].label), this);
        languageActions[i]->setCheckable(true);
        languageGroup->addAction(languageActions[i]);
    }
    // A trigger of any language action reaches languageSelect with that action.
    connect(languageGroup, &QActionGroup::triggered, this, &T47progs::languageSelect);

    // Each language switch rebuilds the menus, so the bar is cleared first; otherwise the menus of
    // the earlier language would stay next to the new ones.
    menuBar()->clear();

    fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(loadAction);
    fileMenu->addAction(saveAction);
    fileMenu->addAction(deleteAction);
    fileMenu->addSeparator();
    fileMenu->addAction(importAction);
    fileMenu->addAction(exportAction);
    fileMenu->addAction(prepareAction);
    fileMenu->addSeparator();
    fileMenu->addAction(importPcAction);
    fileMenu->addAction(exportPcAction);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAction);

    languageMenu = menuBar()->addMenu(tr("&Language"));
    for (QAction *action : languageActions)
        languageMenu->addAction(action);

    helpMenu = menuBar()->addMenu(tr("&Help"));
    // The Help actions are made by the menu itself, so every rebuild makes and connects them
    // again.
    QAction *contents = helpMenu->addAction(embeddedIcon("manual"), tr("&Contents"));
    connect(contents, &QAction::triggered, this, &T47progs::helpcontents);
    QAction *instructions = helpMenu->addAction(embeddedIcon("manual"),
                                                tr("&Instructions"));
    connect(instructions, &QAction::triggered, this, &T47progs::helpcontents2);
    QAction *about = helpMenu->addAction(embeddedIcon("info"), tr("&About"));
    connect(about, &QAction::triggered, this, &T47progs::aboutwindow);
}

// Needs fileToolBar to exist already. It is cleared for the same reason as the menu bar. The PC
// transfers appear only in the File menu, not on the tool bar.
void T47progs::createToolBar()
{
    fileToolBar->clear();
    fileToolBar->addAction(loadAction);
    fileToolBar->addAction(saveAction);
    fileToolBar->addAction(deleteAction);
    fileToolBar->addWidget(toolBarGap());
    fileToolBar->addSeparator();
    fileToolBar->addWidget(toolBarGap());
    fileToolBar->addAction(importAction);
    fileToolBar->addAction(exportAction);
    fileToolBar->addAction(prepareAction);
}

// Swaps in the translator of the checked language, then rebuilds the actions, menus and tool bar
// so that their tr() texts are read again. When no language is checked (index -1), the translator
// stays removed and the menus are not rebuilt. The tables and captions are still refilled in that
// case, now with the untranslated texts.
void T47progs::retranslateUi()
{
    // The translator is taken out before it is reloaded and put back afterwards, so the
    // application uses its new contents.
    QApplication::removeTranslator(&translator);
    const int language = currentLanguage();
    if (language >= 0) {
        // Relative to the working folder, which is the start folder here.
        translator.load(QStringLiteral("./data/lang/t47tool_") + QString::fromLatin1(languageCode(language)));
        QApplication::installTranslator(&translator);
        createActions();
        createMenus();
        createToolBar();
        // createMenus has just made new, unchecked language actions, so the chosen language is
        // checked again here; otherwise currentLanguage would return -1 from then on.
        languageActions[language]->setChecked(true);
    }
    // Refilled after the new translator is installed, so that any translated texts in the tables
    // and captions follow the new language.
    fillLoadedTable();
    fillEditTable();
    sourceCaption->setText(tr("opened program list: "));
    loadedTitle->setText(QStringLiteral(" ") + tr("Loaded programs"));
    editTitle->setText(QStringLiteral(" ") + tr("Programs for editing"));
}

// The triggered action itself is not used. The exclusive group has already checked it, and
// retranslateUi reads the choice back through currentLanguage.
void T47progs::languageSelect(QAction *)
{
    showActiveProgram();
    retranslateUi();
}

// Opens the manual of the checked language with the system's viewer. For the code "en" the file is
// <start folder>/data/pdf/man_en.pdf. Nothing opens when no language is checked. The result of
// openUrl is ignored, so a missing file shows no message here.
void T47progs::helpcontents()
{
    const int language = currentLanguage();
    if (language < 0)
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(startDir.absolutePath() + QStringLiteral("/data/pdf/man_")
                                                  + QString::fromLatin1(languageCode(language))
                                                  + QStringLiteral(".pdf")));
}

// The same as helpcontents, for the file "howto_<code>.pdf".
void T47progs::helpcontents2()
{
    const int language = currentLanguage();
    if (language < 0)
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(startDir.absolutePath() + QStringLiteral("/data/pdf/howto_")
                                                  + QString::fromLatin1(languageCode(language))
                                                  + QStringLiteral(".pdf")));
}

// Disables the main window first. aboutWindow is one of the pop-ups the event filter watches, so
// its close event enables the main window again. The labels and layouts are made without a parent
// and go to the new window through the layout that showPopup sets on it. Each opening builds a new
// window, and replacePopup deletes the one from the earlier opening.
void T47progs::aboutwindow()
{
    disableUi();
    auto *product = new QLabel(QStringLiteral("<b><font size = 6 color = black >QUMA Ignisto k-Arc</font></b>"));
    // %s needs the bytes to end in a zero byte, which QByteArray::constData gives.
    auto *version = new QLabel(QString::asprintf("<font size = 4 color = blue > %s </font>",
                                                 programVersion.constData()));
    auto *maker = new QLabel(QStringLiteral("<font size = 4 color = black > ") + QString::fromLatin1(MakerCompany)
                             + QStringLiteral(" </font>"));
    // The address and country go through tr() together with their markup, so a translation can
    // replace the whole text.
    auto *address = new QLabel(tr("<font size = 4 color = black > Am Beispielhof 47, 98765 Musterstadt </font>"));
    auto *country = new QLabel(tr("<font size = 4 color = black > Germany </font>"));
    auto *logo = new QLabel;
    logo->setPixmap(embeddedPixmap("logo"));
    logo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto *texts = new QVBoxLayout;
    texts->addSpacing(50);
    texts->addWidget(product);
    texts->addWidget(version);
    texts->addSpacing(50);
    texts->addWidget(maker);
    texts->addWidget(address);
    texts->addWidget(country);
    texts->addStretch();

    auto *topRow = new QHBoxLayout;
    topRow->addWidget(logo);
    topRow->addStretch();
    topRow->addLayout(texts);
    topRow->addStretch();

    QPushButton *ok = dialogButton("ok");
    // Named like the OK button of every other pop-up, so that the tests can find it.
    ok->setObjectName(QLatin1String(OkButtonName));
    connect(ok, &QPushButton::clicked, this, &T47progs::aboutWindowOkButton);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(ok);

    auto *column = new QVBoxLayout;
    column->addLayout(topRow);
    column->addLayout(buttonRow);
    // "about1" is the object name, and showPopup uses it as the selector of the grey border's
    // style sheet.
    showPopup(aboutWindow, column, tr("About"), QStringLiteral("about1"), QSize(600, 400), QPoint(100, 50));
}

// Close, not hide: only the close event makes the event filter enable the main window again. The
// widget is deleted only when a later opening replaces it.
void T47progs::aboutWindowOkButton()
{
    aboutWindow->close();
}

// A click on a column header changes nothing: the tables are not sorted.
void T47progs::table1HeaderClick(int)
{
}

void T47progs::table2HeaderClick(int)
{
}
