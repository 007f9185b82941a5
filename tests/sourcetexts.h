// The program's own texts as its sources give them, for the tests of the
// translation files and the manuals: a small C++ scanner finds the literals
// handed to tr() and its markers, and tells the messages (texts of message
// boxes) from the texts that windows show as titles, labels, headers or menu
// entries.
#ifndef SOURCETEXTS_H
#define SOURCETEXTS_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// A text to translate as the sources name it: its context and source text.
using SourceText = QPair<QString, QString>;

// The main window's translation context, used by tr() and QT_TR_NOOP.
extern const char *const sourceContext;

// One literal text found in C++ code.
struct ScannedText
{
    QString context;          // translation context
    QString text;             // the literal, adjacent pieces joined
    bool translated = true;   // false: a plain literal handed to a message box
    bool message = false;     // shown in a message box
};

// The literal texts of tr("..."), QT_TR_NOOP("...") (the main window's
// context), QT_TRANSLATE_NOOP("Context", "...") and translate("Context",
// "..."), and the plain literals handed straight to showMessage() or
// askOkCancel(), as UTF-8 text.
//
// A translated text counts as a message unless it is marked for later
// translation (the markers stand in tables of window titles and captions), is
// split into a header list, or is an argument of a call that puts a text on a
// window (windowTextCalls below). So a message handed on through a variable,
// a helper or a return value is still found.
QList<ScannedText> scanTexts(const QByteArray &code);

// The calls whose text arguments are window texts rather than messages.
extern const QStringList windowTextCalls;

// The .cpp and .h files under src, sorted.
QStringList sourceFiles();

// Every translated text of the sources, with the file that uses it first;
// with the materials of the preinstalled program sets, which the tables, the
// overview and the name window show through the main window's translation.
QMap<SourceText, QString> sourceTexts();

// Every message of the sources (translated or not), with the file that shows
// it first; the bool tells whether it goes through the translation.
QMap<SourceText, QPair<bool, QString>> programMessages();

#endif // SOURCETEXTS_H
