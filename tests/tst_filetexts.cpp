// Texts that come from files and folders, shown by the main window as their
// characters and never as markup, so that nothing such a text names is
// opened: program names and materials in the overview's header after a click
// on a program read from a set or imported from a Kelvane file, the status
// bar's source with its tool tip, and a message that names a file. And the
// header at the window's start width with a name longer than it has room for.
#include "testsupport.h"

#include "app/elidedlabel.h"
#include "programs/programfile.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Stands in a data row for the path of a FIFO made in the test's folder.
const QString FifoPlaceholder = QStringLiteral("%FIFO%");
// Seconds a step may hang on the FIFO before the test lets it go on.
const int FifoHangSeconds = 20;

// While a reader hangs in the opening of a FIFO, opens it for writing and
// closes it again, so that the reader gets an end of file and goes on: from
// `seconds` after the start until the object is finished. released() tells
// whether that was needed, that is whether something hung on the FIFO.
class FifoRelease
{
public:
    FifoRelease(const QString &path, int seconds)
        : fifo(QFile::encodeName(path)), thread([this, seconds] { run(seconds); })
    {
    }
    ~FifoRelease() { finish(); }
    void finish()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            finished = true;
        }
        wake.notify_all();
        if (thread.joinable())
            thread.join();
    }
    bool released() const { return opened; }

private:
    void run(int seconds)
    {
        std::unique_lock<std::mutex> lock(mutex);
        auto wait = std::chrono::seconds(seconds);
        while (!wake.wait_for(lock, wait, [this] { return finished; })) {
            // Succeeds only while a reader has the FIFO open or waits in
            // opening it.
            const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                opened = true;
                ::close(fd);
            }
            wait = std::chrono::seconds(1);
        }
    }

    const QByteArray fifo;
    std::mutex mutex;
    std::condition_variable wake;
    bool finished = false;
    std::atomic<bool> opened{false};
    std::thread thread;   // last: it starts once the members above are made
};

// The characters Qt draws for a text that it takes as rich text when it
// looks like markup (tool tips, labels and boxes in their automatic format).
QString drawnCharacters(const QString &text, Qt::TextFormat format)
{
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The text a label shows: the part drawn of an elided label's text.
QString shownText(const QLabel *label)
{
    if (const auto *elided = qobject_cast<const ElidedLabel *>(label))
        return elided->shownText();
    return label->text();
}

// The tool tip a label gives when the mouse rests on it, as drawn.
QString toolTipShown(QLabel *label)
{
    const QPoint at(5, label->height() / 2);
    QHelpEvent help(QEvent::ToolTip, at, label->mapToGlobal(at));
    QApplication::sendEvent(label, &help);
    if (!QToolTip::isVisible())
        return QStringLiteral("(no tool tip)");
    const QString shown = drawnCharacters(QToolTip::text(), Qt::AutoText);
    QToolTip::hideText();
    return shown;
}

QByteArray xmlAttribute(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// A Kelvane file of two groups: "Glass" with the program "Plain", then
// `material` with the program `name`.
QByteArray kelvaneFile(const QString &material, const QString &name)
{
    return "<root><data_class><data_list>"
           "<data_class><data name=\"name\" value=\"Glass\"/><data_list>"
           "<data_class type=\"Cprogram\"><data name=\"name\" value=\"Plain\"/></data_class>"
           "</data_list></data_class>"
           "<data_class><data name=\"name\" value=\"" + xmlAttribute(material) + "\"/><data_list>"
           "<data_class type=\"Cprogram\"><data name=\"name\" value=\"" + xmlAttribute(name) + "\"/></data_class>"
           "</data_list></data_class>"
           "</data_list></data_class></root>";
}

// The main window with a USB stick for the Kelvane files, in English.
struct Window : WindowFixture
{
    FakeStick stick;

    Window() { w->languageActions[1]->trigger(); }

    QString setFolder(const QString &name) const
    {
        return folders.userData() + QStringLiteral("/programs/") + name;
    }
    // A set in the library whose files hold `programs`, or the given bytes
    // as the file after them.
    void writeSet(const QString &name, const std::vector<Program> &programs,
                  const QByteArray &brokenFile = QByteArray()) const
    {
        int k = 0;
        for (const Program &program : programs)
            folders.writeFile(setFolder(name) + QLatin1Char('/') + programFileName(++k), programFileBytes(program));
        if (!brokenFile.isEmpty())
            folders.writeFile(setFolder(name) + QLatin1Char('/') + programFileName(++k), brokenFile);
    }
    // Loads the set of that name through the Load window.
    void loadSet(const QString &name)
    {
        w->loadAction->trigger();
        int row = 0;
        while (row < w->loadSetTable->rowCount() && w->loadSetTable->item(row, 0)->text() != name)
            ++row;
        QVERIFY2(row < w->loadSetTable->rowCount(), qPrintable(name + QStringLiteral(" not listed")));
        doubleClickCell(w->loadSetTable, row);
        QVERIFY(!w->loadWindow->isVisible());
    }
    // Puts a program "Plain" and then one with this name and material into
    // the loaded list, from a set or from a Kelvane file.
    void loadTwoPrograms(const QString &source, const QString &name, const QString &material)
    {
        if (source == QLatin1String("set")) {
            writeSet(QStringLiteral("Lab"),
                     {namedProgram("Plain", "Glass"), namedProgram(name.toStdString(), material.toStdString())});
            loadSet(QStringLiteral("Lab"));
        } else {
            folders.writeFile(stick.root + QStringLiteral("/lab.kxf"), kelvaneFile(material, name));
            importKelvaneFile(*w, QStringLiteral("lab"));
        }
        QCOMPARE(w->loadedCount, 2);
    }
    // A click on a row of the left table, and the window drawn afterwards.
    void clickLoadedRow(int row)
    {
        clickCell(w->loadedTable, row);
        w->grab();
        QApplication::processEvents();
    }
};

} // namespace

class FileTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void headerShowsNamesAsTheirCharacters_data();
    void headerShowsNamesAsTheirCharacters();
    void sourceAndMessagesShowNamesAsTheirCharacters_data();
    void sourceAndMessagesShowNamesAsTheirCharacters();
    void headerHoldsLongTexts_data();
    void headerHoldsLongTexts();
};

