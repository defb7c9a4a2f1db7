/*
 * Fills the card of a news item and decides which screen a tap on it opens. linkOf first finds out
 * which of the item's records still exist, then picks one by the item's kind; fill writes the
 * texts and installs the tap from that result.
 */
#include "ui/cards/NewsCards.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "news/NewsItem.h"
#include "ui/framework/CardData.h"
#include "ui/framework/Engine.h"

namespace backlot {

NewsCards::Link NewsCards::linkOf(GameManager& gm, const NewsItem& item) {
    using Kind = NewsItem::Kind;
    const bool movie = !item.movieID.empty() && gm.movieManager.allMovies.count(item.movieID) != 0;
    const bool person = !item.personID.empty() && gm.personManager.getPerson(item.personID) != nullptr;
    const bool studio = !item.studioID.empty() && gm.studioManager.studios.count(item.studioID) != 0;
    // Show numbers start at 0, so a negative one means that the item has no show.
    const bool show = item.awardShow >= 0 && gm.awardManager.getAward(item.awardShow) != nullptr;
    // The kind's main subject goes first: a signing that names both a movie and a person opens the
    // person. When that subject is gone, the break leads to the general order below: movie,
    // person, studio.
    switch (item.kind) {
        case Kind::Nomination:
        case Kind::Award:
            if (show) return {"Awards", std::to_string(item.awardShow)};
            break;
        case Kind::Signing:
        case Kind::Retirement:
            if (person) return {"Actor", item.personID};
            break;
        case Kind::Bailout:
        case Kind::Prestige:
            if (studio) return {"Studio", item.studioID};
            break;
        default: break;
    }
    if (movie) return {"Movie", item.movieID};
    if (person) return {"Actor", item.personID};
    if (studio) return {"Studio", item.studioID};
    return {};
}

void NewsCards::fill(Engine& engine, CardData& card, const NewsItem& item) {
    card.clear();
    card.set("Week", fmt::format("Y{} W{}", Helper::getYear(item.week), Helper::getWeek(item.week)));
    std::string kind(NewsItem::kindLabel(item.kind));
    // The parameter is unsigned char because toupper is undefined for negative char values.
    std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return std::toupper(c); });
    card.set("Kind", kind);
    card.set("Text", item.text);
    card.setVisible("Mine", item.mine);
    const Link link = linkOf(engine.gameManager, item);
    // The handler copies the link, so it does not depend on the item staying alive, but it holds
    // the engine by reference.
    if (!link.screen.empty())
        card.setHandler("Card", [&engine, link] { engine.screenManager.openScreen(link.screen, link.value); });
}

}  // namespace backlot
