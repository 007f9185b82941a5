// What the bad-input test and its child program (badinput_child.cpp) share:
// the pop-up window a click on an overview panel opened, and its OK button.
#ifndef BADINPUT_H
#define BADINPUT_H

#include "testsupport.h"

#include <QPushButton>

// The right-most button of a window: OK in the pop-ups' button rows.
inline QPushButton *okButtonOf(QWidget *window)
{
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    return buttons.isEmpty() ? nullptr : buttons.last();
}

// The phase or name window that is open, if any.
inline QWidget *openPopup(T47progs &w)
{
    QWidget *const popups[] = {w.preDryWindow, w.heat1Window, w.heat2Window, w.vac1Window,
                               w.vac2Window, w.coolingWindow, w.nameWindow};
    for (QWidget *popup : popups) {
        if (popup && popup->isVisible())
            return popup;
    }
    return nullptr;
}

#endif // BADINPUT_H
