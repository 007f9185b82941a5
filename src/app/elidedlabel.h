// A one-line label for texts of any length, such as the source of the loaded
// list in the status bar: it draws as much of its text as fits, cut in the
// middle with "…" so that the beginning and the end (a file's extension)
// stay readable, and gives the whole text as its tool tip. It asks its
// layout for no more width than the ellipsis. Text and tool tip show the
// characters of the text, never markup: it is the label for names that come
// from files and folders.
#ifndef ELIDEDLABEL_H
#define ELIDEDLABEL_H

#include <QLabel>

class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // The text as it is drawn at the label's present width.
    QString shownText() const;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;
};

#endif // ELIDEDLABEL_H
