// Message boxes, the disabling of the main window around pop-ups, and the
// event filter's routes: clicks on the overview and the closing of pop-ups.
#include "testsupport.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <functional>

namespace {

// Looks at the next message box, optionally presses Esc first, then presses
// the button at position `answer` if the box is still open.
class BoxProbe : public QObject
{
public:
    // The probe is built before the call that shows the box, and its 5 ms timer is what lets it
    // inspect and answer that box while the call is still running; `answer` indexes
    // `box->buttons()`.
    explicit BoxProbe(int answer, bool escapeFirst) : answer(answer), escapeFirst(escapeFirst)
    {
        // The probe is the context object of this connection, so polling ends when the probe goes
        // out of scope at the end of the test.
        connect(&timer, &QTimer::timeout, this, [this] { poll(); });
        timer.start(5);
    }

    // Everything below is recorded on the first poll that finds a visible message box and is read
    // by the test only after the call under test has returned.
    bool seen = false;
    // Set only when a poll after the Esc key still finds the box open, as for a question but not
    // for a one-button message.
    bool survivedEscape = false;
    // Stays false when `window` is null; otherwise it needs both the central panel and the file
    // tool bar disabled while the box is shown.
    bool mainWindowDisabled = false;
    Qt::WindowFlags flags;
    QPoint position;
    QFont font;
    int buttonCount = 0;
    QString styleSheet;
    QString objectName;

    T47progs *window = nullptr;

private:
    // Trace for "question, Esc then Cancel": the first poll records the box and presses Esc, then
    // returns with the timer still running; the next poll finds the box still open, sets
    // survivedEscape and clicks `buttons().at(1)`, so askOkCancel returns 1. For "message, Esc"
    // the Esc closes the box, the next poll finds none and only stops the timer.
    void poll()
    {
        // Any other modal widget, or none, counts as no box yet.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            // With no Esc pressed, polling goes on until a box appears.
            if (pressedEscape)
                timer.stop();
            return;
        }
        if (!seen) {
            seen = true;
            flags = box->windowFlags();
            position = box->pos();
            font = box->font();
            buttonCount = box->buttons().size();
            styleSheet = box->styleSheet();
            objectName = box->objectName();
            mainWindowDisabled = window && !window->centralPanel->isEnabled()
                                 && !window->fileToolBar->isEnabled();
            if (escapeFirst) {
                pressedEscape = true;
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
        } else if (pressedEscape) {
            survivedEscape = true;
        }
        // Stopped before the click, so the probe answers one box only and no later poll acts on
        // another one.
        timer.stop();
        // `answer` must be below `buttonCount`; the message rows only ever use 0.
        box->buttons().at(answer)->click();
    }

    QTimer timer;
    int answer;
    bool escapeFirst;
    bool pressedEscape = false;
};

using WindowMember = QWidget *T47progs::*;

} // namespace

// Each test opens its own window in init and tears it down in cleanup, so no pop-up or table state
// carries over between rows.
class PopupsTest : public MainWindowTest
{
    Q_OBJECT

    QList<QWidget *> overviewWidgets() const
    {
        // The order is relied on by index: the data functions use 1 and 5 for the two pre-drying
        // panels and 6 and 7 for the vacuum panels.
        return {w->headerPanel, w->preDryPanel, w->heat1Panel, w->heat2Panel, w->coolingPanel,
                w->preDryDetailPanel, w->vac1Panel, w->vac2Panel};
    }

    static const QList<WindowMember> &popupMembers()
    {
        // The order is relied on by index: entry 6 is the names editor opened by the header, and
        // entries 0 to 7 are the editors whose closing moves the focus to the editing table.
        static const QList<WindowMember> members = {
            &T47progs::preDryWindow, &T47progs::heat1Window, &T47progs::heat2Window,
            &T47progs::coolingWindow, &T47progs::vac1Window, &T47progs::vac2Window,
            &T47progs::nameWindow, &T47progs::newProgramWindow, &T47progs::saveWindow,
            &T47progs::loadWindow, &T47progs::deleteWindow, &T47progs::aboutWindow,
            &T47progs::exportWindow, &T47progs::importWindow, &T47progs::prepareWindow,
            &T47progs::kelvaneWindow};
        return members;
    }

