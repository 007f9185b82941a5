// The embedded images ready to draw: every image of resources/images.txt with
// its pixels as QImage::Format_ARGB32_Premultiplied, one 32-bit word per pixel
// and rows without padding, exactly as its resource PNG decodes. The table is
// written at build time by resources/render_images.cpp; embeddedPixmap() (see
// app/imagecache.h) draws from it.
#ifndef IMAGETABLE_H
#define IMAGETABLE_H

#include <cstdint>

struct EmbeddedImage {
    const char *name;   // as in the resource path ":/data/images/<name>.png"
    int width;
    int height;
    const std::uint32_t *pixels;
};

extern const EmbeddedImage EmbeddedImages[];
extern const int EmbeddedImageCount;

#endif // IMAGETABLE_H
