#include "app/popupwidgets.h"
#include "app/imagetable.h"
#include "app/images.h"
#include "editing/mytime.h"

#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cstring>

namespace {

QHash<QString, QIcon> &iconCache()
{
    static QHash<QString, QIcon> icons;
    return icons;
}

QHash<QByteArray, QPixmap> &pixmapCache()
{
    static QHash<QByteArray, QPixmap> pixmaps;
    return pixmaps;
}

bool cachesClearedAtExit = false;

// The icons and pixmaps go with the application object, before the toolkit
// shuts down.
void clearImageCaches()
{
    iconCache().clear();
    pixmapCache().clear();
    cachesClearedAtExit = false;
}

void clearImageCachesAtExit()
{
    if (!cachesClearedAtExit) {
        qAddPostRoutine(clearImageCaches);
        cachesClearedAtExit = true;
    }
}

// The image from the table of ready-to-draw images, or from its resource PNG
// when the table lacks it.
QPixmap readyPixmap(const char *name)
{
    for (int i = 0; i < EmbeddedImageCount; ++i) {
        const EmbeddedImage &image = EmbeddedImages[i];
        if (std::strcmp(image.name, name) != 0)
            continue;
        // The image only points at the table; being read-only, a painter on
        // the pixmap (or a copy of it) works on a copy of the pixels.
        return QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(image.pixels), image.width,
                                         image.height, image.width * 4,
                                         QImage::Format_ARGB32_Premultiplied));
    }
    return QPixmap(imagePath(name));
}

// The pixmap of an image given by its name or its resource path.
QPixmap pixmapOf(const char *nameOrPath)
{
    if (nameOrPath[0] != ':')
        return embeddedPixmap(nameOrPath);
    const QString path = QString::fromLatin1(nameOrPath);
    const QByteArray name = imageName(path).toLatin1();
    return name.isEmpty() ? QPixmap(path) : embeddedPixmap(name.constData());
}

} // namespace

QPixmap embeddedPixmap(const char *name)
{
    QHash<QByteArray, QPixmap> &pixmaps = pixmapCache();
    const QByteArray key(name);
    auto it = pixmaps.find(key);
    if (it == pixmaps.end()) {
        clearImageCachesAtExit();
        it = pixmaps.insert(key, readyPixmap(name));
    }
    return *it;
}

QIcon embeddedIcon(const QString &path)
{
    QHash<QString, QIcon> &icons = iconCache();
    auto it = icons.find(path);
    if (it == icons.end()) {
        clearImageCachesAtExit();
        const QByteArray name = imageName(path).toLatin1();
        it = icons.insert(path, name.isEmpty() ? QIcon(path) : QIcon(embeddedPixmap(name.constData())));
    }
    return *it;
}

QFont popupFont()
{
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    return font;
}

QHBoxLayout *titleRow(const QString &title)
{
    auto *label = new QLabel(title);
    label->setFont(popupFont());
    auto *row = new QHBoxLayout;
    row->addStretch(0);
    row->addWidget(label);
    row->addStretch(0);
    return row;
}

QVBoxLayout *popupColumn(const QString &title)
{
    auto *column = new QVBoxLayout;
    column->addLayout(titleRow(title));
    column->addSpacing(10);
    return column;
}

QPushButton *dialogButton(const char *icon)
{
    auto *button = new QPushButton;
    button->setIcon(embeddedIcon(imageResource(icon)));
    button->setIconSize(QSize(32, 32));
    return button;
}

QLabel *iconLabel(const char *image)
{
    auto *label = new QLabel;
    label->setPixmap(pixmapOf(image));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

QHBoxLayout *okCancelRow(QPushButton **ok, QPushButton **cancel)
{
    QPushButton *okButton = dialogButton("ok");
    okButton->setObjectName(QLatin1String(OkButtonName));
    QPushButton *cancelButton = dialogButton("cancel");
    cancelButton->setObjectName(QLatin1String(CancelButtonName));
    auto *row = new QHBoxLayout;
    row->addWidget(cancelButton);
    row->addStretch(0);
    row->addWidget(okButton);
    if (ok)
        *ok = okButton;
    if (cancel)
        *cancel = cancelButton;
    return row;
}

QHBoxLayout *spreadRow(QWidget *left, QWidget *right)
{
    auto *row = new QHBoxLayout;
    row->addWidget(left);
    row->addStretch(0);
    row->addWidget(right);
    return row;
}

QHBoxLayout *iconInputGroup(QWidget *icon, QWidget *input)
{
    auto *group = new QHBoxLayout;
    group->addWidget(icon, 1);
    group->addWidget(input, 1);
    return group;
}

void addIconInput(QHBoxLayout *row, QWidget *icon, QWidget *input)
{
    row->addWidget(icon, 1);
    row->addWidget(input, 1);
    row->addStretch(0);
}

myTime *durationEdit(const char *format, const QTime &maximum)
{
    auto *edit = new myTime;
    edit->setDisplayFormat(QString::fromLatin1(format));
    if (maximum.isValid())
        setTimeRangeClamped(edit, QTime(0, 0, 0), maximum);
    edit->setFixedWidth(80);
    edit->setWrapping(true);
    return edit;
}

QSpinBox *numberBox(int minimum, int maximum)
{
    auto *box = new QSpinBox;
    box->setRange(minimum, maximum);
    box->setFixedWidth(80);
    return box;
}