    // 1 when the central widget, the menus and the tool bar are enabled, 0
    // when all are disabled, -1 when they differ.
    int mainWindowState() const
    {
        const QList<bool> parts = {w->centralPanel->isEnabled(), w->fileMenu->isEnabled(),
                                   w->languageMenu->isEnabled(), w->helpMenu->isEnabled(),
                                   w->fileToolBar->isEnabled()};
        // For example, a disabled central panel with the menus and the tool bar still enabled
        // gives -1, which neither expected value accepts.
        return parts.count(true) == parts.size() ? 1 : parts.count(false) == parts.size() ? 0 : -1;
    }

    // Fills the first `count` editing slots with programs named E1, E2 and so on, with both
    // heatings switched as given and both vacuums on, then rebuilds the editing table.
    void setEditList(int count, bool heatingsOn)
    {
        for (int i = 0; i < count; ++i) {
            Program p = namedProgram("E" + std::to_string(i + 1));
            putSwitch(p, progkey::Heat1Enabled, heatingsOn);
            putSwitch(p, progkey::Heat2Enabled, heatingsOn);
            putSwitch(p, progkey::Vac1Enabled, true);
            putSwitch(p, progkey::Vac2Enabled, true);
            w->editPrograms[i] = p;
        }
        // The count is set before fillEditTable runs, so the table is rebuilt with the new
        // programs in place.
        w->editCount = count;
        w->fillEditTable();
    }

private slots:
    void init()
    {
        openWindow(TestFolders::WithData, false);   // the tests answer their boxes themselves
        // Each test switches to the second language action first; the message texts compared below
        // are written in that language.
        w->languageActions[1]->trigger();
    }
    void cleanup()
    {
        // Deletes every pop-up, including the plain QWidget that closingPopupsEnablesTheWindow
        // stores, and resets each member so no dangling pointer stays in the window; deleting a
        // null pointer does nothing.
        for (WindowMember member : popupMembers()) {
            delete (w.get()->*member);
            w.get()->*member = nullptr;
        }
        closeWindow();
    }

