/*
 * Converts the career state held by the game manager into the maps, lists and lines of text that
 * QML shows. Each call reads the current state afresh and keeps nothing between calls. Parts of a
 * career that do not exist, such as a review or a scenario, come back as an empty map or string,
 * so a view can test for that. The milestone functions match what was earned against the full
 * milestone list by key.
 */
#include "ui/cards/CareerData.h"

#include <algorithm>

#include "career/Milestone.h"
#include "core/GameManager.h"
#include "core/Helper.h"

namespace backlot {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
// The length is passed along because a string_view need not end in a null character.
QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The year is a parameter because progress, fraction and met are all worked out for a given year;
// goals() passes the year the goals were set for.
QVariantMap goalEntry(GameManager& gm, const Goal& goal, std::int32_t year) {
    return {{QStringLiteral("text"), q(goal.description())},
            {QStringLiteral("progress"), q(goal.progressText(gm, year))},
            {QStringLiteral("fraction"), goal.fraction(gm, year)},
            {QStringLiteral("met"), goal.met(gm, year)}};
}

}  // namespace

QString CareerData::when(std::int32_t week) {
    return QStringLiteral("Y%1 W%2").arg(Helper::getYear(week)).arg(Helper::getWeek(week));
}

QVariantList CareerData::goals(GameManager& gm) {
    QVariantList list;
    for (const Goal& goal : gm.career.goals) list.push_back(goalEntry(gm, goal, gm.career.goalsYear));
    return list;
}

QString CareerData::goalLine(GameManager& gm) {
    const Career& career = gm.career;
    // Tested first, so a finished career shows its final score even if goals are still stored.
    if (career.ended()) return QStringLiteral("Career ended · final score %1").arg(career.ending->score);
    if (career.goals.empty()) return {};
    int met = 0;
    // Counted live on every call. With goalsYear 3 and one of three goals met, the line starts
    // "Year 3 goals: 1 of 3 met".
    for (const Goal& goal : career.goals) met += goal.met(gm, career.goalsYear) ? 1 : 0;
    return QStringLiteral("Year %1 goals: %2 of %3 met · Board confidence %4")
        .arg(career.goalsYear)
        .arg(met)
        .arg(career.goals.size())
        .arg(career.confidence);
}

QString CareerData::milestoneNote(GameManager& gm, std::int32_t sinceWeek) {
    const auto& earned = gm.career.milestones;
    // Relies on milestones being stored in the order earned, so the last is the newest. With
    // sinceWeek 12, one earned in week 12 is reported and one from week 11 is not.
    if (earned.empty() || earned.back().week < sinceWeek) return {};
    for (const Milestone& milestone : Milestone::all(gm)) {
        if (milestone.key == earned.back().key) return QStringLiteral("Milestone: ") + q(milestone.title);
    }
    // Reached when the earned key has no entry in the milestone list.
    return {};
}

QVariantMap CareerData::review(GameManager& gm) {
    const auto& review = gm.career.lastReview;
    if (!review) return {};
    QVariantList lines;
    for (std::size_t i = 0; i < review->goals.size(); ++i) {
        // metFlags runs parallel to goals and must hold a flag for every goal. The stored flags
        // are used, so the result stays as it was at the review instead of being recomputed.
        lines.push_back(QVariantMap{{QStringLiteral("text"), q(review->goals[i].description())},
                                    {QStringLiteral("met"), static_cast<bool>(review->metFlags[i])}});
    }
    return {{QStringLiteral("year"), review->year},
            {QStringLiteral("met"), review->met()},
            {QStringLiteral("change"), review->change},
            {QStringLiteral("goals"), lines}};
}

QVariantMap CareerData::scenario(GameManager& gm) {
    const auto& state = gm.career.scenario;
    if (!state) return {};
    static const std::array<const char*, 3> STATUS = {"In progress", "Won", "Lost"};
    // The status value is the index, so STATUS must keep the order of Scenario::Status; a new
    // status needs a text here too.
    QString status = QString::fromLatin1(STATUS[static_cast<std::size_t>(state->status)]);
    // The end week is added only once the scenario is over, as in "Won in Y3 W12".
    if (state->status != Scenario::Status::Running) status += QStringLiteral(" in ") + when(state->endWeek);
    return {{QStringLiteral("title"), q(Scenario::info(state->id).title)},
            {QStringLiteral("goal"), q(Scenario::goalText(gm, *state))},
            {QStringLiteral("progress"), q(Scenario::progressText(gm, *state))},
            {QStringLiteral("status"), status}};
}

QVariantList CareerData::milestones(GameManager& gm) {
    const std::vector<Milestone> all = Milestone::all(gm);
    QVariantList earned;
    QVariantList open;
    for (const Career::Earned& e : gm.career.milestones) {
        const auto it = std::find_if(all.begin(), all.end(), [&](const Milestone& m) { return m.key == e.key; });
        // An earned key without an entry in the list has no title or text to show, so it is left
        // out.
        if (it == all.end()) continue;
        earned.push_back(QVariantMap{{QStringLiteral("title"), q(it->title)},
                                     {QStringLiteral("text"), q(it->text)},
                                     {QStringLiteral("earned"), true},
                                     {QStringLiteral("when"), when(e.week)}});
    }
    // Unearned milestones keep the order of the full list and carry an empty "when".
    for (const Milestone& m : all) {
        if (gm.career.hasEarned(m.key)) continue;
        open.push_back(QVariantMap{{QStringLiteral("title"), q(m.title)},
                                   {QStringLiteral("text"), q(m.text)},
                                   {QStringLiteral("earned"), false},
                                   {QStringLiteral("when"), QString()}});
    }
    return earned + open;
}

}  // namespace backlot
