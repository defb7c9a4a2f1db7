#pragma once

#include <QVariantList>

#include "ui/framework/CustomBehaviour.h"

namespace backlot {

// "Hall of Fame": every finished career on this device, best score first.
class HallOfFameScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)

public:
    using CustomBehaviour::CustomBehaviour;

    void opened() override;
    // {rank, studio, score, details}.
    QVariantList entries() const;

signals:
    void entriesChanged();
};

}  // namespace backlot