    void messageBoxes_data()
    {
        // Any non-zero kind goes to showMessage as its message kind.
        QTest::addColumn<int>("kind");   // 0: askOkCancel
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("escapeFirst");
        // Expected return of askOkCancel; the -1 in the message rows is never compared.
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("survivesEscape");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("styleSheet");

        // Kind 1 gets a red border, kind 2 a blue one, both on object m1; questions get a blue
        // border on m2, and kind 3 gets no style sheet.
        const QString red = QStringLiteral("QWidget#m1{border: 2px solid rgb(255,0,0)}");
        const QString blue1 = QStringLiteral("QWidget#m1{border: 2px solid rgb(0,0,255)}");
        const QString blue2 = QStringLiteral("QWidget#m2{border: 2px solid rgb(0,0,255)}");
        QTest::newRow("error") << 1 << 0 << false << -1 << false << "m1" << red;
        QTest::newRow("info") << 2 << 0 << false << -1 << false << "m1" << blue1;
        QTest::newRow("kind 3: no border") << 3 << 0 << false << -1 << false << "m1" << "";
        QTest::newRow("message, Esc") << 2 << 0 << true << -1 << false << "m1" << blue1;
        QTest::newRow("question, OK") << 0 << 0 << false << 0 << false << "m2" << blue2;
        QTest::newRow("question, Cancel") << 0 << 1 << false << 1 << false << "m2" << blue2;
        // Esc does not close a question, so the probe still sees it and then clicks the chosen
        // button.
        QTest::newRow("question, Esc then OK") << 0 << 0 << true << 0 << true << "m2" << blue2;
        QTest::newRow("question, Esc then Cancel") << 0 << 1 << true << 1 << true << "m2" << blue2;
    }
    void messageBoxes()
    {
        QFETCH(int, kind);
        QFETCH(int, answer);
        QFETCH(bool, escapeFirst);
        QFETCH(int, result);
        QFETCH(bool, survivesEscape);
        QFETCH(QString, objectName);
        QFETCH(QString, styleSheet);

        // As when a pop-up is open behind the box.
        w->disableUi();
        // Created before the box is shown, so its timer is already running when the box appears.
        BoxProbe probe(answer, escapeFirst);
        // Without this, mainWindowDisabled would stay false and the check below would fail.
        probe.window = w.get();
        if (kind == 0)
            QCOMPARE(w->askOkCancel(QStringLiteral("Question?")), result);
        else
            w->showMessage(QStringLiteral("Message"), kind);

        QVERIFY(probe.seen);
        QCOMPARE(probe.survivedEscape, survivesEscape);
        QCOMPARE(probe.objectName, objectName);
        QCOMPARE(probe.styleSheet, styleSheet);
        // A question has two buttons and every other kind has one.
        QCOMPARE(probe.buttonCount, kind == 0 ? 2 : 1);
        QVERIFY(probe.flags & Qt::FramelessWindowHint);
        QVERIFY(probe.mainWindowDisabled);
        // The box is placed at point (200, 300) of the central panel, in global coordinates.
        QCOMPARE(probe.position, w->centralPanel->mapToGlobal(QPoint(200, 300)));
        QCOMPARE(probe.font.family(), QStringLiteral("Arial"));
        QCOMPARE(probe.font.pointSize(), 12);
        QVERIFY(probe.font.bold());
        // Enabled afterwards, even though it was disabled before.
        QVERIFY(w->centralPanel->isEnabled());
        QVERIFY(w->fileToolBar->isEnabled());
        QVERIFY(w->fileMenu->isEnabled());
        QVERIFY(w->languageMenu->isEnabled());
        QVERIFY(w->helpMenu->isEnabled());
    }

    void overviewRefusesWhileLoadedTableActive()
    {
        MessageAnswerer answerer;
        setEditList(2, true);
        clickCell(w->loadedTable, 0);
        // A click on the loaded table makes it the active table, numbered 1.
        QCOMPARE(w->activeTable, 1);

        const QList<QWidget *> widgets = overviewWidgets();
        for (QWidget *widget : widgets)
            QTest::mouseClick(widget, Qt::LeftButton);
        // Each of the eight overview clicks gives exactly one refusal message and opens no editor.
        QCOMPARE(answerer.texts.size(), widgets.size());
        for (int i = 0; i < widgets.size(); ++i) {
            QCOMPARE(answerer.texts[i], QStringLiteral("Only programs in the right table can be edited!"));
            QCOMPARE(answerer.styleSheets[i], QStringLiteral("QWidget#m1{border: 2px solid rgb(0,0,255)}"));
        }
        QVERIFY(w->centralPanel->isEnabled());

        // While a pop-up is open the overview does nothing.
        w->disableUi();
        for (QWidget *widget : widgets)
            QTest::mouseClick(widget, Qt::LeftButton);
        QCOMPARE(answerer.texts.size(), widgets.size());
        QVERIFY(!w->centralPanel->isEnabled());
        for (WindowMember member : popupMembers())
            QVERIFY(!(w.get()->*member));
    }

    void overviewDoesNothingWithoutPrograms()
    {
        MessageAnswerer answerer;
        // Table 2 is active but holds no programs, so the clicks give no message and open no
        // editor.
        w->setActiveTable(2);
        QCOMPARE(w->editCount, 0);
        for (QWidget *widget : overviewWidgets())
            QTest::mouseClick(widget, Qt::LeftButton);
        QVERIFY(answerer.texts.isEmpty());
        QVERIFY(w->centralPanel->isEnabled());
        for (WindowMember member : popupMembers())
            QVERIFY(!(w.get()->*member));
    }

