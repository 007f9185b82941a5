// The embedded images as the windows draw them, each by its name ("ok",
// "lift1"; see app/images.h): pixmaps wrap the table of ready-to-draw images
// without decoding or copying pixels, icons are made from them, and both are
// made once per run and shared (pixmaps and icons are implicitly shared), however
// often actions, menus and buttons are built anew.
#ifndef IMAGECACHE_H
#define IMAGECACHE_H

class QIcon;
class QPixmap;

// The pixmap of the embedded image <name>; a name the table lacks is read
// from its resource PNG (null when there is none).
QPixmap embeddedPixmap(const char *name);
// The icon of the embedded image <name>.
QIcon embeddedIcon(const char *name);

#endif // IMAGECACHE_H
