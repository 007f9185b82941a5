// Small widgets that the pop-up windows and message boxes share.
#ifndef POPUPWIDGETS_H
#define POPUPWIDGETS_H

class QFont;
class QIcon;
class QLabel;
class QPushButton;
class QString;
class QVBoxLayout;

// The icon of an embedded image. Each image is decoded once per run and its
// icon shared (icons are implicitly shared), however often actions, menus and
// buttons are built anew.
QIcon embeddedIcon(const QString &path);

// Arial, 12 points, bold: titles, captions and message boxes.
QFont popupFont();
// The column of a pop-up window, opened by its title centred in popupFont()
// and 10 pixels of space.
QVBoxLayout *popupColumn(const QString &title);

// A push button without text showing an embedded icon at 32 x 32 (OK, Cancel).
QPushButton *dialogButton(const char *icon);
// A label showing an embedded picture at its natural size, fixed in both directions.
QLabel *iconLabel(const char *image);

#endif // POPUPWIDGETS_H
