// Build tool: turns one manual page (HTML in the subset that QTextDocument
// understands) into an A4 PDF with Qt's own PDF writer. Pictures named
// "images/<name>.svg" in the page are drawn from the program's SVG sources, so
// the manuals show the same icons as the program.
//
//   render_pdf PAGE.html OUT.pdf SVGDIR STYLE.css
//
// The page's <html lang="..."> chooses the font: Chinese pages are set in a
// CJK font, the others in a sans-serif font with the CJK font as fallback.
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>

namespace {

// Pictures are drawn at this multiple of their natural size, so that they stay
// sharp when the page scales them to the size the HTML asks for.
constexpr int pictureScale = 4;

class ManualDocument : public QTextDocument
{
public:
    explicit ManualDocument(const QString &svgDir) : svgDir(svgDir) {}
    QStringList missing;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type != QTextDocument::ImageResource)
            return QTextDocument::loadResource(type, name);
        const QString file = svgDir + QLatin1Char('/') + QFileInfo(name.path()).fileName();
        QSvgRenderer renderer(file);
        if (!renderer.isValid()) {
            missing.append(name.toString());
            return QVariant();
        }
        QImage image(renderer.defaultSize() * pictureScale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        return image;
    }

private:
    QString svgDir;
};

QByteArray readAll(const char *path, bool *ok)
{
    QFile file(QString::fromLocal8Bit(path));
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: render_pdf PAGE.html OUT.pdf SVGDIR STYLE.css\n");
        return 2;
    }
    bool ok = false;
    const QString html = QString::fromUtf8(readAll(argv[1], &ok));
    if (!ok) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QString css = QString::fromUtf8(readAll(argv[4], &ok));
    if (!ok) {
        std::fprintf(stderr, "cannot read %s\n", argv[4]);
        return 1;
    }

    const QString cjkFont = QStringLiteral("WenQuanYi Micro Hei");
    const QRegularExpressionMatch langMatch =
        QRegularExpression(QStringLiteral("<html[^>]*\\blang=\"([a-z]+)\"")).match(html);
    const QString lang = langMatch.hasMatch() ? langMatch.captured(1) : QString();
    QFont font;
    if (lang == QLatin1String("zh"))
        font.setFamilies({cjkFont, QStringLiteral("Liberation Sans")});
    else
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), cjkFont});
    font.setPointSizeF(10);

    ManualDocument document(QString::fromLocal8Bit(argv[3]));
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(css);
    document.setHtml(html);
    if (!document.missing.isEmpty()) {
        std::fprintf(stderr, "%s: missing pictures: %s\n", argv[1],
                     qPrintable(document.missing.join(QStringLiteral(", "))));
        return 1;
    }

    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setResolution(600);
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    writer.setCreator(QStringLiteral("QUMA Ignisto k-Arc"));
    // Not paginated by us: print() lays the page out with 2 cm margins and
    // numbers the pages.
    document.print(&writer);
    if (!QFileInfo(QString::fromLocal8Bit(argv[2])).size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
