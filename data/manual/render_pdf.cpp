// Build tool: turns one manual page (HTML in the subset that QTextDocument
// understands) into an A4 PDF with Qt's own PDF writer. Pictures named
// "images/<name>.svg" in the page are drawn from the program's SVG sources, so
// the manuals show the same icons as the program.
//
//   render_pdf PAGE.html OUT.pdf SVGDIR STYLE.css
//
// The page's <html lang="..."> chooses the font: Chinese pages are set in a
// CJK font, the others in a sans-serif font with the CJK font as fallback.
// Messages (class "msg") are italic, but upright in Chinese. Text in <nobr>
// (paths) is never broken across lines: QTextDocument reads the tag but still
// breaks after "/", so a word joiner goes between its characters here.
//
// The pages are cut here rather than by QTextDocument::print(): its layout
// splits table rows (and lines holding a picture) across the page end and
// draws the rest into the bottom margin. Here the document is laid out as one
// long column and each page ends before the first row, line or heading that
// would not fit; "page-break-before: always" is honoured. With the variable
// T47_MANUAL_PAGES naming a folder, every page is also written there as a PNG
// picture for a look by eye.
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <vector>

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

// A stretch of the laid-out column that must not be cut by a page end.
struct Span
{
    qreal top;
    qreal bottom;
};

// Every table row, every line of text and every heading with the first line
// after it, in document coordinates; and the places where a page must begin.
void collectSpans(const QTextDocument &document, std::vector<Span> *spans, std::vector<qreal> *breaks)
{
    // Table measures are given in pixels of a 96 dpi screen and scaled by the
    // layout to its paint device.
    const qreal scale = document.documentLayout()->paintDevice()->logicalDpiY() / 96.0;
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF rect = layout->blockBoundingRect(block);
        const QTextLayout *lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            spans->push_back({rect.top() + line.y(), rect.top() + line.y() + line.height()});
        }
        const QTextBlockFormat format = block.blockFormat();
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            breaks->push_back(rect.top() - format.topMargin());
        if (format.headingLevel() > 0 && block.next().isValid() && block.next().layout()->lineCount() > 0) {
            const QRectF next = layout->blockBoundingRect(block.next());
            const QTextLine first = block.next().layout()->lineAt(0);
            spans->push_back({rect.top(), next.top() + first.y() + first.height()});
        }
    }
    // Table rows: from their top border to the bottom of their lowest cell
    // text (a page may end in the blank padding below it).
    std::vector<QTextFrame *> frames{document.rootFrame()};
    while (!frames.empty()) {
        QTextFrame *frame = frames.back();
        frames.pop_back();
        const QList<QTextFrame *> children = frame->childFrames();
        frames.insert(frames.end(), children.begin(), children.end());
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        if (table->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            breaks->push_back(layout->frameBoundingRect(table).top());
        const qreal pad = (table->format().cellPadding() + table->format().border()
                           + table->format().cellSpacing()) * scale + 1;
        for (int r = 0; r < table->rows(); ++r) {
            qreal top = 0, bottom = 0;
            bool any = false;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (!cell.isValid() || cell.row() != r || cell.rowSpan() != 1)
                    continue;
                for (QTextBlock b = cell.firstCursorPosition().block();
                     b.isValid() && b.position() <= cell.lastCursorPosition().position(); b = b.next()) {
                    const QRectF rect = layout->blockBoundingRect(b);
                    top = any ? std::min(top, rect.top()) : rect.top();
                    bottom = any ? std::max(bottom, rect.bottom()) : rect.bottom();
                    any = true;
                }
            }
            if (any)
                spans->push_back({top - pad, bottom});
        }
    }
    std::sort(breaks->begin(), breaks->end());
}

// Where the page that begins at `start` ends: at most `height` further down,
// before the first span that would be cut, at a forced page start, or at the
// end of the document. A span taller than a page is cut all the same.
qreal pageEnd(qreal start, qreal height, qreal documentEnd, const std::vector<Span> &spans,
              const std::vector<qreal> &breaks)
{
    for (qreal forced : breaks)
        if (forced > start + 1 && forced < start + height)
            return forced;
    if (start + height >= documentEnd)
        return documentEnd;
    qreal end = start + height;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Span &span : spans)
            if (span.top < end && span.bottom > end && span.top > start) {
                end = span.top;
                moved = true;
            }
    }
    return end > start + 1 ? end : start + height;
}

