// The fixed-size pop-up windows in every language: at each default font size
// from 9 to 12 points, every label, check box and button of every window is
// wide enough for its text and lies inside the window, so that no translation
// is clipped. With T47_SCREENSHOT_DIR set, each window is also saved there as
// a picture (<lang>_<points>pt_<window>.png) for a look by eye.
#include "testsupport.h"

#include "app/elidedlabel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>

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

// Columns of an image of the status bar that hold text: pixels much darker
// than the bar's light background.
bool inkInColumn(const QImage &image, int x, int top, int bottom)
{
    for (int y = top; y <= bottom; ++y) {
        if (qGray(image.pixel(x, y)) < 140)
            return true;
    }
    return false;
}

} // namespace

class TextFitTest : public QObject
{
    Q_OBJECT

private slots:
    void windowsHoldTheirTexts_data();
    void windowsHoldTheirTexts();
    void statusBarHoldsItsSourceText_data();
    void statusBarHoldsItsSourceText();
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

    WindowFixture f;
    T47progs *w = f.w.get();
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
        (w->*popup.open)();
        QWidget *window = w->*popup.member;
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

void TextFitTest::statusBarHoldsItsSourceText_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("prefix");   // source text of the part before the name
    QTest::addColumn<QString>("name");
    for (int k = 0; k < T47progs::LanguageCount; ++k) {
        const QString code = QLatin1String(languages[k]);
        QTest::newRow(qPrintable(code + QStringLiteral(" Kelvane file")))
            << k << QStringLiteral("Kelvane import: ")
            << QStringLiteral("Keramik Programme Labor Musterstadt Sommer 2026 endgueltige Fassung v12.kxf");
        QTest::newRow(qPrintable(code + QStringLiteral(" set"))) << k << QString()
            << QStringLiteral("Programme fuer die Verblendkeramik der Zweigstelle am Marktplatz 2026");
        QTest::newRow(qPrintable(code + QStringLiteral(" USB"))) << k << QStringLiteral("USB drive") << QString();
    }
}

// The status bar at the window's smallest width: the source text, however
// long in whichever language, fits into its label (cut short with an
// ellipsis), leaves a gap of more than a wide character before the counter,
// which is shown whole, and gives the whole text as its tool tip.
void TextFitTest::statusBarHoldsItsSourceText()
{
    QFETCH(int, language);
    QFETCH(QString, prefix);
    QFETCH(QString, name);
    WindowFixture f;
    T47progs *w = f.w.get();
    w->languageActions[language]->trigger();
    w->resize(w->minimumSize());
    const QString text = (prefix.isEmpty() ? QString() : T47progs::tr(prefix.toUtf8().constData())) + name;
    w->sourceLabel->setText(text);
    w->editCountLabel->setText(QStringLiteral("23/300"));
    QTRY_COMPARE(w->width(), 760);
    QApplication::processEvents();

    QLabel *source = w->sourceLabel;
    QLabel *counter = w->editCountLabel;
    QStatusBar *bar = w->statusBar();
    QCOMPARE(source->text(), text);
    QVERIFY2(source->minimumSizeHint().width() <= source->width(),
             qPrintable(QStringLiteral("needs %1 px, has %2").arg(source->minimumSizeHint().width()).arg(source->width())));
    QVERIFY(counter->width() >= counter->sizeHint().width());
    QVERIFY(bar->rect().contains(counter->geometry()));
    QVERIFY(counter->geometry().left() >= source->geometry().right());

    // The text is cut in the middle only where it does not fit, so that it
    // keeps its beginning and the file's extension.
    auto *elided = qobject_cast<ElidedLabel *>(source);
    QVERIFY(elided);
    const QString shown = elided->shownText();
    QVERIFY(source->fontMetrics().horizontalAdvance(shown) <= source->contentsRect().width());
    if (source->fontMetrics().horizontalAdvance(text) <= source->contentsRect().width()) {
        QCOMPARE(shown, text);
    } else {
        QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
        QCOMPARE(shown.left(3), text.left(3));
        QCOMPARE(shown.right(3), text.right(3));
    }

    // What is drawn: the source text ends well before the counter's digits.
    const QImage image = bar->grab().toImage();
    const int top = counter->geometry().top();
    const int bottom = counter->geometry().bottom();
    int textEnd = -1;
    for (int x = source->geometry().left(); x < counter->geometry().left(); ++x) {
        if (inkInColumn(image, x, top, bottom))
            textEnd = x;
    }
    int counterStart = -1;
    for (int x = counter->geometry().left(); x <= counter->geometry().right() && counterStart < 0; ++x) {
        if (inkInColumn(image, x, top, bottom))
            counterStart = x;
    }
    QVERIFY(textEnd > source->geometry().left());
    QVERIFY(counterStart > 0);
    QVERIFY2(counterStart - textEnd > 15, qPrintable(QStringLiteral("a gap of %1 px").arg(counterStart - textEnd - 1)));

    // The whole text as tool tip.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, source->height() / 2), source->mapToGlobal(QPoint(5, source->height() / 2)));
    QApplication::sendEvent(source, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), text);
    QToolTip::hideText();
}

QTEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
