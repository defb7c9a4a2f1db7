#pragma once

#include <QQuickImageProvider>

namespace backlot {

// Serves the game's built-in SVG art to QML as "image://art/<path under data/>", drawn at the size
// the view asks for.
class ArtImageProvider : public QQuickImageProvider {
public:
    ArtImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace backlot
