#pragma once

#include <QVariantList>

#include "ui/framework/CustomBehaviour.h"

namespace backlot {

// "Calendar": the year's important dates on one page: the box-office bonus weeks, the award shows
// and the festival auctions.
class YearlyCalendarScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(QVariantList sections READ sectionList NOTIFY sectionsChanged)

public:
    static constexpr const char* HELP =
        "Here you can see all tthe important dates for the year.\n\n<b>Box Office Bonuses:</b> If a movie is in "
        "theaters in a week that is listed here then it will receive the given bonus (assuming it is the correct "
        "genre/type).\n\n<i>Note:</i> If a movie has the same genre and type (ex: Romance), it will only receive one "
        "bonus. However, bonuses from multiple tiles stack. For example, Comedies will receive the Winter and "
        "President's Day bonus on week 7.\n\n<b>Award Shows:</b> Nominations and winners will be announced on the "
        "listed weeks.\n\n<i>Note:</i> All awards are for movies released in the prior year.\n\n<b>Festivals:</b> "
        "Festival auctions will run on the given weeks. Winners and nominations for festival movies are released the "
        "first week of the festival.";

    using CustomBehaviour::CustomBehaviour;

    void opened() override;
    // Lays out the page: {title, rows: [{weeks, name, detail}]} per section, each by week of the year.
    void initialize();

    QVariantList sectionList() const { return sections; }

signals:
    void sectionsChanged();

private:
    QVariantList sections;
};

}  // namespace backlot
