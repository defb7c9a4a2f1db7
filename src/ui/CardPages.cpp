/*
 * Shows one page of a longer list in a fixed number of reusable card slots. The page index lives
 * in the screen's tab: a pager press writes the new index there and runs the redraw callback,
 * which is expected to call update; update reads the tab, limits it and fills the slots. Cards are
 * created when a slot is first needed and then kept, with a separate visibility flag deciding what
 * shows.
 */
#include "ui/CardPages.h"

#include <algorithm>

#include "ui/CardView.h"
#include "ui/CustomBehaviour.h"

namespace backlot {

// A page size of 0 is raised to 1, since pageCount divides by it.
CardPages::CardPages(CustomBehaviour& screen, std::string tab, std::size_t pageSize, std::function<void()> redraw)
    : screen(screen), tab(std::move(tab)), size(std::max<std::size_t>(pageSize, 1)), redraw(std::move(redraw)) {
    pagination.addPreviousCallback([this] { move(-1); });
    pagination.addNextCallback([this] { move(1); });
}

CardPages::~CardPages() = default;

void CardPages::update(std::size_t entries, const Fill& fill) {
    count = entries;
    const double stored = screen.getTab(tab);
    const std::size_t last = count == 0 ? 0 : pageCount() - 1;
    // With 23 entries and 10 a slot page, the last page is 2, so a stored 5 becomes 2. Negative
    // values become 0 before the cast to an unsigned type.
    current = stored > 0 ? static_cast<std::size_t>(std::min(stored, static_cast<double>(last))) : 0;
    // Written back so that the tab does not keep a page that has vanished because the list shrank.
    screen.updateTab(tab, static_cast<double>(current));
    pagination.togglePrevious(current > 0);
    pagination.toggleNext((current + 1) * size < count);
    emptyList = count == 0;
    // Everything starts hidden, so slots past the end of a short last page stay hidden while
    // keeping their old card data.
    visible.assign(size, false);
    const std::size_t created = views.size();
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t index = current * size + i;
        if (index >= count) break;
        if (views.size() <= i) views.push_back(std::make_unique<CardView>());
        visible[i] = fill(index, views[i]->data);
        views[i]->refresh();
    }
    // Sent only when slots were added, and before changed(), so the view has the new cards when it
    // reads their visibility.
    if (views.size() != created) emit cardsChanged();
    emit changed();
}

// Leaves the stored page and the cards alone, so a later update returns to the same page.
void CardPages::hide() {
    visible.assign(size, false);
    emptyList = false;
    pagination.togglePrevious(false);
    pagination.toggleNext(false);
    emit changed();
}

CardData* CardPages::card(std::size_t slot) const {
    return slot < views.size() && views[slot] ? &views[slot]->data : nullptr;
}

QList<QObject*> CardPages::cardList() const {
    QList<QObject*> list;
    for (const auto& view : views) list.push_back(view.get());
    return list;
}

// One flag per created card, in the same order as cardList, so the view can pair them by index.
QVariantList CardPages::shownList() const {
    QVariantList list;
    for (std::size_t i = 0; i < views.size(); ++i) list.push_back(isShown(i));
    return list;
}

// The new index is not limited here; update does that when the redraw calls it.
void CardPages::move(int step) {
    screen.updateTab(tab, static_cast<double>(current) + step);
    if (redraw) redraw();
}

}  // namespace backlot
