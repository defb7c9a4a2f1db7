#pragma once

#include <string>
#include <vector>

#include "ui/framework/CustomBehaviour.h"
#include "ui/cards/PagedCards.h"

namespace backlot {

class GameManager;

// "Studios": every competing studio, the player's among them, ranked by total box office, five a page.
class StudioListScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(backlot::PagedCards* studios READ studiosObject CONSTANT)

public:
    explicit StudioListScreen(Engine& engine);

    void opened() override;
    void initialize();
    void updateUI();

    // The identifiers of every studio but the spec-script and festival pools, ranked: higher total box
    // office first, then more cash, then more award records, then names ascending.
    static std::vector<std::string> rankedStudios(GameManager& gameManager);

    PagedCards& getStudios() { return studios; }
    PagedCards* studiosObject() { return &studios; }

private:
    std::vector<std::string> ranking;
    PagedCards studios{*this, "Studios", [this] { updateUI(); }};
};

}  // namespace backlot
