#pragma once

#include <QList>
#include <QObject>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Pagination.h"

namespace backlot {

class CardView;
class CustomBehaviour;

// One paged list of record cards on a screen, five to a page: the page is kept in one of the screen's
// tabs, so it survives a visit to another screen and back. The screen supplies the filler of a card.
class PagedCards : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* pagination READ paginationObject CONSTANT)
    Q_PROPERTY(QList<QObject*> cards READ cardList NOTIFY changed)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY changed)
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)

public:
    static constexpr int PER_PAGE = 5;
    // Fills the card of entry `index` of the list; false hides the card (a record that is not found).
    using Filler = std::function<bool(CardView& card, std::size_t index)>;

    explicit PagedCards(QObject* parent = nullptr);
    ~PagedCards() override;

    // Shows the list and draws the page stored in `screen`'s tab `tab` (no later than the last page)
    // of `count` entries. Previous and next store the page before or after it and call `redraw`.
    void draw(CustomBehaviour& screen, const std::string& tab, std::size_t count, std::function<void()> redraw,
              const Filler& fill);
    // Hides the whole list.
    void hide();

    int getPage() const { return page; }
    bool isEmpty() const { return emptyState; }
    bool isShown() const { return shownState; }
    Pagination& getPagination() { return pagination; }
    QObject* paginationObject() { return &pagination; }
    // The cards shown on the page, top first.
    const std::vector<CardView*>& shownCards() const { return visible; }
    QList<QObject*> cardList() const;

signals:
    void changed();

private:
    Pagination pagination;
    // Made as needed and kept; a page shows at most PER_PAGE of them.
    std::vector<std::unique_ptr<CardView>> cards;
    std::vector<CardView*> visible;
    int page = 0;
    bool emptyState = true;
    bool shownState = false;
};

}  // namespace backlot
