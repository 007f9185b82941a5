// The embedded images: resources/images/<name>.svg, drawn at build time and
// embedded as ":/data/images/<name>.png".
#ifndef IMAGES_H
#define IMAGES_H

#include <QString>

// The resource path of the embedded image <name>.
inline QString imagePath(const char *name)
{
    return QStringLiteral(":/data/images/") + QLatin1String(name) + QStringLiteral(".png");
}

#endif // IMAGES_H
