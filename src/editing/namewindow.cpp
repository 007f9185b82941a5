// The program-name window: default name, the seven localized names (by
// position de, en, fr, it, es, pt, zh) and the material of the current program.
#include "app/t47progs.h"
#include "app/imagecache.h"
#include "app/popupwidgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>

namespace {

// Returns the text's UTF-8 bytes as a std::string, the form in which putValue and setEntryName
// store names.
std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

} // namespace

void T47progs::doubleclickTabElement()
{
    // A double click below the last program leaves no program to edit.
    if (!hasCurrentProgram())
        return;
    disableUi();
    buildNameWindow();
}

// Builds the widgets and layout and shows the popup; only then are the edits filled from the
// current program. Each call creates new widgets and a new check box, so the stateChanged
// connection at the end is made once per check box.
void T47progs::buildNameWindow()
{
    sameNameCheck = new QCheckBox(tr("Same name for all languages"));

    nameEdit = new QLineEdit;
    // Each name is limited to 20 characters and the material to 9.
    nameEdit->setMaxLength(20);
    for (QLineEdit *&edit : localizedNameEdits) {
        edit = new QLineEdit;
        edit->setMaxLength(20);
    }
    materialEdit = new QLineEdit;
    materialEdit->setMaxLength(9);
    materialEdit->setFixedWidth(120);

    const QFont boldFont = popupFont();

    auto *nameLabel = new QLabel(tr("Name"));
    nameLabel->setFont(boldFont);
    nameLabel->setFixedWidth(80);

    // Each of the LanguageCount rows takes its code text and flag image from Languages[k]. The
    // flag is scaled to 16×16 without keeping its aspect ratio.
    for (int k = 0; k < LanguageCount; ++k) {
        languageCodeLabels[k] = new QLabel(QString::fromLatin1(Languages[k].label));
        languageCodeLabels[k]->setFont(boldFont);
        languageCodeLabels[k]->setFixedWidth(55);
        languageFlagLabels[k] = new QLabel;
        languageFlagLabels[k]->setPixmap(embeddedPixmap(Languages[k].flag)
                                             .scaled(16, 16, Qt::IgnoreAspectRatio,
                                                     Qt::FastTransformation));
        languageFlagLabels[k]->setFixedWidth(20);
    }

    auto *materialLabel = new QLabel(tr("Material"));
    materialLabel->setFont(boldFont);
    materialLabel->setFixedWidth(80);

    QVBoxLayout *column = popupColumn(tr("Program name"));

    auto *topRow = new QHBoxLayout;
    auto *materialColumn = new QVBoxLayout;
    materialColumn->addWidget(materialLabel, 1);
    materialColumn->addWidget(materialEdit, 1);
    auto *nameColumn = new QVBoxLayout;
    nameColumn->addWidget(nameLabel, 1);
    nameColumn->addWidget(nameEdit, 1);
    topRow->addLayout(materialColumn, 1);
    topRow->addLayout(nameColumn, 1);
    column->addLayout(topRow);
    column->addStretch(0);
    column->addWidget(sameNameCheck);
    column->addStretch(0);

    for (int k = 0; k < LanguageCount; ++k) {
        auto *languageRow = new QHBoxLayout;
        languageRow->addWidget(languageFlagLabels[k], 1);
        languageRow->addWidget(languageCodeLabels[k], 1);
        languageRow->addWidget(localizedNameEdits[k], 1);
        column->addLayout(languageRow);
    }
    column->addStretch(0);

    // OK saves through savenamewindow and Cancel closes through closenamewindow.
    column->addLayout(okCancelRow(this, &T47progs::savenamewindow, &T47progs::closenamewindow));

    showPopup(nameWindow, column, tr("Name"), QStringLiteral("name1"), QSize(350, 480), QPoint(200, 100));

    // Load the program; names and materials pass through the translation.
    Program &p = currentProgram();
    // The stored default name, untranslated. It is compared below with the raw stored localized
    // names.
    const std::string defaultName = valueAt(p, progkey::DefaultName);
    nameEdit->setText(tr(defaultName.c_str()));

    // When the program has fewer localized entries than LanguageCount, the extra positions stay
    // empty strings. Entries beyond LanguageCount are never read.
    std::string names[LanguageCount];
    const std::vector<Program *> entries = localizedEntries(p);
    for (int k = 0; k < LanguageCount && k < static_cast<int>(entries.size()); ++k)
        names[k] = entryName(*entries[k]);
    // allSame holds only if every one of the seven stored names, including the empty ones for
    // missing entries, equals the stored default name. The comparison uses the untranslated
    // strings, not the text shown.
    bool allSame = true;
    for (int k = 0; k < LanguageCount; ++k) {
        localizedNameEdits[k]->setText(tr(names[k].c_str()));
        allSame = allSame && names[k] == defaultName;
    }
    materialEdit->setText(tr(valueAt(p, progkey::MatName).c_str()));

    // The check box is set before the connection, so this setChecked triggers no slot. The enabled
    // state is therefore applied by the direct call on the next line.
    sameNameCheck->setChecked(allSame);
    nameEditSameLanguage(sameNameCheck->checkState());
    connect(sameNameCheck, &QCheckBox::stateChanged, this, &T47progs::nameEditSameLanguage);
}

// The state argument is ignored and the check box is read instead, so the call from
// buildNameWindow and the signal behave the same.
void T47progs::nameEditSameLanguage(int)
{
    const bool perLanguage = !sameNameCheck->isChecked();
    for (int k = 0; k < LanguageCount; ++k) {
        localizedNameEdits[k]->setEnabled(perLanguage);
        languageCodeLabels[k]->setEnabled(perLanguage);
        languageFlagLabels[k]->setEnabled(perLanguage);
    }
}

void T47progs::savenamewindow()
{
    // The table's current row is used as the index into editPrograms, so the row must still be the
    // program the window was opened on.
    const int row = editTable->currentRow();
    Program &p = editPrograms[row];
    putValue(p, progkey::DefaultName, utf8(nameEdit->text()));

    // Only the names the program has room for are written; further children
    // beyond the seventh are left as they are.
    const bool same = sameNameCheck->isChecked();
    // With "same name" checked, every existing entry up to LanguageCount gets the default name's
    // text, whatever the per-language edits hold.
    const std::vector<Program *> entries = localizedEntries(p);
    for (int k = 0; k < LanguageCount && k < static_cast<int>(entries.size()); ++k)
        setEntryName(*entries[k], utf8(same ? nameEdit->text() : localizedNameEdits[k]->text()));

    putValue(p, progkey::MatName, utf8(materialEdit->text()));
    // The table is refilled from editPrograms before the row is shown again, so the new name
    // appears in it.
    fillEditTable();
    showProgram(2, row);
    nameWindow->close();
}

// Closes without writing anything, so every edit made in the window is dropped.
void T47progs::closenamewindow()
{
    nameWindow->close();
}
