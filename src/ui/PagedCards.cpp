#include "ui/PagedCards.h"

#include "ui/CardView.h"
#include "ui/CustomBehaviour.h"

namespace backlot {

PagedCards::PagedCards(QObject* parent) : QObject(parent) {}

PagedCards::~PagedCards() = default;

void PagedCards::draw(CustomBehaviour& screen, const std::string& tab, std::size_t count,
                      std::function<void()> redraw, const Filler& fill) {
    shownState = true;
    page = Pagination::clampPage(screen.getTab(tab), count, PER_PAGE);
    pagination.showPage(page, count, PER_PAGE);
    const int shown = page;
    pagination.addNextCallback([&screen, tab, shown, redraw] {
        screen.updateTab(tab, shown + 1);
        redraw();
    });
    pagination.addPreviousCallback([&screen, tab, shown, redraw] {
        screen.updateTab(tab, shown - 1);
        redraw();
    });
    emptyState = count == 0;
    while (cards.size() < static_cast<std::size_t>(PER_PAGE)) cards.push_back(std::make_unique<CardView>());
    visible.clear();
    for (std::size_t place = 0; place < static_cast<std::size_t>(PER_PAGE); ++place) {
        const std::size_t index = static_cast<std::size_t>(page) * PER_PAGE + place;
        if (index >= count) break;
        CardView& card = *cards[place];
        card.data.clear();
        if (fill(card, index)) visible.push_back(&card);
        card.refresh();
    }
    emit changed();
}

void PagedCards::hide() {
    shownState = false;
    visible.clear();
    emit changed();
}

QList<QObject*> PagedCards::cardList() const {
    QList<QObject*> list;
    for (CardView* card : visible) list.push_back(card);
    return list;
}

}  // namespace backlot
