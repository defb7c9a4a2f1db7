/*
 * Explains a movie's result in three parts: a verdict, the causes that raised or lowered its
 * gross, and the profit and loss lines. All of it depends on box office entries; without them only
 * "shown" is set.
 */
#include "ui/cards/WhyData.h"

#include <QVariantList>
#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "movies/ProfitAndLoss.h"
#include "simulation/Verdict.h"

namespace backlot {
namespace {

QVariantMap line(const char* caption, const QString& value) {
    return {{QStringLiteral("caption"), QString::fromUtf8(caption)}, {QStringLiteral("value"), value}};
}

QString money(double amount) { return QString::fromStdString(fmt::format("${}", Helper::formatMoney(amount))); }

}  // namespace

QString WhyData::signedMoney(double amount) {
    // The sign is written before the dollar and the amount is formatted without it, so a loss
    // reads "-$" and not "$-". Zero gets a plus.
    return QString::fromStdString(fmt::format("{}${}", amount < 0 ? "-" : "+", Helper::formatMoney(std::abs(amount))));
}

QVariantMap WhyData::of(GameManager& gm, const Movie& movie) {
    QVariantMap why;
    const bool shown = !movie.boxOffice.empty();
    why[QStringLiteral("shown")] = shown;
    if (!shown) return why;
    why[QStringLiteral("verdict")] = QString::fromStdString(Verdict::of(gm, movie));

    const auto sums = Verdict::totals(gm.movieManager, movie);
    std::array<std::size_t, GrossCauses::COUNT> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts indices rather than sums, so each sum keeps its link to its label. Size counts
    // regardless of sign, and equal sizes keep their original order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return std::llabs(sums[a]) > std::llabs(sums[b]); });
    const double largest = static_cast<double>(std::llabs(sums[order[0]]));
    QVariantList causes;
    for (std::size_t k : order) {
        // Also prevents a division by zero: largest is 0 only when every sum is 0, and then all of
        // them are skipped here.
        if (sums[k] == 0) continue;
        causes.push_back(QVariantMap{{QStringLiteral("label"), QString::fromUtf8(GrossCauses::LABELS[k].data(),
                                                                                   static_cast<int>(GrossCauses::LABELS[k].size()))},
                                     {QStringLiteral("amount"), signedMoney(GrossCauses::money(sums[k]))},
                                     {QStringLiteral("share"), static_cast<double>(sums[k]) / largest}});
    }
    why[QStringLiteral("causes")] = causes;

    const ProfitAndLoss pl = ProfitAndLoss::of(gm, movie);
    why[QStringLiteral("lines")] = QVariantList{
        line("Budget Without Marketing", money(pl.budget)), line("Marketing", money(pl.marketing)),
        line("Studio's Share", money(pl.studioShare)), line("Net Result", signedMoney(pl.net))};
    why[QStringLiteral("net")] = signedMoney(pl.net);
    return why;
}

}  // namespace backlot