// A paint device that hands everything painted on it to another painter,
// except the text whose baseline lies outside a band of that painter's
// device. The text layout draws a paragraph's line just above its clip as
// well (and the clip only hides it): in a PDF hidden text is still text,
// which search and copy find twice when a paragraph goes on over a page end.
class TextBandDevice : public QPaintDevice
{
public:
    TextBandDevice(QPainter &target, qreal top, qreal bottom) : engine(target, top, bottom) {}
    QPaintEngine *paintEngine() const override { return &engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // The target's measures, so that fonts resolve as on the target.
        const QPaintDevice &device = *engine.target.device();
        switch (metric) {
        case PdmWidth: return device.width();
        case PdmHeight: return device.height();
        case PdmWidthMM: return device.widthMM();
        case PdmHeightMM: return device.heightMM();
        case PdmNumColors: return device.colorCount();
        case PdmDepth: return device.depth();
        case PdmDpiX: return device.logicalDpiX();
        case PdmDpiY: return device.logicalDpiY();
        case PdmPhysicalDpiX: return device.physicalDpiX();
        case PdmPhysicalDpiY: return device.physicalDpiY();
        case PdmDevicePixelRatio: return device.devicePixelRatio();
        case PdmDevicePixelRatioScaled: return int(device.devicePixelRatioF() * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine(QPainter &target, qreal top, qreal bottom)
            : QPaintEngine(AllFeatures), target(target), top(top), bottom(bottom)
        {
        }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }

        void updateState(const QPaintEngineState &state) override
        {
            const DirtyFlags dirty = state.state();
            if (dirty & DirtyTransform)
                target.setTransform(state.transform());
            if (dirty & DirtyPen)
                target.setPen(state.pen());
            if (dirty & DirtyBrush)
                target.setBrush(state.brush());
            if (dirty & DirtyBrushOrigin)
                target.setBrushOrigin(state.brushOrigin());
            if (dirty & DirtyFont)
                target.setFont(state.font());
            if (dirty & DirtyBackground)
                target.setBackground(state.backgroundBrush());
            if (dirty & DirtyBackgroundMode)
                target.setBackgroundMode(state.backgroundMode());
            if (dirty & DirtyHints)
                target.setRenderHints(state.renderHints());
            if (dirty & DirtyCompositionMode)
                target.setCompositionMode(state.compositionMode());
            if (dirty & DirtyOpacity)
                target.setOpacity(state.opacity());
            if (dirty & DirtyClipEnabled)
                target.setClipping(state.isClipEnabled());
            if (dirty & DirtyClipRegion)
                target.setClipRegion(state.clipRegion(), state.clipOperation());
            if (dirty & DirtyClipPath)
                target.setClipPath(state.clipPath(), state.clipOperation());
        }
        void drawPath(const QPainterPath &path) override { target.drawPath(path); }
        void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
        {
            if (mode == PolylineMode)
                target.drawPolyline(points, count);
            else
                target.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        }
        void drawPixmap(const QRectF &r, const QPixmap &pixmap, const QRectF &source) override
        {
            target.drawPixmap(r, pixmap, source);
        }
        void drawImage(const QRectF &r, const QImage &image, const QRectF &source,
                       Qt::ImageConversionFlags flags) override
        {
            target.drawImage(r, image, source, flags);
        }
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            const qreal baseline = target.transform().map(p).y();
            if (baseline > top && baseline <= bottom)
                target.drawTextItem(p, item);
        }

        QPainter &target;

    private:
        const qreal top;
        const qreal bottom;
    };

    mutable Engine engine;
};

// Draws the stretch [top, bottom) of the laid-out document at `origin`, and
// the page number at the bottom right as QTextDocument::print() places it.
void drawPage(QPainter &painter, const QTextDocument &document, const QRectF &page, qreal margin,
              qreal top, qreal bottom, int number)
{
    // The text of the stretch lies between these, in the painter's coordinates.
    painter.save();
    const QTransform world = painter.transform();
    const qreal bandTop = world.map(QPointF(0, margin)).y();
    const qreal bandBottom = world.map(QPointF(0, margin + bottom - top)).y();
    {
        TextBandDevice band(painter, qMin(bandTop, bandBottom), qMax(bandTop, bandBottom));
        QPainter stretch(&band);
        stretch.setTransform(world);
        stretch.translate(margin, margin - top);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, top, page.width() - 2 * margin, bottom - top);
        context.palette.setColor(QPalette::Text, Qt::black);
        stretch.setClipRect(context.clip);
        document.documentLayout()->draw(&stretch, context);
    }
    painter.restore();

    // Sized for the resolution the document was laid out for, so that a
    // scaled picture of the page shows the number as the PDF does.
    const int dpi = document.documentLayout()->paintDevice()->logicalDpiY();
    QFont font = document.defaultFont();
    font.setPixelSize(qRound(font.pointSizeF() * dpi / 72));
    painter.setFont(font);
    const QString text = QString::number(number);
    const QPointF position(page.width() - margin,
                           page.height() - margin + painter.fontMetrics().ascent() + 5 * dpi / 72.0);
    painter.drawText(qRound(position.x() - painter.fontMetrics().horizontalAdvance(text)), qRound(position.y()),
                     text);
}

