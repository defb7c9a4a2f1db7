#pragma once

#include <QObject>
#include <QVariantMap>

#include "ui/art/LogoDrawing.h"
#include "ui/framework/CardData.h"

namespace backlot {

// One card or panel on screen: its data and, for studio cards, the drawn logo. QML reads `fields`
// (path -> {text, visible, image}) and calls press() for its buttons.
class CardView : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap fields READ fields NOTIFY changed)
    Q_PROPERTY(QObject* logo READ logoObject CONSTANT)

public:
    explicit CardView(QObject* parent = nullptr) : QObject(parent) {}

    CardData data;
    LogoDrawing logo;

    QVariantMap fields() const;
    QObject* logoObject() { return &logo; }
    // Tells the view that the data was refilled.
    void refresh() { emit changed(); }
    Q_INVOKABLE bool press(const QString& button) { return data.press(button.toStdString()); }

signals:
    void changed();
};

}  // namespace backlot
