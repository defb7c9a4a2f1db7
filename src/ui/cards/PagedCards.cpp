/*
 * Shows one page of a list in a fixed set of card slots and keeps the page number in a tab of the
 * screen. A pager click goes through move, which stores the wanted page and calls redraw; the
 * screen is then expected to call update, which limits the page and fills the slots.
 */
#include "ui/cards/PagedCards.h"

#include <algorithm>

#include "ui/framework/CardView.h"
#include "ui/framework/CustomBehaviour.h"

namespace backlot {

// At least one slot is made, because pageCount divides by the number of slots.
PagedCards::PagedCards(CustomBehaviour& screen, std::string tab, std::function<void()> redraw, std::size_t pageSize)
    : screen(screen), tab(std::move(tab)), redraw(std::move(redraw)), visible(std::max<std::size_t>(pageSize, 1)) {
    // The cardSlots are made once, so the view keeps its card items from page to page.
    for (std::size_t i = 0; i < visible.size(); ++i) cardSlots.push_back(std::make_unique<CardView>());
    pagination.addPreviousCallback([this] { move(-1); });
    pagination.addNextCallback([this] { move(1); });
}

PagedCards::~PagedCards() = default;

void PagedCards::update(std::size_t entries, const Filler& fill) {
    active = true;
    count = entries;
    // With 11 entries and 5 slots the last page is 2, so a stored 3 becomes 2 and is written back
    // as 2.
    page = Pagination::clampPage(screen.getTab(tab), count, static_cast<int>(cardSlots.size()));
    screen.updateTab(tab, page);
    pagination.showPage(page, count, static_cast<int>(cardSlots.size()));
    // On page 2 of those 11 entries, first is 10: slot 0 gets entry 10 and the other four are
    // cleared and hidden.
    const std::size_t first = static_cast<std::size_t>(page) * cardSlots.size();
    for (std::size_t slot = 0; slot < cardSlots.size(); ++slot) {
        const std::size_t index = first + slot;
        CardView& card = *cardSlots[slot];
        card.data.clear();
        // The bounds test comes first, so the filler is not called for an index past the end.
        visible[slot] = index < count && fill(index, card);
        card.refresh();
    }
    emit changed();
}

void PagedCards::update(const std::vector<std::string>& ids, const IdFiller& fill) {
    // Capturing by reference is enough, as the filler is used only during this call.
    update(ids.size(), [&ids, &fill](std::size_t index, CardView& card) { return fill(ids[index], card); });
}

void PagedCards::hide() {
    // The count and page stay as they were, so isEmpty still answers for the last update.
    active = false;
    std::fill(visible.begin(), visible.end(), false);
    pagination.togglePrevious(false);
    pagination.toggleNext(false);
    emit changed();
}

std::vector<CardView*> PagedCards::shownCards() const {
    std::vector<CardView*> cards;
    for (std::size_t slot = 0; slot < cardSlots.size(); ++slot)
        if (visible[slot]) cards.push_back(cardSlots[slot].get());
    return cards;
}

QVariantList PagedCards::cardList() const {
    QVariantList list;
    for (const auto& card : cardSlots) list.push_back(QVariant::fromValue<QObject*>(card.get()));
    return list;
}

QVariantList PagedCards::shownList() const {
    QVariantList list;
    for (const bool on : visible) list.push_back(on);
    return list;
}

QString PagedCards::pageText() const {
    if (!active || pageCount() < 2) return {};
    return QStringLiteral("Page %1 of %2").arg(page + 1).arg(pageCount());
}

void PagedCards::move(int step) {
    // Stored before the redraw, which reads the page back from the tab.
    screen.updateTab(tab, page + step);
    if (redraw) redraw();
    emit pageMoved();
}

}  // namespace backlot
