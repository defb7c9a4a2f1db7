/*
 * Decodes a percent-encoded avatar from the image id, paints it into a fresh portrait and returns
 * that as a square image.
 */
#include "ui/PortraitImageProvider.h"

#include <QUrl>
#include <algorithm>

#include "people/Avatar.h"
#include "ui/PortraitPainter.h"

namespace backlot {

QImage PortraitImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    Avatar av;
    // A request of 64 x -1 gives side 64 and -1 x -1 gives the default. 0 x 0 counts as valid, so
    // it gives 1.
    const int side = requestedSize.isValid() || requestedSize.width() > 0 || requestedSize.height() > 0
                         ? std::max({1, requestedSize.width(), requestedSize.height()})
                         : DEFAULT_SIZE;
    Portrait portrait = PortraitPainter::createPortrait(manager);
    // An unreadable avatar or one outside the catalogue gives the bare template.
    if (av.load(QUrl::fromPercentEncoding(id.toUtf8()).toStdString()))
        PortraitPainter::updatePortrait(manager, portrait, av);
    if (size) *size = QSize(side, side);
    return PortraitPainter::render(portrait, side);
}

}  // namespace backlot
