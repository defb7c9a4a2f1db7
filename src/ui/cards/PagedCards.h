#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/cards/Pagination.h"

namespace backlot {

class CardView;
class CustomBehaviour;

// One paged list of record cards on a screen: a fixed set of card slots showing one page of the
// entries, the pager under it and the empty state. The page lives in one of the screen's tabs, so it
// comes back with the screen through the history; every draw limits it to the last page and stores
// the page it shows. The screen owns the entries: it draws the list with a filler of one entry's
// card, and the pager stores the new page and calls the screen's redraw of the list.
class PagedCards : public QObject {
    Q_OBJECT
    Q_PROPERTY(backlot::Pagination* pagination READ paginationObject CONSTANT)
    Q_PROPERTY(QVariantList cards READ cardList CONSTANT)
    Q_PROPERTY(QVariantList shown READ shownList NOTIFY changed)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY changed)
    Q_PROPERTY(bool active READ isShown NOTIFY changed)
    Q_PROPERTY(QString pageText READ pageText NOTIFY changed)

public:
    static constexpr std::size_t PAGE_SIZE = 5;
    // Fills the card of entry `index`; false hides the card (the entry's record no longer resolves).
    using Filler = std::function<bool(std::size_t index, CardView& card)>;
    // The same for a list of record identifiers.
    using IdFiller = std::function<bool(const std::string& id, CardView& card)>;

    PagedCards(CustomBehaviour& screen, std::string tab, std::function<void()> redraw,
               std::size_t pageSize = PAGE_SIZE);
    ~PagedCards() override;

    // Shows the list and draws the stored page of `count` entries.
    void update(std::size_t count, const Filler& fill);
    void update(const std::vector<std::string>& ids, const IdFiller& fill);
    // Hides the whole list (it is not the one on show).
    void hide();

    int getPage() const { return page; }
    // The number of pages, none for an empty list.
    std::size_t pageCount() const { return (count + cardSlots.size() - 1) / cardSlots.size(); }
    bool isEmpty() const { return count == 0; }
    bool isShown() const { return active; }
    bool isShown(std::size_t slot) const { return slot < visible.size() && visible[slot]; }
    std::size_t pageSize() const { return cardSlots.size(); }
    CardView& card(std::size_t slot) { return *cardSlots.at(slot); }
    // The cards shown on the page, top first.
    std::vector<CardView*> shownCards() const;
    // "Page 2 of 5" under a list of several pages, else empty.
    QString pageText() const;
    Pagination& getPagination() { return pagination; }

    Pagination* paginationObject() { return &pagination; }
    QVariantList cardList() const;
    QVariantList shownList() const;

signals:
    void changed();
    // The pager moved to another page: the view brings the list's top back into sight.
    void pageMoved();

private:
    void move(int step);

    CustomBehaviour& screen;
    std::string tab;
    std::function<void()> redraw;
    Pagination pagination;
    std::vector<std::unique_ptr<CardView>> cardSlots;
    std::vector<bool> visible;
    std::size_t count = 0;
    int page = 0;
    bool active = false;
};

}  // namespace backlot
