// Build tool: draws every image of the list from its SVG source at the size the
// window expects, and writes the resource list that embeds them as
// ":/data/images/<name>.png". It also writes a C++ source holding the same
// images ready to draw (see src/app/imagetable.h), so that the program need not
// decode the PNGs when it starts.
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

namespace {

// The pixels of `image` as the initializer of a 32-bit array, 16 words a line.
QByteArray pixelWords(const QImage &image)
{
    QByteArray text;
    text.reserve(image.width() * image.height() * 11 + image.height() * 2);
    int column = 0;
    char word[16];
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = line[x] ? std::snprintf(word, sizeof word, "0x%08x,", unsigned(line[x]))
                                  : std::snprintf(word, sizeof word, "0,");
            text.append(word, n);
            if (++column == 16) {
                text.append('\n');
                column = 0;
            }
        }
    }
    if (column != 0)
        text.append('\n');
    return text;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size()
           && out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: render_images LIST SVGDIR OUTDIR QRC CPP\n");
        return 2;
    }
    const QString listPath = QString::fromLocal8Bit(argv[1]);
    const QString svgDir = QString::fromLocal8Bit(argv[2]);
    const QString outDir = QString::fromLocal8Bit(argv[3]);
    const QString qrcPath = QString::fromLocal8Bit(argv[4]);
    const QString cppPath = QString::fromLocal8Bit(argv[5]);

    QFile list(listPath);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QString qrc = QStringLiteral("<RCC>\n  <qresource prefix=\"/data/images\">\n");
    QByteArray arrays;
    QByteArray table;
    int count = 0;
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() != 3) {
            std::fprintf(stderr, "bad line: %s\n", qPrintable(line));
            return 1;
        }
        const QString name = parts[0];
        // The name becomes a file name and a string in the generated source.
        if (!QRegularExpression(QStringLiteral("^[A-Za-z0-9_]+$")).match(name).hasMatch()) {
            std::fprintf(stderr, "bad image name: %s\n", qPrintable(name));
            return 1;
        }
        const QSize size(parts[1].toInt(), parts[2].toInt());
        QSvgRenderer renderer(svgDir + QLatin1Char('/') + name + QStringLiteral(".svg"));
        if (!renderer.isValid()) {
            std::fprintf(stderr, "cannot render %s.svg\n", qPrintable(name));
            return 1;
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString png = outDir + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!image.save(png, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
            return 1;
        }
        qrc += QStringLiteral("    <file alias=\"%1.png\">%2</file>\n").arg(name, png);

        // The ready-to-draw pixels are those of the PNG as the program would
        // decode it, so that both draw the same (the PNG keeps 8 bits per
        // channel without premultiplication).
        const QImage decoded = QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (decoded.size() != size) {
            std::fprintf(stderr, "cannot read back %s\n", qPrintable(png));
            return 1;
        }
        arrays += "// " + name.toLatin1() + "\nalignas(4) const std::uint32_t pixels"
                  + QByteArray::number(count) + "[] = {\n" + pixelWords(decoded) + "};\n\n";
        table += "    {\"" + name.toLatin1() + "\", " + QByteArray::number(size.width()) + ", "
                 + QByteArray::number(size.height()) + ", pixels" + QByteArray::number(count)
                 + "},\n";
        ++count;
    }
    qrc += QStringLiteral("  </qresource>\n</RCC>\n");
    if (!writeFile(qrcPath, qrc.toUtf8())) {
        std::fprintf(stderr, "cannot write %s\n", argv[4]);
        return 1;
    }

    const QByteArray cpp = "// Written by render_images from resources/images.txt; not to be edited.\n"
                           "#include \"app/imagetable.h\"\n\nnamespace {\n\n"
                           + arrays + "} // namespace\n\nconst EmbeddedImage EmbeddedImages[] = {\n"
                           + table + "};\n\nconst int EmbeddedImageCount = "
                           + QByteArray::number(count) + ";\n";
    if (!writeFile(cppPath, cpp)) {
        std::fprintf(stderr, "cannot write %s\n", argv[5]);
        return 1;
    }
    return 0;
}
