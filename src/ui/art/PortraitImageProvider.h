#pragma once

#include <QQuickImageProvider>

namespace backlot {

class AvatarManager;

// Serves portraits to QML as "image://portrait/<saved avatar>", e.g. "image://portrait/[0,1,0,2,...]",
// painted at the size the view asks for (200 pixels by default).
class PortraitImageProvider : public QQuickImageProvider {
public:
    static constexpr int DEFAULT_SIZE = 200;

    explicit PortraitImageProvider(const AvatarManager& manager)
        : QQuickImageProvider(QQuickImageProvider::Image), manager(manager) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    const AvatarManager& manager;
};

}  // namespace backlot
