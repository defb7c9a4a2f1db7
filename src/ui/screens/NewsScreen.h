#pragma once

#include <QString>
#include <QVariantList>
#include <array>
#include <memory>
#include <vector>

#include "news/NewsFeed.h"
#include "ui/cards/CardView.h"
#include "ui/cards/PagedCards.h"
#include "ui/framework/CustomBehaviour.h"

namespace backlot {

// "News": the trade news of the last two years, newest first, all of it, the player's own or the
// rivals' (the tab "Filter"), a page at a time; each item opens what it is about. Below, the last
// week's top ten at the box office and the year's biggest opening and top grosser so far.
class NewsScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(backlot::PagedCards* news READ newsObject CONSTANT)
    Q_PROPERTY(int filter READ filterIndex NOTIFY filterChanged)
    Q_PROPERTY(QString chartTitle READ chartTitle NOTIFY chartChanged)
    Q_PROPERTY(QVariantList chart READ chartList CONSTANT)
    Q_PROPERTY(int chartRows READ chartRows NOTIFY chartChanged)
    Q_PROPERTY(QString leadersTitle READ leadersTitle NOTIFY chartChanged)
    Q_PROPERTY(QString bestOpening READ bestOpening NOTIFY chartChanged)
    Q_PROPERTY(QString topGrosser READ topGrosser NOTIFY chartChanged)

public:
    static constexpr const char* HELP =
        "<b>News:</b> Everything the industry did in the last two years: releases and openings, the weekly "
        "charts, script and festival sales, signings of the biggest names, awards, records and more.\n\n"
        "<b>Filters:</b> <i>Mine</i> shows the news about your studio, <i>Rivals</i> everyone else's. Tap an item "
        "to open the movie, person, studio or award show it is about.";
    static constexpr std::size_t PAGE_SIZE = 8;

    explicit NewsScreen(Engine& engine);

    void opened() override;
    void initialize();
    // The filter buttons: 0 All, 1 Mine, 2 Rivals.
    Q_INVOKABLE void chooseFilter(int index);
    void updateNews();
    void updateChart();

    NewsFeed::Filter getFilter() const { return filter; }
    PagedCards& getNews() { return news; }
    // Rows 0 to chartRows() - 1 of the top ten: "Rank", "Title", "Studio", "Gross", "Change", and the
    // "Card" tap that opens the movie.
    CardView& chartRow(std::size_t index) { return *rows[index]; }

    PagedCards* newsObject() { return &news; }
    int filterIndex() const { return static_cast<int>(filter); }
    QString chartTitle() const { return title; }
    QVariantList chartList() const;
    int chartRows() const { return shownRows; }
    QString leadersTitle() const { return leaders; }
    QString bestOpening() const { return opening; }
    QString topGrosser() const { return grosser; }

signals:
    void filterChanged();
    void chartChanged();

private:
    NewsFeed::Filter filter = NewsFeed::Filter::All;
    std::vector<const NewsItem*> items;
    PagedCards news{*this, "Page", [this] { updateNews(); }, PAGE_SIZE};
    std::array<std::unique_ptr<CardView>, 10> rows;
    int shownRows = 0;
    QString title, leaders, opening, grosser;
};

}  // namespace backlot
