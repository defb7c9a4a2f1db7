#pragma once

#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/cards/Pagination.h"
#include "ui/framework/CardView.h"
#include "ui/framework/CustomBehaviour.h"

namespace backlot {

class AwardInfo;

// "Awards": one show, one year and one category at a time, the nominees in nomination order with the
// winner's trophy. Opened with nothing, a show, "show|category" or "show|category|year"; the choices
// are kept in the tabs "AwardShow", "Category" and "Year".
class AwardsScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(QStringList shows READ showNames NOTIFY choicesChanged)
    Q_PROPERTY(QStringList years READ yearNames NOTIFY choicesChanged)
    Q_PROPERTY(int showIndex READ getAwardShow NOTIFY awardsChanged)
    Q_PROPERTY(int yearIndex READ yearIndex NOTIFY awardsChanged)
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY awardsChanged)
    Q_PROPERTY(backlot::CardView* panel READ panelObject CONSTANT)
    Q_PROPERTY(QVariantList rows READ rowList NOTIFY rowsChanged)
    Q_PROPERTY(int shownRows READ shownRows NOTIFY awardsChanged)
    Q_PROPERTY(backlot::Pagination* pagination READ paginationObject CONSTANT)

public:
    static constexpr const char* HELP =
        "<b>Award Show:</b> Here you can search through different award shows and years.\n\n<b>Award List:</b> "
        "This lets you see winners and nominations for each category. Use the page buttons at the bottom to flip "
        "through categories.";
    // The list area never holds fewer rows.
    static constexpr std::size_t MIN_ROWS = 5;

    explicit AwardsScreen(Engine& engine);

    void opened() override;
    void initialize();
    // The show and year selectors' entries.
    void updateDropdowns();
    // Puts the selectors on the current show and year.
    void updateDropdownValue();
    // The show panel and the nominee list.
    void updateAwardsUI();

    // The selectors: an index into the shows, an index into the years.
    Q_INVOKABLE void chooseShow(int index);
    Q_INVOKABLE void chooseYear(int index);
    // "Latest": the latest year in which the chosen show has results; nothing when it has none.
    Q_INVOKABLE void chooseLatestYear();
    // The pager flips categories, wrapping at both ends.
    void nextCategory();
    void previousCategory();

    int getAwardShow() const { return awardShow; }
    int getYear() const { return year; }
    int getCategory() const { return category; }
    const std::vector<std::int32_t>& getYears() const { return years; }
    // The year selector's position: `year` in `years`, or the first entry when it has no records.
    int yearIndex() const;
    QString categoryName() const;
    QStringList showNames() const { return shows; }
    QStringList yearNames() const;

    CardView& getPanel() { return panel; }
    CardView& row(std::size_t index) { return *rows[index]; }
    std::size_t rowCount() const { return rows.size(); }
    // Rows 0 to shownRows() - 1 show a record; the rest are hidden.
    int shownRows() const { return shown; }
    Pagination& getPagination() { return pagination; }

    CardView* panelObject() { return &panel; }
    QVariantList rowList() const;
    Pagination* paginationObject() { return &pagination; }

signals:
    void choicesChanged();
    void awardsChanged();
    void rowsChanged();

private:
    // The choice of the screen value, before the tabs.
    void chooseFromValue();
    void updateRow(const AwardInfo& award, CardView& view);
    void setCategory(int value);

    int awardShow = 0;
    int year = 2;
    int category = 0;
    std::vector<std::int32_t> years;
    QStringList shows;
    CardView panel;
    std::vector<std::unique_ptr<CardView>> rows;
    int shown = 0;
    Pagination pagination;
};

}  // namespace backlot
