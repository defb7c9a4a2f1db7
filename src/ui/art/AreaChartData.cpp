/*
 * Turns a series of numbers into chart geometry on demand. The setters replace the series and emit
 * changed(); points() and valueLabels() each compute top() afresh from it, so the curve and the
 * axis labels share one scale.
 */
#include "ui/art/AreaChartData.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>

#include "core/Helper.h"

namespace backlot {

double AreaChartData::niceCeiling(double value) {
    // Written as a negation so that NaN also lands here. The 1 keeps points() from dividing by
    // zero for an all-zero series.
    if (!(value > 0)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    // For 340 the power is 100, and 500 is the first step that reaches it. The tiny tolerance
    // keeps rounding error from pushing an exact value, such as 200, up to the next step.
    for (double step : {1.0, 2.0, 5.0, 10.0})
        if (step * power >= value * (1 - 1e-12)) return step * power;
    return 10 * power;
}

QVariantList AreaChartData::values() const {
    QVariantList out;
    for (double v : data) out.push_back(v);
    return out;
}

void AreaChartData::setValues(const QVariantList& list) {
    std::vector<double> series;
    for (const QVariant& v : list) series.push_back(v.toDouble());
    setSeries(std::move(series));
}

void AreaChartData::setSeries(std::vector<double> series) {
    data = std::move(series);
    emit changed();
}

double AreaChartData::top() const {
    double most = 0;
    for (double v : data) most = std::max(most, v);
    return niceCeiling(most);
}

QVariantList AreaChartData::points() const {
    QVariantList out;
    const double high = top();
    const std::size_t n = data.size();
    const auto point = [&](double x, double v) {
        QVariantMap p;
        p.insert(QStringLiteral("x"), x);
        p.insert(QStringLiteral("y"), std::clamp(v, 0.0, high) / high);
        out.push_back(p);
    };
    // The general formula would divide by n - 1 = 0 here, so one value becomes two points. Three
    // values land at x = 0, 0.5 and 1.
    if (n == 1) {
        point(0, data[0]);
        point(1, data[0]);
    } else {
        for (std::size_t i = 0; i < n; ++i) point(static_cast<double>(i) / static_cast<double>(n - 1), data[i]);
    }
    return out;
}

QStringList AreaChartData::valueLabels() const {
    QStringList out;
    const double high = top();
    for (int i = 0; i <= TICKS; ++i)
        out.push_back(QString::fromStdString(Helper::formatMoney(high * i / TICKS)));
    return out;
}

QStringList AreaChartData::weekLabels() const {
    QStringList out;
    for (std::size_t i = 0; i < data.size(); ++i) out.push_back(QString::number(i + 1));
    return out;
}

}  // namespace backlot
