#pragma once

#include <QStringList>

#include "ui/framework/CustomBehaviour.h"

namespace backlot {

// The credits: a plain list of who made the game.
class CreditsScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(QStringList credits READ credits CONSTANT)

public:
    using CustomBehaviour::CustomBehaviour;

    void opened() override;
    QStringList credits() const;
};

}  // namespace backlot
