#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <memory>
#include <vector>

#include "news/NewsFeed.h"
#include "ui/cards/PagedCards.h"
#include "ui/framework/CardView.h"
#include "ui/framework/CustomBehaviour.h"

namespace backlot {

// "News": the trade news of the last two years, newest first, all of it, the player's own or the
// rivals' (the tab "Filter"), of one kind (the tab "Kind") and holding the words searched for (the
// screen value), a page at a time; each item opens what it is about. Below, the last week's top ten
// at the box office and the year's biggest opening and top grosser so far.
class NewsScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(backlot::PagedCards* news READ newsObject CONSTANT)
    Q_PROPERTY(int filter READ filterIndex NOTIFY filterChanged)
    Q_PROPERTY(QStringList kinds READ kindList CONSTANT)
    Q_PROPERTY(int kind READ kindIndex NOTIFY filterChanged)
    Q_PROPERTY(QString words READ wordsText NOTIFY filterChanged)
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
        "to open the movie, person, studio or award show it is about; pick a kind of news or search for a name to "
        "find one item among many.";
    static constexpr std::size_t PAGE_SIZE = 8;

    explicit NewsScreen(Engine& engine);

    void opened() override;
    void initialize();
    // The filter buttons: 0 All, 1 Mine, 2 Rivals.
    Q_INVOKABLE void chooseFilter(int index);
    // The kind list: 0 every kind, then one entry per kind of news.
    Q_INVOKABLE void chooseKind(int index);
    // The search field: the words every item shown must hold.
    Q_INVOKABLE void search(const QString& text);
    void updateNews();
    void updateChart();

    NewsFeed::Filter getFilter() const { return query.filter; }
    const NewsFeed::Query& getQuery() const { return query; }
    PagedCards& getNews() { return news; }
    // Rows 0 to chartRows() - 1 of the top ten: "Rank", "Title", "Studio", "Gross", "Change", and the
    // "Card" tap that opens the movie.
    CardView& chartRow(std::size_t index) { return *rows[index]; }

    PagedCards* newsObject() { return &news; }
    int filterIndex() const { return static_cast<int>(query.filter); }
    static QStringList kindList();
    int kindIndex() const { return query.kind ? static_cast<int>(*query.kind) + 1 : 0; }
    QString wordsText() const { return QString::fromStdString(query.words); }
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
    // The kind list's entry `index` as the query's kind; false (nothing changed) for no such entry.
    bool setKind(int index);
    // A new list starts on its first page.
    void restartList();

    NewsFeed::Query query;
    std::vector<const NewsItem*> items;
    PagedCards news{*this, "Page", [this] { updateNews(); }, PAGE_SIZE};
    std::array<std::unique_ptr<CardView>, 10> rows;
    int shownRows = 0;
    QString title, leaders, opening, grosser;
};

}  // namespace backlot
