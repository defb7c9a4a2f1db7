#pragma once

#include <QList>
#include <QObject>
#include <QVariantList>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Pagination.h"

namespace backlot {

class CardData;
class CardView;
class CustomBehaviour;

// One paged list of record cards: a fixed number of card slots showing one page of entries, the
// previous/next pager under it, the empty-list placeholder, and the page index kept in a tab of the
// owning screen so that it comes back with the screen through the history.
class CardPages : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> cards READ cardList NOTIFY cardsChanged)
    Q_PROPERTY(QVariantList shown READ shownList NOTIFY changed)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY changed)
    Q_PROPERTY(QObject* pagination READ paginationObject CONSTANT)

public:
    // Fills the slot of entry `index`; false hides the slot (the entry's record is gone).
    using Fill = std::function<bool(std::size_t index, CardData& card)>;

    // `redraw` is the screen's own refresh of this list, run after the pager moved the page.
    CardPages(CustomBehaviour& screen, std::string tab, std::size_t pageSize, std::function<void()> redraw);
    ~CardPages() override;

    // Shows the stored page of `count` entries, limited to the last page (0 for an empty list).
    void update(std::size_t count, const Fill& fill);
    // Hides every slot and the placeholder (the list is not the one on show).
    void hide();

    // The page shown by the last update.
    std::size_t page() const { return current; }
    std::size_t pageCount() const { return (count + size - 1) / size; }
    bool isEmpty() const { return emptyList; }
    bool isShown(std::size_t slot) const { return slot < visible.size() && visible[slot]; }
    // The slot's card, or nullptr before it was first used.
    CardData* card(std::size_t slot) const;
    Pagination& getPagination() { return pagination; }

    QList<QObject*> cardList() const;
    QVariantList shownList() const;
    QObject* paginationObject() { return &pagination; }

signals:
    void changed();
    // A slot was created: the view makes a card for it.
    void cardsChanged();

private:
    void move(int step);

    CustomBehaviour& screen;
    std::string tab;
    std::size_t size;
    std::function<void()> redraw;
    Pagination pagination;
    // The slots: created on first use and kept, like the card objects of a list.
    std::vector<std::unique_ptr<CardView>> views;
    std::vector<bool> visible;
    std::size_t count = 0;
    std::size_t current = 0;
    bool emptyList = false;
};

}  // namespace backlot
