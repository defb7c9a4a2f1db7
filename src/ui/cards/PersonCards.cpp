/*
 * Writes a person's details into cards and panels. The card for a movie's page starts from the
 * general card, which clears everything and shows career figures, and then replaces some of them
 * with the terms of that movie's contract. The info and rating panels each clear and fill their
 * own data. Button handlers and texts are set anew on each call, and no state is kept here.
 */
#include "ui/cards/PersonCards.h"

#include <QUrl>
#include <array>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "people/Chemistry.h"
#include "people/Person.h"
#include "people/PersonRatingPreference.h"
#include "ui/cards/MovieCards.h"
#include "ui/framework/CardData.h"
#include "ui/framework/Engine.h"

namespace backlot {

namespace {

std::string value(const char* entry) { return std::string("Values/") + entry + "/Value"; }
std::string slot(const char* entry) { return std::string("Values/") + entry; }

// The pointer to member lets one loop read a different set of fields for each profession.
struct SkillRow {
    const char* label;
    int Person::*field;
};
// Main skill then the three sub-skills, by profession (actor, director, writer).
constexpr std::array<std::array<SkillRow, 4>, Person::TYPE_COUNT> SKILLS{{
    {{{"ACTING", &Person::acting}, {"RANGE", &Person::actingRange}, {"PRESENCE", &Person::actingPresence},
      {"ACCENTS", &Person::actingAccents}}},
    {{{"DIRECTING", &Person::directing}, {"LEADERSHIP", &Person::directingLeadership},
      {"PACING", &Person::directingPacing}, {"STYLE", &Person::directingStyle}}},
    {{{"WRITING", &Person::writing}, {"CONCEPT", &Person::writingConcept}, {"STYLE", &Person::writingStyle},
      {"ORIGINALITY", &Person::writingOriginality}}},
}};
// Entry i of a profession's row goes into slot i, so the main skill must stay first.
constexpr std::array<const char*, 4> SKILL_SLOTS{"MainSkill", "Skill1", "Skill2", "Skill3"};

}  // namespace

std::string PersonCards::portraitImage(const Avatar& avatar) {
    // The avatar's text becomes part of an address, where characters such as "/", "#" or "%" would
    // be read as syntax, so it is percent-encoded. The encoded result is plain ASCII, which makes
    // the Latin-1 conversion lossless.
    return "image://portrait/" + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(avatar.output())))
                                     .toStdString();
}

std::string PersonCards::jobName(const Person& person) {
    switch (person.type) {
        case Person::Type::Actor: return person.gender == 1 ? "Actress" : "Actor";
        case Person::Type::Director: return "Director";
        case Person::Type::Writer: return "Writer";
    }
    // Reached only when the type is none of the three above.
    return {};
}

void PersonCards::updateCardInfo(const Person& person, CardData& card) {
    card.set("Portrait", {});
    card.setImage("Portrait", portraitImage(person.avatar));
    card.set("Name", person.getName());
    // A director aged 61 reads "Director | 61", and after retiring "Director | 61(Retired)".
    card.set("Info", jobName(person) + " | " + std::to_string(person.age) + (person.retired ? "(Retired)" : ""));
}

void PersonCards::updateUICard(Engine& engine, const Person& person, CardData& card) {
    GameManager& gm = engine.gameManager;
    card.clear();
    updateCardInfo(person, card);
    card.set(value("Movies"), std::to_string(person.movies.size()));
    card.set(value("BoxOffice"), Helper::formatMoney(person.getBoxOffice(gm)));
    card.set(value("Score"), std::to_string(person.getAverageReview(gm)));
    card.setVisible(slot("Movies"), true);
    card.setVisible(slot("BoxOffice"), true);
    card.setVisible(slot("Score"), true);
    // Salary and points belong to a contract on one movie, so the general card hides them and the
    // movie version below turns them on.
    card.setVisible(slot("Salary"), false);
    card.setVisible(slot("Points"), false);
    card.setVisible("FireButton", false);
}

