#pragma once

#include <QPointer>
#include <QQuickPaintedItem>

#include "ui/art/LogoDrawing.h"

namespace backlot {

// The QML item that shows the logo held by a LogoDrawing, repainted whenever it is restyled.
class LogoView : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QObject* drawing READ drawing WRITE setDrawing NOTIFY drawingChanged)

public:
    explicit LogoView(QQuickItem* parent = nullptr);

    QObject* drawing() const { return source.data(); }
    void setDrawing(QObject* value);
    void paint(QPainter* painter) override;

signals:
    void drawingChanged();

private:
    QPointer<LogoDrawing> source;
    QMetaObject::Connection connection;
};

}  // namespace backlot