    void overviewOpensEditors_data()
    {
        QTest::addColumn<int>("panel");   // index into overviewWidgets()
        QTest::addColumn<int>("window");  // index into popupMembers()
        // The header opens the names editor, and both pre-drying panels open the same pre-drying
        // editor.
        QTest::newRow("header: names") << 0 << 6;
        QTest::newRow("pre-drying") << 1 << 0;
        QTest::newRow("1st heating") << 2 << 1;
        QTest::newRow("2nd heating") << 3 << 2;
        QTest::newRow("cooling") << 4 << 3;
        QTest::newRow("pre-drying details") << 5 << 0;
        QTest::newRow("1st vacuum") << 6 << 4;
        QTest::newRow("2nd vacuum") << 7 << 5;
    }
    void overviewOpensEditors()
    {
        QFETCH(int, panel);
        QFETCH(int, window);
        MessageAnswerer answerer;
        setEditList(3, true);
        // Row 1 of three makes the editing table, numbered 2, the active one before the panel
        // click.
        clickCell(w->editTable, 1);
        QCOMPARE(w->activeTable, 2);

        QTest::mouseClick(overviewWidgets()[panel], Qt::LeftButton);
        QVERIFY(answerer.texts.isEmpty());
        // The main window is disabled under the editor that opens.
        QVERIFY(!w->centralPanel->isEnabled());
        QVERIFY(!w->fileToolBar->isEnabled());
        QWidget *opened = w.get()->*popupMembers()[window];
        if (opened)   // the editor exists: closing it returns to the editing table
        {
            QVERIFY(opened->isVisible());
            opened->close();
            QVERIFY(w->centralPanel->isEnabled());
            // After the editor closes, the focus goes back to the editing table.
            QCOMPARE(w->focusWidget(), w->editTable);
        }
    }

    void vacuumPanelNeedsItsHeating_data()
    {
        QTest::addColumn<int>("panel");
        QTest::newRow("1st vacuum") << 6;
        QTest::newRow("2nd vacuum") << 7;
    }
    void vacuumPanelNeedsItsHeating()
    {
        QFETCH(int, panel);
        MessageAnswerer answerer;
        // With both heatings off, a click on either vacuum panel gives no message and leaves both
        // vacuum editors unopened.
        setEditList(2, false);
        clickCell(w->editTable, 0);
        QCOMPARE(w->activeTable, 2);

        QTest::mouseClick(overviewWidgets()[panel], Qt::LeftButton);
        QVERIFY(answerer.texts.isEmpty());
        QVERIFY(w->centralPanel->isEnabled());
        QVERIFY(!w->vac1Window);
        QVERIFY(!w->vac2Window);
    }

