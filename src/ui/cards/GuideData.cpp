/*
 * Builds the data for the first-film guide by joining the progress that FirstFilmGuide reports
 * with a fixed table of labels, targets and hints. The table is indexed by step number, both to
 * list every step with its state and to pick the control and hint for the next one. Dismissing the
 * guide stores a preference that of() checks on each call.
 */
#include "ui/cards/GuideData.h"

#include <QVariantList>
#include <array>

#include "career/FirstFilmGuide.h"
#include "core/GameManager.h"
#include "core/Preferences.h"

namespace backlot {
namespace {

using Step = FirstFilmGuide::Step;
using Stage = MovieStage::Stage;

struct StepText {
    const char* label;
    const char* target;
    const char* hint;
};

// Must follow the order of FirstFilmGuide::Step, as the step value is the index. Simulate has to
// stay last, because waitingHint takes its default text from the final entry. Too few entries
// would still compile and leave null texts.
constexpr std::array<StepText, FirstFilmGuide::STEP_COUNT> STEPS = {{
    {"Get a script", "CreateScript", "Tap Create Script below, or Buy Scripts under My Studio."},
    {"Hire a writer", "HireWriter", "Tap Hire Writer below and pick a writer for the script."},
    {"Hire a director", "HireDirector", "Tap Hire Director below and pick a director."},
    {"Hire a cast", "HireActor", "Tap Hire Cast below and fill every role."},
    {"Market the film", "Marketing", "Tap Marketing below and buy a campaign for the film."},
    {"Set the release", "Marketing", "Tap Marketing below and set the weeks until the film opens."},
    {"Simulate", "Single", "Tap Simulate Week: the film opens when its weeks are up."},
}};

// Why the weeks must pass before the next step.
const char* waitingHint(const FirstFilmGuide::Progress& progress) {
    if (progress.stage == Stage::Script) return "Tap Simulate Week while the writer works on the script.";
    if (progress.stage == Stage::Filming) return "Tap Simulate Week until filming is done.";
    return STEPS.back().hint;
}

}  // namespace

QVariantMap GuideData::of(GameManager& gameManager) {
    QVariantMap data;
    const FirstFilmGuide::Progress progress = FirstFilmGuide::of(gameManager);
    const bool shown = !progress.finished && !gameManager.preferences().hasKey(DISMISSED_KEY);
    data[QStringLiteral("shown")] = shown;
    // A hidden guide returns a map with "shown" alone, so views must check it before reading the
    // other keys.
    if (!shown) return data;
    QVariantList steps;
    for (std::size_t i = 0; i < STEPS.size(); ++i) {
        QVariantMap step;
        step[QStringLiteral("label")] = QString::fromLatin1(STEPS[i].label);
        const bool next = static_cast<Step>(i) == progress.next;
        // "next" is tested before "done", so the step to take now is marked as such whatever its
        // done flag says.
        step[QStringLiteral("state")] = next ? QStringLiteral("next")
                                        : progress.done[i] ? QStringLiteral("done")
                                                           : QStringLiteral("todo");
        steps.push_back(step);
    }
    data[QStringLiteral("steps")] = steps;
    const StepText& next = STEPS[static_cast<std::size_t>(progress.next)];
    data[QStringLiteral("target")] = QString::fromLatin1(next.target);
    // Only the Simulate step has a hint that varies: it depends on whether the film is at the
    // script stage, filming or past both.
    data[QStringLiteral("hint")] = QString::fromLatin1(progress.next == Step::Simulate ? waitingHint(progress) : next.hint);
    return data;
}

// Only the key's presence is checked, so the value "1" has no meaning of its own.
void GuideData::dismiss(GameManager& gameManager) { gameManager.preferences().setString(DISMISSED_KEY, "1"); }

}  // namespace backlot
