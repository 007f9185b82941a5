// The peer of the start-up benchmark: a bare main window with the same menus,
// tool bar (same icons) and two empty three-column tables, shown and quit the
// same way as start_ours.cpp. Links Qt Widgets only.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <cstdio>

namespace {

// Set in main() from the build's T47_BENCH_IMAGES_DIR, and read by every icon() call, so it must
// be set before the first icon is made.
QString imagesDir;

// Builds the path imagesDir/name.png (for example "exit" gives <imagesDir>/exit.png) and ends the
// process with status 2 if it is absent, which makes runProcess() in t47bench stop the whole
// benchmark.
QIcon icon(const char *name)
{
    const QString path = imagesDir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
    if (!QFile::exists(path)) {
        std::fprintf(stderr, "start_peer: missing %s\n", qPrintable(path));
        std::exit(2);
    }
    return QIcon(path);
}

// A table with no rows and three columns; it has no parent until the layout's widget takes it in
// main().
QTableWidget *table()
{
    auto *t = new QTableWidget(0, 3);
    t->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Material"), QStringLiteral("Name")});
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// A fixed 10-pixel spacer, placed on both sides of the tool-bar separator.
QWidget *gap()
{
    auto *w = new QWidget;
    w->setFixedWidth(10);
    return w;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    imagesDir = QStringLiteral(T47_BENCH_IMAGES_DIR);
    int result = 0;
    {
        QMainWindow window;
        // Each action is parented to the window and deleted with it; load, save, delete, import,
        // export and prepare are shared between the File menu and the tool bar.
        auto *exitA = new QAction(icon("exit"), QStringLiteral("E&xit"), &window);
        auto *saveA = new QAction(icon("save"), QStringLiteral("&Save"), &window);
        auto *exportA = new QAction(icon("export"), QStringLiteral("&Export T47"), &window);
        auto *importA = new QAction(icon("import"), QStringLiteral("&Import T47"), &window);
        auto *exportPcA = new QAction(icon("exportPC"), QStringLiteral("Export PC"), &window);
        auto *importPcA = new QAction(icon("importPC"), QStringLiteral("Import PC"), &window);
        auto *loadA = new QAction(icon("load"), QStringLiteral("&Load"), &window);
        auto *prepareA = new QAction(icon("prepare"), QStringLiteral("&Prepare T47"), &window);
        auto *deleteA = new QAction(icon("file_delete"), QStringLiteral("&Delete"), &window);
        // Exit is the only action connected to anything.
        QObject::connect(exitA, &QAction::triggered, &window, &QWidget::close);

        QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
        file->addAction(loadA);
        file->addAction(saveA);
        file->addAction(deleteA);
        file->addSeparator();
        file->addAction(importA);
        file->addAction(exportA);
        file->addAction(prepareA);
        file->addSeparator();
        file->addAction(importPcA);
        file->addAction(exportPcA);
        file->addSeparator();
        file->addAction(exitA);

        QMenu *language = window.menuBar()->addMenu(QStringLiteral("&Language"));
        // The group is exclusive, so checking one language unchecks the others; codes[i] names the
        // icon and labels[i] the text.
        auto *group = new QActionGroup(&window);
        const char *const codes[] = {"de", "en", "fr", "it", "es", "pt", "zh"};
        const char *const labels[] = {"De", "En", "Fr", "It", "Es", "Pt", "Zh"};
        for (int i = 0; i < 7; ++i) {
            auto *a = new QAction(icon(codes[i]), QLatin1String(labels[i]), &window);
            a->setCheckable(true);
            group->addAction(a);
            language->addAction(a);
            // Checked after joining the group, so only "De" (index 0) starts checked.
            a->setChecked(i == 0);
        }

        QMenu *help = window.menuBar()->addMenu(QStringLiteral("&Help"));
        // These actions are created and owned by the menu itself.
        help->addAction(icon("manual"), QStringLiteral("&Contents"));
        help->addAction(icon("manual"), QStringLiteral("&Instructions"));
        help->addAction(icon("info"), QStringLiteral("&About"));

        QToolBar *bar = window.addToolBar(QStringLiteral("File"));
        bar->addAction(loadA);
        bar->addAction(saveA);
        bar->addAction(deleteA);
        bar->addWidget(gap());
        bar->addSeparator();
        bar->addWidget(gap());
        bar->addAction(importA);
        bar->addAction(exportA);
        bar->addAction(prepareA);

        auto *central = new QWidget;
        auto *row = new QHBoxLayout(central);
        row->addWidget(table());
        row->addWidget(table());
        window.setCentralWidget(central);

        window.resize(760, 750);
        window.setMinimumSize(760, 700);
        window.setWindowTitle(QStringLiteral("QUMA Ignisto k-Arc"));
        window.show();
        // Queued before exec(), the zero-delay timer lets the loop handle the work that show()
        // left pending and then quit, so exec() returns 0.
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        result = app.exec();
    }
    return result;
}
