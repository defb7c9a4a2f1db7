/*
 * Adding a spacer only marks the screen as having one; no row is built here.
 */
#include "ui/framework/UIManager.h"

#include "ui/framework/CustomBehaviour.h"

namespace backlot {

void UIManager::addSpacer(CustomBehaviour& screen) { screen.markSpacerAdded(); }

}  // namespace backlot
