/*
 * Gathers the choices for a new game, previews the studio logo and starts the founding. opened()
 * sets default inputs before the logo is built from them. The setters ignore unchanged values and
 * signal real changes; slider and name edits redraw just the affected part of `preview`, while
 * `studioLogo` waits for createLogo(). newGame() rebuilds it and enters createGame(), which checks
 * the input, may ask about overwriting, and hands the work to a thread job whose result arrives in
 * gameCreated().
 */
#include "ui/screens/NewGameScreen.h"

#include "career/Scenario.h"

#include <QVariantMap>
#include <fmt/format.h>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "actions/FoundStudio.h"
#include "actions/SaveGame.h"
#include "core/CustomThread.h"
#include "core/Founding.h"
#include "core/Helper.h"
#include "core/Rand.h"
#include "core/WorldSeed.h"
#include "rules/RuleSet.h"
#include "studios/LogoContrast.h"
#include "ui/art/StudioLogoPainter.h"
#include "ui/framework/Engine.h"
#include "ui/popups/MessagePopups.h"

namespace backlot {
namespace {

// An empty list still counts as 1, so a slider that starts at 1 keeps a valid range of 1 to 1.
// std::clamp in setSlider() needs a maximum no lower than the minimum.
int listSize(std::size_t size) { return std::max(1, static_cast<int>(size)); }

}  // namespace

void NewGameScreen::opened() {
    CustomBehaviour::opened();
    initialize();
    creating = false;
    resetScroll(1);
}

void NewGameScreen::initialize() {
    // Must come first: reset() builds the logo from the values set here.
    setupInput();
    reset();
}

void NewGameScreen::setupInput() {
    saveText.clear();
    nameText.clear();
    // Written straight into the fields, not through setSlider(), which would redraw the logo for
    // every changed slider. The three signals below announce everything at once.
    for (std::size_t i = 0; i < SLIDER_COUNT; ++i) values[i] = sliderMinimum(static_cast<Slider>(i));
    selectedCash = static_cast<int>(Founding::DEFAULT_CASH_INDEX);
    selectedRules = Founding::Rules::Classic;
    seedText = std::to_string(engine.launchSeed.value_or(WorldSeed::fresh()));
    selectedStart = 0;
    selectedWorld = 0;
    emit inputChanged();
    emit slidersChanged();
    emit logoChanged();
}

void NewGameScreen::reset() {
    createLogo();
    CustomBehaviour::reset();
}

int NewGameScreen::sliderMinimum(Slider slider) const {
    // The two outline sliders are switches running from 0 to 1; the others count list entries from
    // 1, as the player sees them.
    return slider == Slider::NameOutline || slider == Slider::SurnameOutline ? 0 : 1;
}

int NewGameScreen::sliderMaximum(Slider slider) const {
    const StudioLogoManager& logos = engine.gameManager.studioLogoManager;
    switch (slider) {
        case Slider::Surname: return listSize(logos.names.size());
        case Slider::Template: return listSize(logos.logoTemplates.size());
        case Slider::Background: return listSize(logos.backgroundColors.size());
        case Slider::Primary: return listSize(logos.primaryColors.size());
        case Slider::Secondary: return listSize(logos.secondaryColors.size());
        case Slider::NameOutline:
        case Slider::SurnameOutline: return 1;
        case Slider::NameFont:
        case Slider::SurnameFont: return listSize(logos.fonts.size());
    }
    return 1;
}

int NewGameScreen::logoValue(Slider slider) const {
    const int value = sliderValue(slider);
    // Turns the slider position into what the logo code takes. Template at 3 becomes list index 2,
    // while an outline at 1 stays 1 for on.
    return slider == Slider::NameOutline || slider == Slider::SurnameOutline ? value : value - 1;
}

QVariantList NewGameScreen::sliders() const {
    QVariantList list;
    for (std::size_t i = 0; i < SLIDER_COUNT; ++i) {
        const auto slider = static_cast<Slider>(i);
        QVariantMap entry;
        entry[QStringLiteral("name")] = QString::fromLatin1(SLIDER_NAMES[i]);
        entry[QStringLiteral("label")] = QString::fromLatin1(SLIDER_LABELS[i]);
        entry[QStringLiteral("from")] = sliderMinimum(slider);
        entry[QStringLiteral("to")] = sliderMaximum(slider);
        entry[QStringLiteral("value")] = values[i];
        list.push_back(entry);
    }
    return list;
}

void NewGameScreen::setSlider(int index, int value) {
    if (index < 0 || static_cast<std::size_t>(index) >= SLIDER_COUNT) return;
    const auto slider = static_cast<Slider>(index);
    // Clamped before the comparison: with 8 templates and the slider at 8, a request for 12
    // becomes 8 again and returns without a redraw.
    const int clamped = std::clamp(value, sliderMinimum(slider), sliderMaximum(slider));
    int& stored = values[static_cast<std::size_t>(index)];
    if (stored == clamped) return;
    stored = clamped;
    // Each case redraws only what its slider affects; a new template rebuilds the whole drawing.
    // The partial updates change `preview` alone, so `studioLogo` is out of date until
    // createLogo() runs again.
    switch (slider) {
        case Slider::Surname: updateSurname(); break;
        case Slider::Template: createLogo(); break;
        case Slider::NameFont:
        case Slider::SurnameFont: updateFonts(); break;
        case Slider::Background:
        case Slider::Primary:
        case Slider::Secondary:
        case Slider::NameOutline:
        case Slider::SurnameOutline: updateColors(); break;
    }
    emit logoChanged();
}

QString NewGameScreen::sliderText(int index, double value) const {
    if (index < 0 || static_cast<std::size_t>(index) >= SLIDER_COUNT) return {};
    const auto slider = static_cast<Slider>(index);
    // The view passes a double, so it is rounded before display. A value of 3.0 on a list of 12
    // reads "3 / 12", while the outline switches read "On" or "Off".
    const int whole = Helper::roundToInt(value);
    if (slider == Slider::NameOutline || slider == Slider::SurnameOutline)
        return whole > 0 ? QStringLiteral("On") : QStringLiteral("Off");
    return QString::number(whole) + QStringLiteral(" / ") + QString::number(sliderMaximum(slider));
}

void NewGameScreen::setSaveName(const QString& text) {
    const std::string next = text.toStdString();
    if (next == saveText) return;
    saveText = next;
    emit inputChanged();
}

void NewGameScreen::setStudioName(const QString& text) {
    const std::string next = text.toStdString();
    if (next == nameText) return;
    nameText = next;
    updateName();
    emit inputChanged();
}

QStringList NewGameScreen::cashOptions() const {
    QStringList list;
    for (const double cash : Founding::STARTING_CASH_OPTIONS) list.push_back(QString::fromStdString(Helper::formatMoney(cash)));
    return list;
}

void NewGameScreen::setCashIndex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Founding::STARTING_CASH_OPTIONS.size() || index == selectedCash) return;
    selectedCash = index;
    emit inputChanged();
}

