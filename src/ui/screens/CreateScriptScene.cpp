/*
 * Collects the choices for a new script in `form` and turns them into a movie. The setters change
 * one field each and emit the signal for its group, so a view reads the form back instead of
 * keeping its own copy. createScript() checks the form and asks for confirmation; create() then
 * applies it, and scriptCreated() reports success and leads back to the main game. The franchise
 * is held either as the identifier of an existing one or as a typed name, and
 * updateFranchiseList() redraws the cards whenever the selection changes.
 */
#include "ui/screens/CreateScriptScene.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/TextCheck.h"
#include "movies/MovieManager.h"
#include "ui/framework/Engine.h"
#include "ui/cards/FranchiseCards.h"
#include "ui/popups/MessagePopups.h"

namespace backlot {
namespace {

// Works for a label table of any size. The length is passed along with the pointer because a
// string_view need not end in a null character.
template <std::size_t N>
QStringList toList(const std::array<std::string_view, N>& labels) {
    QStringList list;
    for (std::string_view label : labels) list.push_back(QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
    return list;
}

}  // namespace

CreateScriptScene::CreateScriptScene(Engine& engine) : CustomBehaviour(engine) {}

void CreateScriptScene::opened() {
    setHelp(HELP);
    openHelpOnce("CreateScript");
    CustomBehaviour::opened();
    initialize();
    resetScroll();
}

Studio* CreateScriptScene::playerStudio() const { return engine.gameManager.gameInfo.studio; }

void CreateScriptScene::initialize() {
    // Each opening starts afresh, so input left from an earlier visit is lost. This comes before
    // updateFranchiseList(), which reads the selected franchise from the form.
    form = {};
    // Starts with one part of each kind, since validate() has refusals for a form without a lead
    // and for one without a supporting role.
    form.roles = {Cast::Role::Lead, Cast::Role::Supporting};
    franchises.clear();
    // This is a copy, so the sort below does not reorder the studio's own list. Without a studio
    // the list stays empty.
    if (const Studio* studio = playerStudio()) franchises = studio->franchises;
    engine.gameManager.franchiseManager.sort(franchises);
    emit inputChanged();
    emit choicesChanged();
    emit rolesChanged();
    emit franchiseChanged();
    updateFranchiseList();
}

void CreateScriptScene::setName(const QString& text) {
    const std::string value = text.toStdString();
    // Unchanged text emits nothing, so an input field that writes back the value it has just read
    // does not set off another round of updates.
    if (value == form.title) return;
    form.title = value;
    emit inputChanged();
}

void CreateScriptScene::setFranchiseName(const QString& text) {
    const std::string value = text.toStdString();
    if (value == form.franchiseName) return;
    form.franchiseName = value;
    emit inputChanged();
}

void CreateScriptScene::randomTitle() {
    form.title = engine.gameManager.titleGenerator.getRandomTitle();
    emit inputChanged();
}

void CreateScriptScene::setRating(int index) {
    // The check comes before the cast, so an index outside the table never becomes an enum value.
    // The form then keeps its earlier choice and no signal is sent. The four setters below follow
    // the same rule.
    if (!MovieRating::isValid(index)) return;
    form.rating = static_cast<MovieRating::Rating>(index);
    emit choicesChanged();
}

void CreateScriptScene::setRuntime(int index) {
    if (!MovieRuntime::isValid(index)) return;
    form.runtime = static_cast<MovieRuntime::Runtime>(index);
    emit choicesChanged();
}

void CreateScriptScene::setType(int index) {
    if (!MovieType::isValid(index)) return;
    form.type = static_cast<MovieType::Type>(index);
    emit choicesChanged();
}

void CreateScriptScene::setGenre(int index) {
    if (!MovieGenre::isValid(index)) return;
    form.genre = static_cast<MovieGenre::Genre>(index);
    emit choicesChanged();
}

void CreateScriptScene::setArc(int index) {
    if (!MovieArc::isValid(index)) return;
    form.arc = static_cast<MovieArc::Arc>(index);
    emit choicesChanged();
}

void CreateScriptScene::setRole(int row, int role) {
    if (row < 0 || static_cast<std::size_t>(row) >= form.roles.size()) return;
    if (role != static_cast<int>(Cast::Role::Lead) && role != static_cast<int>(Cast::Role::Supporting)) return;
    form.roles[static_cast<std::size_t>(row)] = static_cast<Cast::Role>(role);
    emit rolesChanged();
}

void CreateScriptScene::removeRole(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= form.roles.size()) return;
    // Later rows move up by one: after removing row 1 of three, the old row 2 is row 1. Row
    // numbers held by a view are therefore stale until it reads the list again. No minimum is kept
    // here; too few characters are reported by validate().
    form.roles.erase(form.roles.begin() + row);
    emit rolesChanged();
}

void CreateScriptScene::addRole() {
    // Tested before adding, so this method cannot take the list past MAX_CHARACTERS.
    if (form.roles.size() >= static_cast<std::size_t>(MovieManager::MAX_CHARACTERS)) {
        PopupManager& popups = engine.popupManager;
        popups.ClearPopupQueue();
        MessagePopups::error(popups, CHARACTER_LIMIT + std::to_string(MovieManager::MAX_CHARACTERS));
        return;
    }
    form.roles.push_back(Cast::Role::Lead);
    emit rolesChanged();
}

void CreateScriptScene::updateFranchiseList() {
    FranchiseManager& registry = engine.gameManager.franchiseManager;
    franchisePages.update(franchises, [this, &registry](const std::string& id, CardView& view) {
        FranchiseCards::updateUICard(engine.gameManager, registry.getFranchise(id), view.data);
        view.data.setVisible("SelectButton", id != form.franchiseID);
        // `id` is captured by value because the handler runs after this callback has returned,
        // when the reference may no longer be valid. The selected franchise has its button hidden,
        // so it is not offered again.
        view.data.setHandler("SelectButton", [this, id] { selectFranchise(id); });
        return true;
    });
    // Cleared first, so that dropping the selection leaves a blank card and not the last
    // franchise.
    chosen.data.clear();
    if (!form.franchiseID.empty()) FranchiseCards::updateUICard(engine.gameManager, registry.getFranchise(form.franchiseID), chosen.data);
    chosen.refresh();
}

void CreateScriptScene::selectFranchise(const std::string& id) {
    form.franchiseID = id;
    // A selected franchise replaces a typed name, so the form does not carry both after this call.
    form.franchiseName.clear();
    emit inputChanged();
    emit franchiseChanged();
    updateFranchiseList();
}

void CreateScriptScene::newFranchise() {
    // An empty identifier means that no existing franchise is selected. The list is redrawn so
    // that the hidden select button comes back.
    form.franchiseID.clear();
    emit franchiseChanged();
    updateFranchiseList();
}

// An empty result means the form passed, and createScript() takes any other text as the reason to
// stop. A new refusal therefore needs a text that is not empty, or the player would be asked to
// confirm a form that was refused.
std::string CreateScriptScene::validate() const {
    using R = CreateScript::Refusal;
    switch (CreateScript::check(engine.gameManager, playerStudio(), form)) {
        case R::None: break;
        case R::EmptyTitle: return EMPTY_TITLE;
        case R::TooFewCharacters: return TOO_FEW_CHARACTERS;
        case R::TooManyCharacters: return TOO_MANY_CHARACTERS + std::to_string(MovieManager::MAX_CHARACTERS);
        case R::TitleNotSavable: return TextCheck::check("Movie names", form.title);
        case R::NoSupporting: return NO_SUPPORTING;
        case R::NoLead: return NO_LEAD;
        case R::NoFranchiseName: return NO_FRANCHISE_NAME;
        case R::FranchiseTaken: return FRANCHISE_TAKEN;
        case R::FranchiseNotSavable: return TextCheck::check("Movie names", form.franchiseName);
        case R::NotYourFranchise: return NOT_YOUR_FRANCHISE;
    }
    return {};
}

void CreateScriptScene::createScript() {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    if (const std::string message = validate(); !message.empty()) {
        MessagePopups::error(popups, message);
        return;
    }
    // The callbacks stand in the order of the button labels: the first belongs to CANCEL, the
    // second to CREATE. Nothing is created before the second one runs.
    popups.ShowPopup("Warning", "Creating Script", CONFIRM, {"CANCEL", "CREATE"}, [&popups] { popups.ClearPopupQueue(); },
                     [this] { create(); });
}

void CreateScriptScene::create() {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    Studio* studio = playerStudio();
    // The studio is fetched again at confirmation, and a null studio or a null movie leads to the
    // same error.
    const Movie* movie = studio == nullptr ? nullptr : CreateScript::apply(engine.gameManager, *studio, form);
    if (movie == nullptr) {
        MessagePopups::error(popups, CREATE_ERROR);
        return;
    }
    scriptCreated(form.title);
}

void CreateScriptScene::scriptCreated(const std::string& title) {
    MessagePopups::success(engine.popupManager, "Success",
                           "The script for " + title +
                               " was successfully started. You should now hire a writer to complete this script.",
                           [this] {
                               engine.popupManager.ClearPopupQueue();
                               engine.screenManager.back(ScreenManager::MAIN_GAME);
                               engine.screenManager.openScreen(ScreenManager::MAIN_GAME);
                           });
}

// Each list keeps the order of its source table. A view that passes a row number to setRating() or
// its siblings depends on this order matching the enum values, since those setters cast the index
// directly.
QStringList CreateScriptScene::ratingLabels() { return toList(MovieRating::ratings); }
QStringList CreateScriptScene::runtimeNames() { return toList(MovieRuntime::runTimeNames); }
QStringList CreateScriptScene::runtimeLengths() { return toList(MovieRuntime::runTimeLengths); }
QStringList CreateScriptScene::typeLabels() { return toList(MovieType::types); }
QStringList CreateScriptScene::genreLabels() { return toList(MovieGenre::genres); }
QStringList CreateScriptScene::arcLabels() { return toList(MovieArc::arcs); }
int CreateScriptScene::maxCharacters() { return MovieManager::MAX_CHARACTERS; }

QVariantList CreateScriptScene::roleList() const {
    QVariantList list;
    // Roles go out as plain integers, the same form in which setRole() takes them back.
    for (Cast::Role role : form.roles) list.push_back(static_cast<int>(role));
    return list;
}

}  // namespace backlot
