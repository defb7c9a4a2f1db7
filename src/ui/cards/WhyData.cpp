/*
 * Turns one movie into the nested maps and lists that the views read, with its money already
 * formatted as text. Nothing is kept between calls: of() works out the verdict, the cause sums and
 * the profit and loss from the game state and stores each under its own key, while the small
 * helpers shape single rows and amounts. A movie without box office entries returns early, with
 * "shown" as its only key.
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

QString WhyData::signedMoney(double amount) { return QString::fromStdString(Verdict::signedMoney(amount)); }

QString WhyData::verdictText(const std::string& text) {
    // A word joiner keeps a hurt's sign on the line of its amount.
    return QString::fromStdString(text)
        .replace(QStringLiteral("-$"), QStringLiteral("-\u2060$"))
        .replace(QStringLiteral("+$"), QStringLiteral("+\u2060$"));
}

QVariantMap WhyData::of(GameManager& gm, const Movie& movie) {
    QVariantMap why;
    const bool shown = !movie.boxOffice.empty();
    why[QStringLiteral("shown")] = shown;
    if (!shown) return why;
    const Verdict verdict = Verdict::of(gm, movie);
    why[QStringLiteral("verdict")] = verdictText(verdict.text);

    std::int64_t baseline = 0;
    const auto sums = Verdict::totals(gm.movieManager, movie, &baseline);
    // Indexes are sorted instead of the sums, so that each one still finds its label in
    // GrossCauses::LABELS. Causes of equal size keep their label order.
    std::array<std::size_t, GrossCauses::COUNT> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return std::llabs(sums[a]) > std::llabs(sums[b]); });
    // The scale of the bars covers the baseline too: a baseline of 40 with causes of -80 and 20
    // gives 80, so the shares are 0.5, -1 and 0.25. It is 0 only when every amount is 0, and then
    // no bar is made, so nothing is divided by zero.
    const double largest = static_cast<double>(std::max(std::llabs(sums[order[0]]), std::llabs(baseline)));
    const auto bar = [&](std::string_view label, std::int64_t amount, bool isBaseline) {
        return QVariantMap{{QStringLiteral("label"), QString::fromUtf8(label.data(), static_cast<int>(label.size()))},
                           {QStringLiteral("amount"), signedMoney(GrossCauses::money(amount))},
                           {QStringLiteral("share"), static_cast<double>(amount) / largest},
                           {QStringLiteral("baseline"), isBaseline}};
    };
    QVariantList causes;
    if (baseline != 0) causes.push_back(bar(GrossCauses::BASELINE_LABEL, baseline, true));
    for (std::size_t k : order)
        if (sums[k] != 0) causes.push_back(bar(GrossCauses::LABELS[k], sums[k], false));
    why[QStringLiteral("causes")] = causes;

    const ProfitAndLoss pl = ProfitAndLoss::of(gm, movie);
    QVariantList lines;
    // An unknown price gets a text in place of an amount; a known one is listed only for a bought
    // movie.
    if (!pl.priceKnown) lines.push_back(line("Bought For", QStringLiteral("Not kept (bought before this save kept prices)")));
    else if (movie.purchase) lines.push_back(line("Bought For", money(pl.price)));
    lines.push_back(line("Budget Without Marketing", money(pl.budget)));
    lines.push_back(line("Marketing", money(pl.marketing)));
    if (pl.forfeited > 0) lines.push_back(line("Pay Kept By Fired Staff", money(pl.forfeited)));
    lines.push_back(line(pl.exact ? "Studio's Share" : "Studio's Share (Estimated)", money(pl.studioShare)));
    const bool playing = movie.stage == MovieStage::Stage::Release;
    lines.push_back(line(playing ? "Net So Far" : "Net Result", signedMoney(pl.net)));
    why[QStringLiteral("lines")] = lines;
    why[QStringLiteral("net")] = signedMoney(pl.net);
    return why;
}

}  // namespace backlot
