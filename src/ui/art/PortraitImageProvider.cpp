/*
 * Decodes a percent-encoded avatar from the image id, paints it into a fresh portrait, renders
 * that as a square and cuts it to a disc.
 */
#include "ui/art/PortraitImageProvider.h"

#include <QUrl>
#include <algorithm>

#include "people/Avatar.h"
#include "ui/art/PortraitPainter.h"

namespace backlot {

QImage PortraitImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    Avatar av;
    const int asked = std::max(requestedSize.width(), requestedSize.height());
    // The larger requested side wins: 64 x -1 gives 64, while 0 x 0 and -1 x -1 both fall back to
    // the default.
    const int side = asked > 0 ? asked : DEFAULT_SIZE;
    Portrait portrait = PortraitPainter::createPortrait(manager);
    // An unreadable avatar or one outside the catalogue gives the bare template.
    if (av.load(QUrl::fromPercentEncoding(id.toUtf8()).toStdString()))
        PortraitPainter::updatePortrait(manager, portrait, av);
    if (size) *size = QSize(side, side);
    QImage image = PortraitPainter::render(portrait, side);
    PortraitPainter::maskRound(image);
    return image;
}

}  // namespace backlot
