// The Kelvane import: the drive window's second mode, which lists the ".kxf"
// files of the chosen drive, and the conversion of a chosen file into the
// loaded list.
#include "app/t47progs.h"
#include "app/diagnostics.h"
#include "programs/programfile.h"
#include "transfer/kelvaneconvert.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableWidget>
#include <vector>

void T47progs::importKelvaneWindowDriveSelected(int row, int)
{
    if (!kelvaneTable)
        return;
    if (kelvaneDriveMode) {
        if (row < 0 || row >= MaxDrives)
            return;
        kelvaneDriveMode = false;
        kelvaneFolder = driveRoots[row];
        const QStringList files = QDir(kelvaneFolder).entryList(
            {QStringLiteral("*.kxf")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        kelvaneTable->clear();
        kelvaneTable->setColumnCount(1);
        kelvaneTable->setRowCount(files.size() + 1);
        kelvaneTable->setHorizontalHeaderLabels(tr("Program name;").split(QLatin1Char(';')).mid(0, 1));
        kelvaneTable->setItem(0, 0, new QTableWidgetItem(QStringLiteral("..")));
        // The filter ignores the case of the extension: each row keeps the
        // name of its file, so that "LAB.KXF" is imported as it was listed.
        for (int i = 0; i < files.size(); ++i) {
            auto *item = new QTableWidgetItem(files.at(i).chopped(4));
            item->setData(Qt::UserRole, files.at(i));
            kelvaneTable->setItem(i + 1, 0, item);
        }
        kelvaneTable->clearSelection();
        return;
    }
    if (row == 0) {
        kelvaneDriveMode = true;
        fillDriveTable(kelvaneTable, scanDrives(), DriveColumns::FitContents);
        return;
    }
    const QTableWidgetItem *item = kelvaneTable->item(row, 0);
    if (!item)
        return;
    importKelvaneProgram(item->data(Qt::UserRole).toString());
    kelvaneWindow->close();
}

void T47progs::importKelvaneWindowOk()
{
    if (oneRowChosen(kelvaneSelection, tr("No program selected!")))
        importKelvaneWindowDriveSelected(kelvaneTable->currentRow(), 0);
}

// A file that cannot be read, does not parse or holds no program list, and
// a template that cannot be read, leave the loaded list as it was; the
// conversion is built aside and replaces the list only when it is complete.
void T47progs::importKelvaneProgram(QString fileName)
{
    Program document;
    Program blank;
    QString error;
    const QString path = QDir(kelvaneFolder).filePath(fileName);
    const bool read = readKelvaneFile(path, document, &error);
    const bool templateRead =
        read && readProgramFile(startDir.absoluteFilePath(QStringLiteral("data/empty.xml")), blank, &error);
    std::vector<Program> converted(ListSlots);
    KelvaneConversion result;
    if (templateRead)
        result = convertKelvaneDocument(document, blank, converted.data(), ListSlots);
    for (int g = 0; g < result.groups; ++g)
        diagnostic("test \n");   // one line per group walked, kept on purpose
    if (!templateRead || !result.hasDataList) {
        diagnostic("Kelvane file %s not imported: %s%s\n", qPrintable(path),
                   read && !templateRead ? "template ./data/empty.xml: " : "",
                   templateRead ? "no program list" : qPrintable(error));
        showMessage(read && !templateRead
                        ? tr("The template program ./data/empty.xml could not be read. "
                             "The Kelvane file was not imported.")
                        : tr("The Kelvane file could not be read. The loaded programs were kept."),
                    ErrorMessage);
        return;
    }

    sourceLabel->setText(tr("Kelvane import: ") + fileName);
    for (int k = 0; k < result.programs; ++k)
        loadedPrograms[k].swap(converted[k]);
    loadedCount = result.programs;
    presentLoadedList();
    if (result.truncated)
        showMessage(tr("The Kelvane file holds more programs than fit into the list. Only the first %1 were imported.").arg(ListSlots),
                    InfoMessage);
}
