/*
 * Turns a forms picture's ARGB pixels into a Qt image, pixmap or icon, each step passing a null
 * result on.
 */
#include "platform/qt/QtPicture.h"

namespace tarnwick::qt {

QImage toQImage(const forms::PicturePtr& picture)
{
    // A 4-by-3 picture needs at least 12 entries; fewer, or a zero side, gives a null image.
    if (!picture || picture->width <= 0 || picture->height <= 0
        || picture->argb.size() < static_cast<std::size_t>(picture->width) * picture->height)
        return {};
    // The image only wraps the picture's buffer; copy detaches it, so the result outlives the
    // picture.
    const QImage view(reinterpret_cast<const uchar*>(picture->argb.data()), picture->width,
        picture->height, picture->width * 4, QImage::Format_ARGB32);
    return view.copy();
}

QPixmap toQPixmap(const forms::PicturePtr& picture)
{
    const QImage image = toQImage(picture);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QIcon toQIcon(const forms::PicturePtr& picture)
{
    const QPixmap pixmap = toQPixmap(picture);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

} // namespace tarnwick::qt
