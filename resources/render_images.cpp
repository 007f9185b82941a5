// Build tool: draws every image of the list from its SVG source at the size the
// window expects, and writes the resource list that embeds them as
// ":/data/images/<name>.png".
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: render_images LIST SVGDIR OUTDIR QRC\n");
        return 2;
    }
    const QString listPath = QString::fromLocal8Bit(argv[1]);
    const QString svgDir = QString::fromLocal8Bit(argv[2]);
    const QString outDir = QString::fromLocal8Bit(argv[3]);
    const QString qrcPath = QString::fromLocal8Bit(argv[4]);

    QFile list(listPath);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QString qrc = QStringLiteral("<RCC>\n  <qresource prefix=\"/data/images\">\n");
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
    }
    qrc += QStringLiteral("  </qresource>\n</RCC>\n");
    QFile out(qrcPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || out.write(qrc.toUtf8()) != qrc.toUtf8().size() || !out.flush()) {
        std::fprintf(stderr, "cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