void NewGameScreen::setRulesIndex(int index) {
    // Contest serves as the upper bound, so it has to remain the last enumerator; a rule set added
    // after it could not be chosen here.
    if (index < 0 || index > static_cast<int>(Founding::Rules::Contest) || index == rulesIndex()) return;
    selectedRules = static_cast<Founding::Rules>(index);
    emit inputChanged();
}

QString NewGameScreen::rulesLine() const {
    const std::string_view line = RuleSet::description(selectedRules);
    return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

void NewGameScreen::setSeed(const QString& text) {
    // Only trimmed, not parsed, so half-typed text is kept as it is. WorldSeed::parse() judges it
    // in createGame().
    const std::string next = text.trimmed().toStdString();
    if (next == seedText) return;
    seedText = next;
    emit inputChanged();
}

StudioLogo NewGameScreen::chosenLogo() const {
    // The arguments go by position and nearly all are ints, so two swapped sliders would still
    // compile and give the wrong logo.
    return StudioLogo(nameText, logoValue(Slider::Surname), logoValue(Slider::Template), logoValue(Slider::Background),
                      logoValue(Slider::Primary), logoValue(Slider::Secondary), logoValue(Slider::NameOutline),
                      logoValue(Slider::SurnameOutline), logoValue(Slider::NameFont), logoValue(Slider::SurnameFont));
}

QString NewGameScreen::contrastWarning() const {
    // Measures chosenLogo(), not `studioLogo`, so the warning follows the sliders at once. It is
    // advice only: createGame() does not consult it.
    const double lowest = LogoContrast::lowestTextContrast(engine.gameManager.studioLogoManager, chosenLogo());
    if (lowest >= LogoContrast::MINIMUM) return {};
    return QString::fromStdString(fmt::format(
        "These colours make the logo's text hard to read: contrast {:.1f}:1, where {:.0f}:1 or more reads well.",
        lowest, LogoContrast::MINIMUM));
}

void NewGameScreen::createLogo() {
    studioLogo = chosenLogo();
    preview.clear();
    StudioLogoPainter::createLogo(engine.gameManager.studioLogoManager, studioLogo, preview);
}

void NewGameScreen::updateName() { StudioLogoPainter::updateName(preview, nameText); }

void NewGameScreen::updateSurname() {
    StudioLogoPainter::updateSurname(engine.gameManager.studioLogoManager, preview, logoValue(Slider::Surname));
}

void NewGameScreen::updateColors() {
    StudioLogoPainter::updateColors(engine.gameManager.studioLogoManager, preview, logoValue(Slider::Background),
                                    logoValue(Slider::Primary), logoValue(Slider::Secondary),
                                    logoValue(Slider::NameOutline), logoValue(Slider::SurnameOutline));
}

void NewGameScreen::updateFonts() {
    StudioLogoPainter::updateFonts(engine.gameManager.studioLogoManager, preview, logoValue(Slider::NameFont),
                                   logoValue(Slider::SurnameFont));
}

void NewGameScreen::newGame() {
    // Brings `studioLogo` up to date with the sliders and name, because createGame() hands that
    // copy to the job.
    createLogo();
    createGame(false);
}

void NewGameScreen::overwriteSave() {
    engine.popupManager.ClearPopupQueue();
    // Runs through createGame() from the top, so names and seed are checked again and only the
    // question about the existing save is skipped.
    createGame(true);
}

void NewGameScreen::createGame(bool overwrite) {
    // Blocks a second start while a job is running. The flag is set only after every check has
    // passed, so a refusal or an unanswered overwrite question leaves the screen usable.
    if (creating) return;
    GameManager& gm = engine.gameManager;
    PopupManager& popups = engine.popupManager;
    const FoundStudio::Refusal refusal = FoundStudio::check(nameText, saveText);
    if (refusal != FoundStudio::Refusal::None) {
        MessagePopups::error(popups, FoundStudio::words(refusal, nameText, saveText));
        return;
    }
    const std::optional<std::uint64_t> seed = WorldSeed::parse(seedText);
    if (!seed) {
        MessagePopups::error(popups, SEED_ERROR);
        return;
    }
    if (!overwrite && SaveGame::exists(gm, saveText)) {
        MessagePopups::confirm(popups, std::string(FoundStudio::OVERWRITE_WARNING), "OVERWRITE", [this] { overwriteSave(); });
        return;
    }
    creating = true;
    // Seeded as `backlot-sim new --seed` does, so that the same seed and choices found the same world.
    Rand::seed(*seed);
    // Assigning a whole new Founding returns the fields not named here to their defaults, so a
    // scenario from an earlier failed attempt does not carry over into free play.
    gm.founding = Founding{.rules = selectedRules, .worldSeed = *seed};
    gm.founding.world = selectedWorld == 1 ? Founding::World::Generated : Founding::World::Classic;
    // Start 0 is free play, so scenarios are shifted by one: a selectedStart of 3 takes entry 2 of
    // Scenario::all().
    if (selectedStart > 0) gm.founding.scenario = Scenario::all()[static_cast<std::size_t>(selectedStart - 1)].key;
    popups.ShowPopup("Loading", "Creating Game", "Please wait while your game is setup");
    // The default data is handed over on the main loop, before the job reads it.
    gm.defaultManager.initializeDefaults();
    const double cash = Founding::STARTING_CASH_OPTIONS[static_cast<std::size_t>(selectedCash)];
    gm.threadManager.addThread(std::make_unique<CustomThread>(
        [&gm, save = saveText, logo = studioLogo, cash] { return FoundStudio::apply(gm, logo, cash, save); },
        [this](bool result) { gameCreated(result); }));
}

QStringList NewGameScreen::startOptions() const {
    QStringList options{QStringLiteral("Free play")};
    for (const Scenario::Info& info : Scenario::all()) options.push_back(QString::fromUtf8(info.title.data(), static_cast<qsizetype>(info.title.size())));
    return options;
}

void NewGameScreen::setStartIndex(int index) {
    // COUNT itself is a valid index, because free play sits ahead of the scenarios in
    // startOptions().
    if (index < 0 || index > static_cast<int>(Scenario::COUNT) || index == selectedStart) return;
    selectedStart = index;
    emit inputChanged();
}

void NewGameScreen::setWorldIndex(int index) {
    if (index < 0 || index > 1 || index == selectedWorld) return;
    selectedWorld = index;
    emit inputChanged();
}

QString NewGameScreen::startText() const {
    if (selectedStart == 0) return QStringLiteral("Your studio, your cash, no deadline: the board sets three goals a year.");
    // The text depends on the rules as well as the start. The cast relies on Scenario::Id
    // numbering from 0 in the order of the options, with the same shift by one as in createGame().
    const std::string_view start = Scenario::startText(selectedRules, static_cast<Scenario::Id>(selectedStart - 1));
    return QString::fromUtf8(start.data(), static_cast<qsizetype>(start.size())) +
           QStringLiteral(" The scenario sets the starting cash.");
}

void NewGameScreen::gameCreated(bool result) {
    // Cleared for both outcomes, so the player can try again after a failure. The loading popup is
    // then removed before an error or the next screen appears.
    creating = false;
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    if (!result) {
        // The system's reason, when the save was what failed, goes on a line of its own.
        const std::string& reason = engine.gameManager.saveManager.saveError();
        MessagePopups::error(popups, std::string(FoundStudio::CREATE_ERROR) + (reason.empty() ? "" : "\n" + reason));
        return;
    }
    // Reached only on success; a new attempt after a failure calls initializeDefaults() again.
    engine.gameManager.defaultManager.clearDefaults();
    engine.screenManager.openScreen("Main Game");
}

}  // namespace backlot
