/*
 * Looks up the language table by index or by code, and loads the toolkit's translation file for a
 * locale.
 */
#include "app/languages.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

const char *languageCode(int index)
{
    return index >= 0 && index < LanguageTableSize ? Languages[index].code : " ";
}

int languageIndex(const QByteArray &code, int fallback)
{
    // This is a linear search, so if a code appears twice, the first entry wins.
    for (int i = 0; i < LanguageTableSize; ++i) {
        if (code == Languages[i].code)
            return i;
    }
    return fallback;
}

bool loadToolkitTranslation(QTranslator &translator, const QLocale &locale)
{
    return translator.load(QStringLiteral("qt_") + locale.name(),
                           QLibraryInfo::location(QLibraryInfo::TranslationsPath));
}
