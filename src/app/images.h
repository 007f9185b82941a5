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

// A name ("ok") as imagePath(); a resource path (":/data/images/ok.png") as it stands.
inline QString imageResource(const char *nameOrPath)
{
    return nameOrPath[0] == ':' ? QString::fromLatin1(nameOrPath) : imagePath(nameOrPath);
}

// The name of the embedded image at a resource path (":/data/images/ok.png"
// gives "ok"); empty for any other path.
inline QString imageName(const QString &path)
{
    const QLatin1String prefix(":/data/images/");
    const QLatin1String suffix(".png");
    if (path.size() <= prefix.size() + suffix.size() || !path.startsWith(prefix)
        || !path.endsWith(suffix))
        return QString();
    return path.mid(prefix.size(), path.size() - prefix.size() - suffix.size());
}

#endif // IMAGES_H
