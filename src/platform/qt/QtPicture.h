#pragma once

#include "platform/forms/Picture.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace tarnwick::qt {

/// The picture as an image of its own (the picture's pixels are copied); null for none.
QImage toQImage(const forms::PicturePtr& picture);
QPixmap toQPixmap(const forms::PicturePtr& picture);
QIcon toQIcon(const forms::PicturePtr& picture);

} // namespace tarnwick::qt
