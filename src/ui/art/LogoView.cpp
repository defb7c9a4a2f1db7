/*
 * Repaints itself whenever the LogoDrawing it shows emits changed(), and paints nothing while
 * there is no drawing or the drawing is empty.
 */
#include "ui/art/LogoView.h"

#include <QPainter>

#include "ui/art/StudioLogoPainter.h"

namespace backlot {

LogoView::LogoView(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void LogoView::setDrawing(QObject* value) {
    auto* next = qobject_cast<LogoDrawing*>(value);
    if (next == source) return;
    // Drops the link to the previous drawing first, or its changes would go on repainting this
    // view.
    disconnect(connection);
    source = next;
    if (next) connection = connect(next, &LogoDrawing::changed, this, [this] { update(); });
    emit drawingChanged();
    update();
}

void LogoView::paint(QPainter* painter) {
    if (!source) return;
    if (const LogoDrawing::Logo* logo = source->get()) StudioLogoPainter::paint(*painter, *logo, boundingRect());
}

}  // namespace backlot