void PersonCards::updateUICard(Engine& engine, const Person* person, const Movie* movie, CardData& card) {
    // Returns before anything is cleared, so the card keeps its earlier content.
    if (person == nullptr || movie == nullptr) return;
    // Must run first: it clears the card and hides the salary and points that the contract may
    // show again.
    updateUICard(engine, *person, card);
    // Without a contract the career average stays as the score's text.
    if (const Contract* contract = movie->getContract(*person)) {
        card.set(value("Salary"), Helper::formatMoney(contract->amount));
        card.set(value("Points"), MovieCards::pointsText(contract->points));
        card.set(value("Score"), MovieCards::scoreText(contract->review));
        card.setVisible(slot("Salary"), true);
        card.setVisible(slot("Points"), true);
    }
    // A writer's score appears once the movie is past Script, that of the others once it is past
    // Marketing. The test is strict: an actor's score is still hidden during Marketing itself,
    // although the movie's own card shows its score from that stage on.
    const MovieStage::Stage scoredAfter =
        person->type == Person::Type::Writer ? MovieStage::Stage::Script : MovieStage::Stage::Marketing;
    card.setVisible(slot("Score"), movie->stage > scoredAfter);
    // Replaces the job and age line: actors get their role, directors and writers an empty text.
    card.set("Info", person->type == Person::Type::Actor ? movie->getRole(*person) : std::string());
}

// Uses direct child names without the "Values/" path, so it cannot share the card's code, and
// shows career totals rather than the terms of one movie.
void PersonCards::updateInfoPanel(Engine& engine, const Person& person, CardData& panel) {
    GameManager& gm = engine.gameManager;
    panel.clear();
    panel.set("Name", person.getName());
    panel.set("Age", std::to_string(person.age) + " Years Old" + (person.retired ? " (Retired)" : ""));
    panel.set("Job", jobName(person));
    panel.set("Earnings", Helper::formatMoney(person.getEarnings(gm)));
    panel.set("BoxOffice", Helper::formatMoney(person.getBoxOffice(gm)));
    panel.set("Overall", std::to_string(person.getOverall()));
    panel.set("Score", std::to_string(person.getAverageReview(gm)));
    panel.set("Portrait", {});
    panel.setImage("Portrait", portraitImage(person.avatar));
}

void PersonCards::updateRatingPanel(Engine& engine, const Person& person, CardData& panel) {
    panel.clear();
    panel.set("Drama", std::to_string(person.drama));
    panel.set("Action", std::to_string(person.action));
    panel.set("Comedy", std::to_string(person.comedy));
    panel.set("Romance", std::to_string(person.romance));
    panel.set("StarPower", std::to_string(person.starPower));
    panel.set("Chemistry", Chemistry::getChemistryString(person.chemistry));
    // The type's number is the index, so SKILLS must list the professions in the order of the
    // enum.
    const auto& rows = SKILLS[static_cast<std::size_t>(person.type)];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // For a director, i = 0 sets "MainSkill/Label" to "DIRECTING" and "MainSkill/Value" to
        // person.directing, and i = 1 fills "Skill1" with leadership.
        panel.set(std::string(SKILL_SLOTS[i]) + "/Label", rows[i].label);
        panel.set(std::string(SKILL_SLOTS[i]) + "/Value", std::to_string(person.*rows[i].field));
    }
    panel.set("Preference", PersonRatingPreference::getPreferenceStr(person.ratingPreference));
    panel.set("HireButton", "HIRE");
    // Someone retired or busy cannot be hired, so the button is hidden for them.
    panel.setVisible("HireButton", !person.retired && !person.busy(engine.gameManager));
    // Copied for the handler, which may run long after this call and so must not hold a reference
    // to the person.
    const std::string id = person.personID;
    panel.setHandler("HireButton", [&engine, id] { engine.screenManager.openScreen("Current Movies", id); });
}

}  // namespace backlot
