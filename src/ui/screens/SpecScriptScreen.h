#pragma once

#include <string>
#include <vector>

#include "actions/BuySpecScript.h"
#include "ui/framework/CustomBehaviour.h"
#include "ui/cards/PagedCards.h"

namespace backlot {

class Movie;

// "Buy Scripts", the market of finished scripts: the spec-script studio's scripts waiting in casting,
// newest first, five a page, each bought for its current price after a confirmation.
class SpecScriptScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(backlot::PagedCards* movies READ moviesObject CONSTANT)

public:
    static constexpr const char* HELP =
        "<b>Spec Scripts:</b> Spec scripts are scripts that are already written, so you don't have to worry about "
        "hiring a writer. They are good because you can already see what their writing rating is, making them less "
        "risky. However, if it is a good script, they do cost a little more.";

    explicit SpecScriptScreen(Engine& engine);

    void opened() override;
    void initialize();
    // Rebuilds the offer from the spec-script studio, then redraws.
    void updateScripts();
    void updateUI();
    // Asks before buying; nothing for an unknown movie.
    void buyPopup(const std::string& movieID);
    // Buys the script being confirmed for the player's studio.
    void buyMovie();
    // The words the player reads for a refused purchase; empty for none.
    static std::string refusalText(BuySpecScript::Refusal refusal);

    PagedCards& getMovies() { return movies; }
    // The scripts on offer, newest first.
    const std::vector<std::string>& getOffer() const { return offer; }
    // The script whose purchase is being confirmed; empty for none.
    const std::string& getSpecScript() const { return specScript; }
    PagedCards* moviesObject() { return &movies; }

private:
    bool updateRow(const std::string& movieID, CardView& row);
    // "Roles to cast: 1 Lead, 2 Supporting" (or "none") for the open cast slots of a script.
    static std::string rolesToCast(const Movie& movie);

    std::vector<std::string> offer;
    PagedCards movies{*this, "Movies", [this] { updateUI(); }};
    std::string specScript;
};

}  // namespace backlot
