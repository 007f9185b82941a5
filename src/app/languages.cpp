#include "app/languages.h"

const char *languageCode(int index)
{
    return index >= 0 && index < LanguageTableSize ? Languages[index].code : " ";
}

int languageIndex(const QByteArray &code, int fallback)
{
    for (int i = 0; i < LanguageTableSize; ++i) {
        if (code == Languages[i].code)
            return i;
    }
    return fallback;
}
