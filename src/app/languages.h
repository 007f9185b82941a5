// The one table of the program's languages (src/app/languages.def).
#ifndef LANGUAGES_H
#define LANGUAGES_H

#include <QByteArray>

class QLocale;
class QTranslator;

#include <iterator>

struct Language {
    const char *code;    // "de": translation, manual and lang.dat
    const char *label;   // "De": menus and the program-name window
    const char *flag;    // name of the embedded flag image
};

constexpr Language Languages[] = {
#define T47_LANGUAGE(code, label, flag) {code, label, flag},
#include "app/languages.def"
#undef T47_LANGUAGE
};

constexpr int LanguageTableSize = static_cast<int>(std::size(Languages));

// The code of the language at an index; one blank outside the table.
const char *languageCode(int index);
// The index of a language code; `fallback` when the code is not in the table.
int languageIndex(const QByteArray &code, int fallback);

// Loads the toolkit's own texts (file dialogs, context menus) for `locale`
// into `translator`: the file "qt_" followed by the locale's name in the
// toolkit's translations folder, as QTranslator looks it up (qt_de_DE, then
// qt_de). False when there is no such file.
bool loadToolkitTranslation(QTranslator &translator, const QLocale &locale);

#endif // LANGUAGES_H