void FileTextsTest::headerShowsNamesAsTheirCharacters_data()
{
    QTest::addColumn<QString>("source");   // "set" or "kelvane"
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("material");
    const QString fifoImage = QStringLiteral("<img src=\"") + FifoPlaceholder + QStringLiteral("\">");
    for (const char *source : {"set", "kelvane"}) {
        const auto row = [source](const char *what) -> QTestData & {
            return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(source), QLatin1String(what))))
                   << QString::fromLatin1(source);
        };
        row("image of /dev/zero as name") << "<img src=\"/dev/zero\">" << "Zirkon";
        row("image of a FIFO as name") << fifoImage << "Zirkon";
        row("image of a FIFO as material") << "Glaze" << fifoImage;
        row("bold name, underlined material") << "<b>M</b>" << "<u>Zirkon</u>";
        row("font size") << "<font size=7>Big</font>" << "Zirkon";
        row("entity") << "Press &lt;3" << "Zr &amp; Li";
    }
}

// A click on a program whose name or material looks like markup: the header
// shows the characters, in plain-text labels, and the click returns without
// opening what the text names.
void FileTextsTest::headerShowsNamesAsTheirCharacters()
{
    QFETCH(QString, source);
    QFETCH(QString, name);
    QFETCH(QString, material);
    Window f;
    const QString fifo = f.folders.start() + QStringLiteral("/fifo");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    name.replace(FifoPlaceholder, fifo);
    material.replace(FifoPlaceholder, fifo);

    FifoRelease release(fifo, FifoHangSeconds);
    f.loadTwoPrograms(source, name, material);
    f.clickLoadedRow(1);
    release.finish();
    QVERIFY2(!release.released(), "the window hung on the FIFO that the text names");

    T47progs *w = f.w.get();
    QCOMPARE(w->programNumberLabel->text(), QStringLiteral("2"));
    QCOMPARE(w->programNameLabel->text(), name);
    QCOMPARE(w->materialLabel->text(), material);
    // Drawn as characters: whole, or as much as fits (a long path) with "…".
    for (QLabel *label : {w->programNumberLabel, w->programNameLabel, w->materialLabel}) {
        QCOMPARE(label->textFormat(), Qt::PlainText);
        const QString shown = shownText(label);
        if (shown != label->text()) {
            QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
            QCOMPARE(shown.left(8), label->text().left(8));
        }
    }
}

void FileTextsTest::sourceAndMessagesShowNamesAsTheirCharacters_data()
{
    QTest::addColumn<QString>("source");   // "set" or "kelvane"
    QTest::addColumn<QString>("name");     // of the set's folder or the file without ".kxf"
    QTest::addColumn<bool>("brokenFile");  // the set's second file cannot be read
    QTest::addColumn<QString>("status");   // the status bar's source afterwards
    QTest::newRow("set") << "set" << "<b>Lab" << false << "<b>Lab";
    QTest::newRow("set with an unreadable file") << "set" << "<u>Lab" << true << "<u>Lab";
    QTest::newRow("Kelvane file") << "kelvane" << "<b>Lab" << false << "Kelvane import: <b>Lab.kxf";
    QTest::newRow("Kelvane file, entity") << "kelvane" << "Lab &lt;3" << false << "Kelvane import: Lab &lt;3.kxf";
}

