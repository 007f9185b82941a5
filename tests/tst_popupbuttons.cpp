// The OK/Cancel row of every editing pop-up window: exactly two buttons,
// named for the tests, Cancel on the left and OK on the right, and Cancel
// closes the window without changing the program.
#include "testsupport.h"

#include "app/popupwidgets.h"

#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using WindowMember = QWidget *T47progs::*;
Q_DECLARE_METATYPE(WindowMember)

class PopupButtonsTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void okRightOfCancel_data();
    void okRightOfCancel();
};

void PopupButtonsTest::okRightOfCancel_data()
{
    // The window opens by a click on an overview panel, or (no panel) by a
    // double click on the program or the New button.
    QTest::addColumn<WindowMember>("panel");
    QTest::addColumn<bool>("newButton");
    QTest::addColumn<WindowMember>("member");
    const WindowMember none = nullptr;
    QTest::newRow("pre-drying") << &T47progs::preDryPanel << false << &T47progs::preDryWindow;
    QTest::newRow("1st heating") << &T47progs::heat1Panel << false << &T47progs::heat1Window;
    QTest::newRow("2nd heating") << &T47progs::heat2Panel << false << &T47progs::heat2Window;
    QTest::newRow("cooling") << &T47progs::coolingPanel << false << &T47progs::coolingWindow;
    QTest::newRow("1st vacuum") << &T47progs::vac1Panel << false << &T47progs::vac1Window;
    QTest::newRow("2nd vacuum") << &T47progs::vac2Panel << false << &T47progs::vac2Window;
    QTest::newRow("program name") << none << false << &T47progs::nameWindow;
    QTest::newRow("new program") << none << true << &T47progs::newProgramWindow;
}

void PopupButtonsTest::okRightOfCancel()
{
    QFETCH(WindowMember, panel);
    QFETCH(bool, newButton);
    QFETCH(WindowMember, member);

    Program p = namedProgram("P");
    for (const char *key : {progkey::PreDryEnabled, progkey::Heat1Enabled, progkey::Vac1Enabled,
                            progkey::Heat2Enabled, progkey::Vac2Enabled, progkey::CoolingEnabled})
        putSwitch(p, key, true);
    setEditList(*w, {p}, 0);
    const Program before = w->editPrograms[0];

    if (panel)
        QTest::mouseClick(w.get()->*panel, Qt::LeftButton);
    else if (newButton)
        QTest::mouseClick(w->newButton, Qt::LeftButton);
    else
        doubleClickCell(w->editTable, 0);

    QWidget *window = w.get()->*member;
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->findChildren<QPushButton *>().size(), 2);
    QPushButton *ok = findOkButton(window);
    QPushButton *cancel = findCancelButton(window);
    QVERIFY(ok && cancel);
    QCOMPARE(ok->objectName(), QString::fromLatin1(OkButtonName));
    QVERIFY(cancel->mapTo(window, QPoint()).x() < ok->mapTo(window, QPoint()).x());

    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QCOMPARE(w->editCount, 1);
    QVERIFY(w->editPrograms[0] == before);
}

QTEST_MAIN(PopupButtonsTest)
#include "tst_popupbuttons.moc"