// The page with a word joiner (U+2060, no break on either side) between each
// two characters of the text inside <nobr> elements.
QString joinNoBreakText(const QString &html)
{
    QString result;
    result.reserve(html.size());
    int at = 0;
    const QRegularExpression element(QStringLiteral("<nobr>(.*?)</nobr>"),
                                     QRegularExpression::DotMatchesEverythingOption);
    for (auto it = element.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        result += html.midRef(at, m.capturedStart(1) - at);
        const QString inner = m.captured(1);
        bool textBefore = false;
        for (int i = 0; i < inner.size();) {
            // Tags and character references are copied whole.
            const QChar c = inner.at(i);
            int end = i + 1;
            if (c == QLatin1Char('<') || c == QLatin1Char('&')) {
                end = inner.indexOf(c == QLatin1Char('<') ? QLatin1Char('>') : QLatin1Char(';'), i) + 1;
                if (end <= 0)
                    end = inner.size();
            }
            const bool text = c != QLatin1Char('<');
            if (text && textBefore)
                result += QChar(0x2060);
            result += inner.midRef(i, end - i);
            textBefore = text || textBefore;
            i = end;
        }
        at = m.capturedEnd(1);
    }
    result += html.midRef(at);
    return result;
}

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
    // The CJK font has no italic face, and a slanted copy of its glyphs reads
    // badly: Chinese messages are set upright, marked by their colour. The
    // rule is replaced, not overridden by a later one: QTextDocument still
    // slants the text in <nobr> (a path) under the first rule.
    QString style = css;
    if (lang == QLatin1String("zh"))
        style.replace(QRegularExpression(QStringLiteral("\\.msg\\s*\\{[^}]*\\}")),
                      QStringLiteral(".msg { font-style: normal; color: #23238c; }"));
    document.setDefaultStyleSheet(style);
    document.setHtml(joinNoBreakText(html));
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

    // Laid out for the writer's resolution in one column of the page's width
    // less 2 cm margins; pages are cut from it below.
    const QRectF page(0, 0, writer.width(), writer.height());
    const qreal margin = int((2 / 2.54) * writer.logicalDpiY());
    document.documentLayout()->setPaintDevice(&writer);
    document.setTextWidth(page.width() - 2 * margin);
    const qreal bodyHeight = page.height() - 2 * margin;
    const qreal documentEnd = document.documentLayout()->documentSize().height();
    std::vector<Span> spans;
    std::vector<qreal> breaks;
    collectSpans(document, &spans, &breaks);
    // The document ends in blank space (the margins of its last blocks); a
    // page is begun only while text or a table row is left to place.
    qreal contentEnd = 0;
    for (const Span &span : spans)
        contentEnd = std::max(contentEnd, span.bottom);
    std::vector<std::pair<qreal, qreal>> pages;
    for (qreal top = 0; top < contentEnd - 1;) {
        const qreal bottom = pageEnd(top, bodyHeight, documentEnd, spans, breaks);
        pages.push_back({top, bottom});
        top = bottom;
    }

    QPainter painter(&writer);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        drawPage(painter, document, page, margin, pages[i].first, pages[i].second, int(i) + 1);
    }
    painter.end();

    const QString pictures = qEnvironmentVariable("T47_MANUAL_PAGES");
    if (!pictures.isEmpty()) {
        // One picture per page at a tenth of the writer's resolution.
        QDir().mkpath(pictures);
        for (size_t i = 0; i < pages.size(); ++i) {
            QImage image((page.size() / 10).toSize(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter picture(&image);
            picture.scale(0.1, 0.1);
            drawPage(picture, document, page, margin, pages[i].first, pages[i].second, int(i) + 1);
            picture.end();
            image.save(QStringLiteral("%1/%2_%3.png")
                           .arg(pictures, QFileInfo(QString::fromLocal8Bit(argv[2])).completeBaseName())
                           .arg(i + 1));
        }
    }
    if (!QFileInfo(QString::fromLocal8Bit(argv[2])).size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
