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
    rating = MovieRating::Rating::PG;
    runtime = MovieRuntime::Runtime::Short;
    type = MovieType::Type::Drama;
    genre = MovieGenre::Genre::Action;
    arc = MovieArc::Arc::RagsToRiches;
    name.clear();
    franchiseName.clear();
    franchiseID.clear();
    roles = {Cast::Role::Lead, Cast::Role::Supporting};
    franchises.clear();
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
    if (value == name) return;
    name = value;
    emit inputChanged();
}

void CreateScriptScene::setFranchiseName(const QString& text) {
    const std::string value = text.toStdString();
    if (value == franchiseName) return;
    franchiseName = value;
    emit inputChanged();
}

void CreateScriptScene::randomTitle() {
    name = engine.gameManager.titleGenerator.getRandomTitle();
    emit inputChanged();
}

void CreateScriptScene::setRating(int index) {
    if (!MovieRating::isValid(index)) return;
    rating = static_cast<MovieRating::Rating>(index);
    emit choicesChanged();
}

void CreateScriptScene::setRuntime(int index) {
    if (!MovieRuntime::isValid(index)) return;
    runtime = static_cast<MovieRuntime::Runtime>(index);
    emit choicesChanged();
}

void CreateScriptScene::setType(int index) {
    if (!MovieType::isValid(index)) return;
    type = static_cast<MovieType::Type>(index);
    emit choicesChanged();
}

void CreateScriptScene::setGenre(int index) {
    if (!MovieGenre::isValid(index)) return;
    genre = static_cast<MovieGenre::Genre>(index);
    emit choicesChanged();
}

void CreateScriptScene::setArc(int index) {
    if (!MovieArc::isValid(index)) return;
    arc = static_cast<MovieArc::Arc>(index);
    emit choicesChanged();
}

void CreateScriptScene::setRole(int row, int role) {
    if (row < 0 || static_cast<std::size_t>(row) >= roles.size()) return;
    if (role != static_cast<int>(Cast::Role::Lead) && role != static_cast<int>(Cast::Role::Supporting)) return;
    roles[static_cast<std::size_t>(row)] = static_cast<Cast::Role>(role);
    emit rolesChanged();
}

void CreateScriptScene::removeRole(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= roles.size()) return;
    roles.erase(roles.begin() + row);
    emit rolesChanged();
}

void CreateScriptScene::addRole() {
    if (roles.size() >= static_cast<std::size_t>(MovieManager::MAX_CHARACTERS)) {
        PopupManager& popups = engine.popupManager;
        popups.ClearPopupQueue();
        MessagePopups::error(popups, CHARACTER_LIMIT + std::to_string(MovieManager::MAX_CHARACTERS));
        return;
    }
    roles.push_back(Cast::Role::Lead);
    emit rolesChanged();
}

void CreateScriptScene::updateFranchiseList() {
    FranchiseManager& registry = engine.gameManager.franchiseManager;
    franchisePages.update(franchises, [this, &registry](const std::string& id, CardView& view) {
        FranchiseCards::updateUICard(engine.gameManager, registry.getFranchise(id), view.data);
        view.data.setVisible("SelectButton", id != franchiseID);
        view.data.setHandler("SelectButton", [this, id] { selectFranchise(id); });
        return true;
    });
    chosen.data.clear();
    if (!franchiseID.empty()) FranchiseCards::updateUICard(engine.gameManager, registry.getFranchise(franchiseID), chosen.data);
    chosen.refresh();
}

void CreateScriptScene::selectFranchise(const std::string& id) {
    franchiseID = id;
    franchiseName.clear();
    emit inputChanged();
    emit franchiseChanged();
    updateFranchiseList();
}

void CreateScriptScene::newFranchise() {
    franchiseID.clear();
    emit franchiseChanged();
    updateFranchiseList();
}

CreateScript::Script CreateScriptScene::script() const {
    return {name, type, genre, rating, runtime, arc, roles, franchiseID, franchiseName};
}

std::string CreateScriptScene::validate() const {
    using R = CreateScript::Refusal;
    switch (CreateScript::check(engine.gameManager, playerStudio(), script())) {
        case R::None: break;
        case R::EmptyTitle: return EMPTY_TITLE;
        case R::TooFewCharacters: return TOO_FEW_CHARACTERS;
        case R::TooManyCharacters: return TOO_MANY_CHARACTERS + std::to_string(MovieManager::MAX_CHARACTERS);
        case R::TitleNotSavable: return TextCheck::check("Movie names", name);
        case R::NoSupporting: return NO_SUPPORTING;
        case R::NoLead: return NO_LEAD;
        case R::NoFranchiseName: return NO_FRANCHISE_NAME;
        case R::FranchiseTaken: return FRANCHISE_TAKEN;
        case R::FranchiseNotSavable: return TextCheck::check("Movie names", franchiseName);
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
    popups.ShowPopup("Warning", "Creating Script", CONFIRM, {"CANCEL", "CREATE"}, [&popups] { popups.ClearPopupQueue(); },
                     [this] { create(); });
}

void CreateScriptScene::create() {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    Studio* studio = playerStudio();
    const Movie* movie = studio == nullptr ? nullptr : CreateScript::apply(engine.gameManager, *studio, script());
    if (movie == nullptr) {
        MessagePopups::error(popups, CREATE_ERROR);
        return;
    }
    scriptCreated(name);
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

QStringList CreateScriptScene::ratingLabels() { return toList(MovieRating::ratings); }
QStringList CreateScriptScene::runtimeNames() { return toList(MovieRuntime::runTimeNames); }
QStringList CreateScriptScene::runtimeLengths() { return toList(MovieRuntime::runTimeLengths); }
QStringList CreateScriptScene::typeLabels() { return toList(MovieType::types); }
QStringList CreateScriptScene::genreLabels() { return toList(MovieGenre::genres); }
QStringList CreateScriptScene::arcLabels() { return toList(MovieArc::arcs); }
int CreateScriptScene::maxCharacters() { return MovieManager::MAX_CHARACTERS; }

QVariantList CreateScriptScene::roleList() const {
    QVariantList list;
    for (Cast::Role role : roles) list.push_back(static_cast<int>(role));
    return list;
}

}  // namespace backlot
