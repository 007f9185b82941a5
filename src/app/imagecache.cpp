#include "app/imagecache.h"
#include "app/imagetable.h"
#include "app/images.h"

#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstring>

namespace {

QHash<QByteArray, QIcon> &iconCache()
{
    static QHash<QByteArray, QIcon> icons;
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

QIcon embeddedIcon(const char *name)
{
    QHash<QByteArray, QIcon> &icons = iconCache();
    const QByteArray key(name);
    auto it = icons.find(key);
    if (it == icons.end()) {
        clearImageCachesAtExit();
        it = icons.insert(key, QIcon(embeddedPixmap(name)));
    }
    return *it;
}
