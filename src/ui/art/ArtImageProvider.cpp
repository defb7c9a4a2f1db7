/*
 * Looks up an SVG by id among the resources and rasterises it onto a transparent image. An id that
 * is not found or does not load as SVG yields a null image and an invalid size.
 */
#include "ui/art/ArtImageProvider.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "core/Resources.h"

namespace backlot {

QImage ArtImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const auto bytes = Resources::find(id.toStdString());
    QSvgRenderer renderer;
    if (!bytes || !renderer.load(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())))) {
        if (size) *size = QSize();
        return {};
    }
    // With neither side requested, the drawing's own size stands. With one, the other follows its
    // proportions: a 200 x 100 drawing asked for width 50 comes out 50 x 25.
    QSize out = renderer.defaultSize();
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        out = requestedSize;
    else if (requestedSize.width() > 0)
        out = QSize(requestedSize.width(), requestedSize.width() * out.height() / std::max(1, out.width()));
    else if (requestedSize.height() > 0)
        out = QSize(requestedSize.height() * out.width() / std::max(1, out.height()), requestedSize.height());
    QImage image(out, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (size) *size = out;
    // A detached copy: the painting's scratch buffers stay with the local image and go with it.
    return image.copy();
}

}  // namespace backlot
