/*
 * Passes a spacer request on to the screen through markSpacerAdded().
 */
#include "ui/UIManager.h"

#include "ui/CustomBehaviour.h"

namespace backlot {

void UIManager::addSpacer(CustomBehaviour& screen) { screen.markSpacerAdded(); }

}  // namespace backlot
