/*
 * Pages a list of record ids through a fixed set of card objects. The constructor wires the
 * pager's buttons to showPage(), which stores the page in the screen's tab and calls update().
 * update() reads the tab back, refills the cards, sets the buttons and emits changed().
 */
#include "ui/PagedCards.h"

#include <algorithm>

#include "ui/CustomBehaviour.h"

namespace backlot {

PagedCards::PagedCards(CustomBehaviour& screen, std::string tab, Filler filler)
    : screen(screen), tab(std::move(tab)), filler(std::move(filler)) {
    pagination.addPreviousCallback([this] { showPage(page - 1); });
    pagination.addNextCallback([this] { showPage(page + 1); });
}

void PagedCards::setEntries(std::vector<std::string> ids) {
    entries = std::move(ids);
    update();
}

int PagedCards::pageCount() const {
    // Rounds up: 11 entries give (11 + 4) / 5 = 3 pages. An empty list is raised from 0 to 1,
    // which keeps the clamp in update() valid.
    return std::max<int>(1, static_cast<int>((entries.size() + PAGE_SIZE - 1) / PAGE_SIZE));
}

void PagedCards::update() {
    page = std::clamp(static_cast<int>(screen.getTab(tab)), 0, pageCount() - 1);
    const std::size_t first = static_cast<std::size_t>(page) * PAGE_SIZE;
    for (std::size_t row = 0; row < PAGE_SIZE; ++row) {
        const std::size_t index = first + row;
        // The bounds check comes first, so the filler is not called for a row past the end.
        shown[row] = index < entries.size() && filler(entries[index], cards[row]);
        cards[row].refresh();
    }
    pagination.togglePrevious(page > 0);
    pagination.toggleNext(first + PAGE_SIZE < entries.size());
    emit changed();
}

void PagedCards::showPage(int newPage) {
    screen.updateTab(tab, newPage);
    update();
}

QVariantList PagedCards::cardList() {
    QVariantList list;
    for (CardView& card : cards) list.push_back(QVariant::fromValue(static_cast<QObject*>(&card)));
    return list;
}

QVariantList PagedCards::shownList() const {
    QVariantList list;
    for (const bool on : shown) list.push_back(on);
    return list;
}

}  // namespace backlot
