// The numbers behind the area chart: scaling into the unit square and the value axis.
#include <gtest/gtest.h>

#include <QVariantMap>

#include "core/Helper.h"
#include "ui/art/AreaChartData.h"

namespace backlot {
namespace {

TEST(AreaChartDataTest, NiceCeilingsOfTheValueAxis) {
    struct Case {
        double value, top;
    };
    // The tops step through 1, 2 and 5 times a power of ten: 30.2 goes to 50, 51 to 100, 0.012 to
    // 0.02. A value already on a step stays there, and zero or less gives 1, so scaling never
    // divides by zero.
    for (const Case& c : {Case{0, 1}, Case{-3, 1}, Case{0.8, 1}, Case{1, 1}, Case{1.01, 2}, Case{3, 5}, Case{30.2, 50},
                          Case{50, 50}, Case{51, 100}, Case{0.012, 0.02}})
        EXPECT_DOUBLE_EQ(AreaChartData::niceCeiling(c.value), c.top) << c.value;
}

TEST(AreaChartDataTest, ASmallSeriesScalesIntoTheUnitSquare) {
    AreaChartData chart;
    chart.setValues({12.5, 30.2, -4.0, 25.0});
    EXPECT_DOUBLE_EQ(chart.top(), 50);
    const QVariantList points = chart.points();
    ASSERT_EQ(points.size(), 4);
    // Four points leave three gaps, so x is the index divided by 3; y is the value divided by the
    // top of 50, as in 12.5 / 50 = 0.25.
    const double xs[] = {0, 1.0 / 3, 2.0 / 3, 1};
    const double ys[] = {0.25, 30.2 / 50, 0, 0.5};  // a negative week sits on the axis
    for (int i = 0; i < 4; ++i) {
        const QVariantMap p = points[i].toMap();
        EXPECT_DOUBLE_EQ(p.value(QStringLiteral("x")).toDouble(), xs[i]) << i;
        EXPECT_DOUBLE_EQ(p.value(QStringLiteral("y")).toDouble(), ys[i]) << i;
    }
    const QStringList labels = chart.valueLabels();
    // Labels stand at both ends of the axis, hence one more than the number of steps.
    ASSERT_EQ(labels.size(), AreaChartData::TICKS + 1);
    EXPECT_EQ(labels.front().toStdString(), Helper::formatMoney(0));
    EXPECT_EQ(labels.back().toStdString(), Helper::formatMoney(50));
    EXPECT_EQ(chart.weekLabels(), (QStringList{"1", "2", "3", "4"}));
}

TEST(AreaChartDataTest, EmptyAndSingleWeekSeries) {
    AreaChartData chart;
    EXPECT_TRUE(chart.points().isEmpty());
    EXPECT_DOUBLE_EQ(chart.top(), 1);
    chart.setValues({4.0});
    const QVariantList points = chart.points();
    // A lone value has no gap to divide by, so it is drawn at both edges; its top is 5, giving 4 /
    // 5 = 0.8.
    ASSERT_EQ(points.size(), 2);  // a flat line across the plot
    EXPECT_DOUBLE_EQ(points[0].toMap().value(QStringLiteral("y")).toDouble(), 0.8);
    EXPECT_DOUBLE_EQ(points[1].toMap().value(QStringLiteral("x")).toDouble(), 1);
}

}  // namespace
}  // namespace backlot
