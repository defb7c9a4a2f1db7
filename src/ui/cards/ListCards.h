#pragma once

#include "ui/cards/PagedCards.h"

namespace backlot {

class Engine;

// The fillers of the screens' paged record lists: each fills the card of a record found by its
// identifier (false, hiding the card, when it no longer resolves), and tapping the card opens that
// record's screen.
struct ListCards {
    static PagedCards::IdFiller movies(Engine& engine);
    static PagedCards::IdFiller franchises(Engine& engine);
    static PagedCards::IdFiller awards(Engine& engine);
    static PagedCards::IdFiller studios(Engine& engine);
};

}  // namespace backlot
