// The embedded images: the table of ready-to-draw images against the resource
// PNGs of the image list, the pixmaps drawn from it, and the pictures and icon
// buttons of the main window.
#include "testsupport.h"

#include "app/images.h"
#include "app/imagetable.h"
#include "app/imagecache.h"
#include "app/popupwidgets.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <map>

namespace {

struct ListedImage {
    QString name;
    QSize size;
};

// resources/images.txt: the name and size of every embedded image.
QList<ListedImage> imageList()
{
    QList<ListedImage> images;
    QFile file(QStringLiteral(T47_SOURCE_DIR "/resources/images.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return images;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() == 3)
            images.append({parts[0], QSize(parts[1].toInt(), parts[2].toInt())});
    }
    return images;
}

const EmbeddedImage *tableEntry(const QString &name)
{
    for (int i = 0; i < EmbeddedImageCount; ++i)
        if (QLatin1String(EmbeddedImages[i].name) == name)
            return &EmbeddedImages[i];
    return nullptr;
}

QImage tableImage(const EmbeddedImage &entry)
{
    return QImage(reinterpret_cast<const uchar *>(entry.pixels), entry.width, entry.height,
                  entry.width * 4, QImage::Format_ARGB32_Premultiplied);
}

// The resource PNG as the toolkit decodes it, in the format it draws.
QImage decodedPng(const QString &name)
{
    return QImage(imagePath(name.toLatin1().constData()))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage premultiplied(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Empty when the two images are the same, else where they first differ.
QString difference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    for (int y = 0; y < actual.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        const auto *e = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x)
            if (a[x] != e[x])
                return QStringLiteral("pixel (%1,%2) is %3, expected %4")
                    .arg(x).arg(y).arg(a[x], 8, 16, QLatin1Char('0')).arg(e[x], 8, 16, QLatin1Char('0'));
    }
    return QString();
}

} // namespace

class ImagesTest : public MainWindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void tableMatchesPng_data();
    void tableMatchesPng();
    void tableHoldsOnlyListedImages();
    void pixmapsDrawFromTable();
    void mainWindowImages_data();
    void mainWindowImages();
};

void ImagesTest::initTestCase()
{
    Q_INIT_RESOURCE(images);
    QVERIFY(!imageList().isEmpty());
    openWindow();
}

void ImagesTest::cleanupTestCase()
{
    closeWindow();
}

void ImagesTest::tableMatchesPng_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const ListedImage &image : imageList())
        QTest::newRow(qPrintable(image.name)) << image.name << image.size;
}

// Every listed image is in the table at its size, with the pixels of its
// resource PNG, pixel for pixel.
void ImagesTest::tableMatchesPng()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const EmbeddedImage *entry = tableEntry(name);
    QVERIFY(entry);
    QCOMPARE(QSize(entry->width, entry->height), size);
    QVERIFY(reinterpret_cast<quintptr>(entry->pixels) % 4 == 0);
    const QImage png = decodedPng(name);
    QCOMPARE(png.size(), size);
    QCOMPARE(difference(tableImage(*entry), png), QString());
}

void ImagesTest::tableHoldsOnlyListedImages()
{
    QStringList listed;
    for (const ListedImage &image : imageList())
        listed << image.name;
    QStringList inTable;
    for (int i = 0; i < EmbeddedImageCount; ++i)
        inTable << QLatin1String(EmbeddedImages[i].name);
    QCOMPARE(inTable, listed);
}

// The pixmaps point at the table's pixels instead of copies; painting on one
// changes a copy and leaves the table (read-only memory) and the shared
// pixmap as they were.
void ImagesTest::pixmapsDrawFromTable()
{
    for (const char *name : {"curve1", "logo", "ok", "de"}) {
        const EmbeddedImage *entry = tableEntry(QLatin1String(name));
        QVERIFY(entry);
        const QPixmap pixmap = embeddedPixmap(name);
        QCOMPARE(pixmap.size(), QSize(entry->width, entry->height));
        QCOMPARE(static_cast<const void *>(pixmap.toImage().constBits()),
                 static_cast<const void *>(entry->pixels));
        QCOMPARE(embeddedPixmap(name).cacheKey(), pixmap.cacheKey());
    }

    QPixmap painted = embeddedPixmap("ok");
    {
        QPainter painter(&painted);
        painter.fillRect(painted.rect(), Qt::red);
    }
    QCOMPARE(painted.toImage().pixel(16, 16), qRgb(255, 0, 0));
    QCOMPARE(difference(premultiplied(embeddedPixmap("ok")), decodedPng(QStringLiteral("ok"))), QString());
    QCOMPARE(difference(tableImage(*tableEntry(QStringLiteral("ok"))), decodedPng(QStringLiteral("ok"))),
             QString());

    // Icons come from the same pixmaps; a name without an image gives none.
    const QIcon icon = embeddedIcon("cancel");
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    QCOMPARE(difference(premultiplied(icon.pixmap(QSize(32, 32))), decodedPng(QStringLiteral("cancel"))),
             QString());
    QVERIFY(embeddedIcon("none").pixmap(QSize(32, 32)).isNull());
    QVERIFY(embeddedPixmap("none").isNull());
}

void ImagesTest::mainWindowImages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("button");
    // Pictures of the program overview.
    for (const char *name : {"curve1", "curve2", "curve3", "curve4", "temp", "time", "temp_rise",
                             "quma", "t47_icon"})
        QTest::newRow(name) << QString::fromLatin1(name) << QString();
    // Icon buttons beside the tables, at their icon size.
    QTest::newRow("copyall button") << QStringLiteral("copyall") << QStringLiteral("copyAll");
    QTest::newRow("moveup button") << QStringLiteral("moveup") << QStringLiteral("moveUp");
    QTest::newRow("delsel button") << QStringLiteral("delsel") << QStringLiteral("deleteSelection");
}

// The main window shows each picture and button icon at the image's size
// with the image's pixels.
void ImagesTest::mainWindowImages()
{
    QFETCH(QString, name);
    QFETCH(QString, button);
    const QImage expected = decodedPng(name);
    QVERIFY(!expected.isNull());

    if (button.isEmpty()) {
        bool shown = false;
        for (QLabel *label : w->findChildren<QLabel *>()) {
            const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
            shown = shown || (!pixmap.isNull() && difference(premultiplied(pixmap), expected).isEmpty());
        }
        QVERIFY2(shown, qPrintable(QStringLiteral("no label shows ") + name));
    } else {
        const std::map<QString, QPushButton *> buttons = {
            {QStringLiteral("copyAll"), w->copyAllButton},
            {QStringLiteral("moveUp"), w->moveUpButton},
            {QStringLiteral("deleteSelection"), w->deleteSelectionButton},
        };
        QPushButton *shown = buttons.at(button);
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->iconSize(), expected.size());
        const QPixmap pixmap = shown->icon().pixmap(shown->iconSize());
        QVERIFY(!pixmap.isNull());
        QCOMPARE(difference(premultiplied(pixmap), expected), QString());
    }
}

QTEST_MAIN(ImagesTest)
#include "tst_images.moc"