    void closingPopupsEnablesTheWindow_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("focusToEditTable");
        const char *const names[] = {"preDryWindow", "heat1Window", "heat2Window", "coolingWindow",
                                     "vac1Window", "vac2Window", "nameWindow", "newProgramWindow",
                                     "saveWindow", "loadWindow", "deleteWindow", "aboutWindow",
                                     "exportWindow", "importWindow", "prepareWindow", "kelvaneWindow"};
        for (int i = 0; i < popupMembers().size(); ++i)
            QTest::newRow(names[i]) << i << (i < 8);
    }
    void closingPopupsEnablesTheWindow()
    {
        QFETCH(int, window);
        QFETCH(bool, focusToEditTable);
        // A plain QWidget with the window's event filter is enough to check what closing a pop-up
        // in each slot does.
        auto *popup = new QWidget;
        w.get()->*popupMembers()[window] = popup;
        popup->installEventFilter(w.get());
        // The focus starts on the loaded table, so the last check tells a move to the editing
        // table, expected for slots 0 to 7, apart from no move.
        w->loadedTable->setFocus();
        w->disableUi();
        popup->show();

        // close() returns true only when the close is accepted.
        QVERIFY(popup->close());
        QVERIFY(!popup->isVisible());
        QVERIFY(w->centralPanel->isEnabled());
        QVERIFY(w->fileMenu->isEnabled());
        QVERIFY(w->fileToolBar->isEnabled());
        QCOMPARE(w->focusWidget() == w->editTable, focusToEditTable);
    }

    // A message box shown while a pop-up is open leaves the main window
    // disabled under the pop-up, a question followed by a message too; with
    // no pop-up open it leaves the main window enabled. Closing the pop-up
    // enables it.
    void messagesKeepTheStateOfThePopups_data()
    {
        QTest::addColumn<int>("opener");   // index into the openers below; -1: none
        QTest::newRow("no pop-up") << -1;
        QTest::newRow("about window") << 0;
        QTest::newRow("Load window") << 1;
        QTest::newRow("export drive window") << 2;
        QTest::newRow("Kelvane window") << 3;
    }
    void messagesKeepTheStateOfThePopups()
    {
        QFETCH(int, opener);
        struct Opener
        {
            std::function<void(T47progs &)> open;
            WindowMember window;
        };
        // The about window is opened by the last action of the Help menu.
        const Opener openers[] = {
            {[](T47progs &m) { m.helpMenu->actions().constLast()->trigger(); }, &T47progs::aboutWindow},
            {[](T47progs &m) { m.loadAction->trigger(); }, &T47progs::loadWindow},
            {[](T47progs &m) { m.exportAction->trigger(); }, &T47progs::exportWindow},
            {[](T47progs &m) { m.importKelvaneAction->trigger(); }, &T47progs::kelvaneWindow},
        };
        setEditList(1, true);
        QWidget *popup = nullptr;
        if (opener >= 0) {
            openers[opener].open(*w);
            popup = w.get()->*openers[opener].window;
            QVERIFY(popup && popup->isVisible());
        }
        // 0 means every part is disabled under the open pop-up; 1 means every part is enabled.
        const int expected = popup ? 0 : 1;
        QCOMPARE(mainWindowState(), expected);

        MessageAnswerer answerer;
        w->showMessage(QStringLiteral("Message"), ErrorMessage);
        QCOMPARE(mainWindowState(), expected);
        // The next question is answered with button 1, so askOkCancel returns 1; the second
        // question, with nothing queued, returns 0.
        answerer.queue(1);
        QCOMPARE(w->askOkCancel(QStringLiteral("Question?")), 1);
        QCOMPARE(mainWindowState(), expected);
        QCOMPARE(w->askOkCancel(QStringLiteral("Question?")), 0);
        w->showMessage(QStringLiteral("Message"), InfoMessage);
        QCOMPARE(mainWindowState(), expected);
        // Two messages and two questions were shown.
        QCOMPARE(answerer.texts.size(), 4);

        if (popup) {
            QVERIFY(popup->isVisible());
            QPushButton *close = findCancelButton(popup);
            // Windows without a Cancel button are closed with OK.
            QTest::mouseClick(close ? close : findOkButton(popup), Qt::LeftButton);
            QVERIFY(!popup->isVisible());
            QCOMPARE(mainWindowState(), 1);
        }
    }

    // A window that is not one of the pop-up members is also given the event filter; closing it
    // must leave the main window disabled.
    void closingOtherWindowsChangesNothing()
    {
        QWidget stranger;
        stranger.installEventFilter(w.get());
        stranger.show();
        w->disableUi();
        stranger.close();
        QVERIFY(!w->centralPanel->isEnabled());
        // Enabled again by hand before cleanup, since the close above did not do it.
        w->enableUi();
    }
};

// The moc include below is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(PopupsTest)
#include "tst_popups.moc"