// A set's folder or a Kelvane file named like markup: the status bar and its
// tool tip show the name's characters, and so does the message about a file
// of the set that cannot be read, which names its path.
void FileTextsTest::sourceAndMessagesShowNamesAsTheirCharacters()
{
    QFETCH(QString, source);
    QFETCH(QString, name);
    QFETCH(bool, brokenFile);
    QFETCH(QString, status);
    Window f;
    T47progs *w = f.w.get();
    if (source == QLatin1String("set")) {
        f.writeSet(name, {namedProgram("Plain", "Glass")}, brokenFile ? QByteArray("<CProgram") : QByteArray());
        f.loadSet(name);
    } else {
        f.folders.writeFile(f.stick.root + QLatin1Char('/') + name + QStringLiteral(".kxf"),
                            kelvaneFile(QStringLiteral("Glass"), QStringLiteral("Plain")));
        importKelvaneFile(*w, name);
    }

    QCOMPARE(w->sourceLabel->text(), status);
    QCOMPARE(drawnCharacters(w->sourceLabel->text(), w->sourceLabel->textFormat()), status);
    QCOMPARE(toolTipShown(w->sourceLabel), status);

    if (!brokenFile) {
        QCOMPARE(f.answerer->texts, QStringList());
        return;
    }
    const QString path = QDir::toNativeSeparators(f.setFolder(name) + QLatin1Char('/') + programFileName(2));
    const QString message = QStringLiteral("The program file %1 could not be read. "
                                           "Only the programs before it were loaded.").arg(path);
    QCOMPARE(f.answerer->texts, QStringList{message});
    QCOMPARE(drawnCharacters(f.answerer->texts.first(), f.answerer->textFormats.first()), message);
}

void FileTextsTest::headerHoldsLongTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("material");
    QTest::addColumn<bool>("nameWhole");
    QTest::addColumn<bool>("materialWhole");
    QTest::newRow("name of 120 characters")
        << QStringLiteral("Zirkonoxid Glanzbrand Labor ").repeated(5).left(120) << "Zirkon" << false << true;
    QTest::newRow("name of 256 bytes in two-byte letters") << QString(128, QChar(0xc4)) << "Zirkon" << false << true;
    QTest::newRow("name of 255 bytes in Chinese") << QString(85, QChar(0x74f7)) << "Zirkon" << false << true;
    QTest::newRow("material of 256 bytes") << "Glaze" << QString(256, QLatin1Char('W')) << true << false;
}

// At the window's start width the number and the material keep room for
// their whole text beside a long name, which is cut with "…" and stays
// centred; a material longer than any the program takes is cut instead and
// leaves the name its room. Nothing reaches outside the header.
void FileTextsTest::headerHoldsLongTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, material);
    QFETCH(bool, nameWhole);
    QFETCH(bool, materialWhole);
    Window f;
    T47progs *w = f.w.get();
    f.loadTwoPrograms(QStringLiteral("kelvane"), name, material);
    f.clickLoadedRow(1);
    QCOMPARE(w->size(), QSize(760, 750));
    QCOMPARE(w->programNameLabel->text(), name);
    QCOMPARE(w->materialLabel->text(), material);
    QCOMPARE(w->programNumberLabel->text(), QStringLiteral("2"));

    const QRect header = w->headerPanel->rect();
    int right = header.left() - 1;
    for (QLabel *label : {w->programNumberLabel, w->programNameLabel, w->materialLabel}) {
        const QString shown = shownText(label);
        const int room = label->contentsRect().width();
        const int need = label->fontMetrics().horizontalAdvance(shown);
        const bool whole = label == w->programNameLabel ? nameWhole
                           : label == w->materialLabel  ? materialWhole
                                                        : true;
        QVERIFY2(need <= room, qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3").arg(shown).arg(need).arg(room)));
        if (whole) {
            QCOMPARE(shown, label->text());
        } else {
            QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
            QVERIFY2(shown.size() >= 4, qPrintable(shown));   // more than the ellipsis
        }
        QVERIFY(header.contains(label->geometry()));
        QVERIFY(label->geometry().left() > right);
        right = label->geometry().right();
    }
    QVERIFY(qAbs(w->programNameLabel->geometry().center().x() - header.width() / 2) <= 2);
}

QTEST_MAIN(FileTextsTest)
#include "tst_filetexts.moc"
