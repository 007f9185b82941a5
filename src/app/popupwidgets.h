// Small widgets that the pop-up windows and message boxes share.
#ifndef POPUPWIDGETS_H
#define POPUPWIDGETS_H

class QLabel;
class QPushButton;

// A push button without text showing an embedded icon at 32 x 32 (OK, Cancel).
QPushButton *dialogButton(const char *icon);
// A label showing an embedded picture at its natural size, fixed in both directions.
QLabel *iconLabel(const char *image);

#endif // POPUPWIDGETS_H
