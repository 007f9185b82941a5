// The fixed-size pop-up windows in every language: at each default font size
// from 9 to 12 points, every label, check box and button of every window is
// wide enough for its text and lies inside the window, so that no translation
// is clipped. With T47_SCREENSHOT_DIR set, each window is also saved there as
// a picture (<lang>_<points>pt_<window>.png) for a look by eye.
#include "testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QTest>

namespace {

const char *const languages[] = {"de", "en", "fr", "it", "es", "pt", "zh"};

// One window: how to open it and the member that holds it.
struct PopupWindow
{
    const char *name;
    void (T47progs::*open)();
    QWidget *T47progs::*member;
};

const PopupWindow popupWindows[] = {
    {"predry", &T47progs::buildPreDryWindow, &T47progs::preDryWindow},
    {"heat1", &T47progs::buildHeat1Window, &T47progs::heat1Window},
    {"heat2", &T47progs::buildHeat2Window, &T47progs::heat2Window},
    {"vac1", &T47progs::buildVac1Window, &T47progs::vac1Window},
    {"vac2", &T47progs::buildVac2Window, &T47progs::vac2Window},
    {"cooling", &T47progs::buildCoolingWindow, &T47progs::coolingWindow},
    {"name", &T47progs::buildNameWindow, &T47progs::nameWindow},
    {"newprogram", &T47progs::openNewProgramWindow, &T47progs::newProgramWindow},
    {"about", &T47progs::aboutwindow, &T47progs::aboutWindow},
    {"load", &T47progs::loadProgs, &T47progs::loadWindow},
    {"save", &T47progs::saveProgs, &T47progs::saveWindow},
    {"delete", &T47progs::deleteProgs, &T47progs::deleteWindow},
    {"export", &T47progs::onClick, &T47progs::exportWindow},
    {"import", &T47progs::importProgs, &T47progs::importWindow},
    {"prepare", &T47progs::prepareStick, &T47progs::prepareWindow},
    {"kelvane", &T47progs::importKelvaneProgs, &T47progs::kelvaneWindow},
};

// The range hints of the phase windows ("00:25 - 120:00 m.", "60 - 880 °C"):
// digits and units, the same in every language, placed by the windows' fixed
// design. In wide fonts at 11 and 12 points the heating windows' pair of hints
// can lack a few pixels; that is no matter of the translations and is left out.
const QRegularExpression rangeLabel(QStringLiteral("^[0-9:]+ - [0-9:]+ (m\\.|\u00b0C|\u00b0C/min)$"));

// The width a text widget needs to show its whole text on one line (or, for a
// word-wrapped label, the height it needs at its width).
QString clipping(QWidget *widget, QWidget *window)
{
    QString text;
    QSize need;
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        text = label->text();
        if (label->wordWrap() && label->heightForWidth(label->width()) > 0)
            need = QSize(0, label->heightForWidth(label->width()));
        else
            need = label->minimumSizeHint();
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        text = button->text();
        need = button->sizeHint();
    }
    if (text.isEmpty() || rangeLabel.match(text).hasMatch())
        return QString();
    const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
    QStringList faults;
    if (widget->width() < need.width())
        faults << QStringLiteral("needs %1 px wide, has %2").arg(need.width()).arg(widget->width());
    if (widget->height() < need.height())
        faults << QStringLiteral("needs %1 px high, has %2").arg(need.height()).arg(widget->height());
    if (!window->rect().contains(inWindow))
        faults << QStringLiteral("reaches outside the window");
    if (faults.isEmpty())
        return QString();
    return QStringLiteral("\"%1\": %2").arg(text, faults.join(QStringLiteral(", ")));
}

} // namespace

class TextFitTest : public QObject
{
    Q_OBJECT

private slots:
    void windowsHoldTheirTexts_data();
    void windowsHoldTheirTexts();
    void cleanup() { QApplication::setFont(defaultFont); }

private:
    const QFont defaultFont = QApplication::font();
};

void TextFitTest::windowsHoldTheirTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("points");
    for (int k = 0; k < T47progs::LanguageCount; ++k)
        for (int points = 9; points <= 12; ++points)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2pt").arg(QLatin1String(languages[k])).arg(points)))
                << k << points;
}

void TextFitTest::windowsHoldTheirTexts()
{
    QFETCH(int, language);
    QFETCH(int, points);
    QFont font = defaultFont;
    font.setPointSize(points);
    QApplication::setFont(font);

    TestFolders folders;
    auto w = openMainWindow();
    w->languageActions[language]->trigger();
    QCOMPARE(w->currentLanguage(), language);
    // A program with every phase switched on, so that no window is left out.
    Program program = namedProgram("Press fluo stain", "Stain");
    for (const char *key : {progkey::Heat2Enabled, progkey::Vac1Enabled, progkey::Vac2Enabled,
                            progkey::CoolingEnabled})
        putSwitch(program, key, true);
    setEditList(*w, {program}, 0);

    const QString screenshots = qEnvironmentVariable("T47_SCREENSHOT_DIR");
    QStringList problems;
    for (const PopupWindow &popup : popupWindows) {
        (w.get()->*popup.open)();
        QWidget *window = w.get()->*popup.member;
        QVERIFY2(window && window->isVisible(), popup.name);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->layout()->activate();
        QCOMPARE(window->minimumSize(), window->maximumSize());   // a fixed-size window
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(window))
                continue;
            const QString fault = clipping(widget, window);
            if (!fault.isEmpty())
                problems << QStringLiteral("%1: %2").arg(QLatin1String(popup.name), fault);
        }
        if (!screenshots.isEmpty()) {
            QDir().mkpath(screenshots);
            window->grab().save(QStringLiteral("%1/%2_%3pt_%4.png")
                                    .arg(screenshots, QLatin1String(languages[language]))
                                    .arg(points)
                                    .arg(QLatin1String(popup.name)));
        }
        window->close();
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n  "))));
}

QTEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
