#pragma once

#include <QObject>
#include <QVariantList>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "ui/CardView.h"
#include "ui/Pagination.h"

namespace backlot {

class CustomBehaviour;

// A list of records shown five at a time as cards, with its pager. The page lives in one of the
// screen's tabs, so the history brings it back; it is limited to the last page whenever the list is
// drawn. Rows past the end of the list, and rows whose record no longer resolves, are hidden.
class PagedCards : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* pagination READ paginationObject CONSTANT)
    Q_PROPERTY(QVariantList cards READ cardList CONSTANT)
    Q_PROPERTY(QVariantList shown READ shownList NOTIFY changed)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY changed)

public:
    static constexpr std::size_t PAGE_SIZE = 5;
    // Fills the card of one entry; false hides the card.
    using Filler = std::function<bool(const std::string& id, CardView& card)>;

    PagedCards(CustomBehaviour& screen, std::string tab, Filler filler);

    // Replaces the entries and redraws.
    void setEntries(std::vector<std::string> ids);
    // Draws the stored page: fills its cards and enables the pager's buttons.
    void update();
    // Stores page `page` in the tab and redraws.
    void showPage(int page);

    const std::vector<std::string>& getEntries() const { return entries; }
    int getPage() const { return page; }
    // The number of pages, at least one.
    int pageCount() const;
    CardView& card(std::size_t row) { return cards[row]; }
    bool isShown(std::size_t row) const { return shown[row]; }
    bool isEmpty() const { return entries.empty(); }
    Pagination& getPagination() { return pagination; }

    QObject* paginationObject() { return &pagination; }
    QVariantList cardList();
    QVariantList shownList() const;

signals:
    void changed();

private:
    CustomBehaviour& screen;
    std::string tab;
    Filler filler;
    std::vector<std::string> entries;
    int page = 0;
    std::array<CardView, PAGE_SIZE> cards;
    std::array<bool, PAGE_SIZE> shown{};
    Pagination pagination;
};

}  // namespace backlot
