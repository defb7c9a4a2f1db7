#include "ui/framework/UIManager.h"

#include "core/Helper.h"
#include "ui/framework/CustomBehaviour.h"

namespace backlot {

void UIManager::addSpacer(CustomBehaviour& screen) { screen.markSpacerAdded(); }

QString UIManager::tooltipText(double value, double multiplier) {
    return QString::number(Helper::round3(value * multiplier), 'g', 15);
}

}  // namespace backlot
