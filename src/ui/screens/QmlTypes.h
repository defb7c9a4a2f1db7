/*
 * Ties C++ classes to names in QML through small structs that hold little but macros. They form
 * three groups: singletons, whose create functions in QmlTypes.cpp find the window's Engine and
 * return it or one of its members; controllers, cards and popups, which views may name as types
 * but not construct; and items that views do construct. The long include list is needed because
 * the registration code generated from this header must see the foreign classes in full. A new
 * screen needs an include and a struct here before a view can name its controller type.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "ui/art/AreaChartData.h"
#include "ui/art/Confetti.h"
#include "ui/art/LogoView.h"
#include "ui/cards/PagedCards.h"
#include "ui/cards/Pagination.h"
#include "ui/framework/CardView.h"
#include "ui/framework/CustomBehaviour.h"
#include "ui/framework/Engine.h"
#include "ui/framework/PlaySettings.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/Theme.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ActorScreen.h"
#include "ui/screens/AwardsScreen.h"
#include "ui/screens/CareerScreen.h"
#include "ui/screens/CareerSummaryScreen.h"
#include "ui/screens/ContractScreen.h"
#include "ui/screens/CreateScriptScene.h"
#include "ui/screens/CreditsScreen.h"
#include "ui/screens/CurrentMoviesScreen.h"
#include "ui/screens/FestivalScreen.h"
#include "ui/screens/FranchiseScreen.h"
#include "ui/screens/GenreTrendsScreen.h"
#include "ui/screens/HallOfFameScreen.h"
#include "ui/screens/InitialScreen.h"
#include "ui/screens/LoadGameScreen.h"
#include "ui/screens/MainGameScreen.h"
#include "ui/screens/MainMenuScreen.h"
#include "ui/screens/MarketingScreen.h"
#include "ui/screens/MovieScreen.h"
#include "ui/screens/NewGameScreen.h"
#include "ui/screens/NewsScreen.h"
#include "ui/screens/SaveGameScreen.h"
#include "ui/screens/SaveListScreen.h"
#include "ui/screens/ScheduleScreen.h"
#include "ui/screens/SearchScreen.h"
#include "ui/screens/SpecScriptScreen.h"
#include "ui/screens/StudioListScreen.h"
#include "ui/screens/StudioScreen.h"
#include "ui/screens/StudioStatsScreen.h"
#include "ui/screens/YearlyCalendarScreen.h"

// Only pointers to these two classes appear below, so declaring them is enough.
class QJSEngine;
class QQmlEngine;

// The window's C++ types as the QML module "qml" sees them. qmltyperegistrar turns these into the
// module's type information, so the views are type-checked (qmllint, the QML compiler) against the
// controllers' real properties. The classes themselves stay free of QML registration.
namespace backlot {

// The engine's own objects, one per window: QML reads them as singletons under these names.
struct GameSingleton {
    // Q_GADGET gives the struct the static meta-object that carries the QML macros, without making
    // it a QObject. It also leaves the access private, so create needs the public label below.
    Q_GADGET
    QML_FOREIGN(backlot::Engine)
    QML_NAMED_ELEMENT(Game)
    QML_SINGLETON

public:
    // Qt finds this factory by its exact signature and calls it when a QML engine first needs the
    // singleton. The result is null when the QML engine's parent is not an Engine. Otherwise it is
    // marked as owned by C++, so the JavaScript garbage collector does not delete it.
    static Engine* create(QQmlEngine* qml, QJSEngine*);
};

// The theme is a member of the Engine, so it is destroyed with it, and views must not use it after
// that.
struct ThemeSingleton {
    Q_GADGET
    QML_FOREIGN(backlot::Theme)
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON

public:
    static Theme* create(QQmlEngine* qml, QJSEngine*);
};

// The return type of create guards the wiring: the helper in QmlTypes.cpp deduces its result from
// the Engine member it is given, so a member of an unrelated type does not compile.
struct ScreenManagerSingleton {
    Q_GADGET
    QML_FOREIGN(backlot::ScreenManager)
    QML_NAMED_ELEMENT(ScreenManager)
    QML_SINGLETON

public:
    static ScreenManager* create(QQmlEngine* qml, QJSEngine*);
};

// Views get the same object that C++ code such as RetirePopups reaches as engine.popupManager, so
// both sides work on one popup queue.
struct PopupManagerSingleton {
    Q_GADGET
    QML_FOREIGN(backlot::PopupManager)
    QML_NAMED_ELEMENT(PopupManager)
    QML_SINGLETON

public:
    static PopupManager* create(QQmlEngine* qml, QJSEngine*);
};

// The object is looked up through the QML engine passed to create, not through a global, so two
// windows with their own engines do not share it.
struct UIManagerSingleton {
    Q_GADGET
    QML_FOREIGN(backlot::UIManager)
    QML_NAMED_ELEMENT(UIManager)
    QML_SINGLETON

public:
    static UIManager* create(QQmlEngine* qml, QJSEngine*);
};

// Shared like the managers: a view uses the Engine's one Confetti object and does not create its
// own.
struct ConfettiSingleton {
    Q_GADGET
    QML_FOREIGN(backlot::Confetti)
    QML_NAMED_ELEMENT(Confetti)
    QML_SINGLETON

public:
    static Confetti* create(QQmlEngine* qml, QJSEngine*);
};

// A further singleton takes three parts: the Engine member, a struct here with its QML name, and a
// create definition in QmlTypes.cpp.
struct PlaySettingsSingleton {
    Q_GADGET
    QML_FOREIGN(backlot::PlaySettings)
    QML_NAMED_ELEMENT(PlaySettings)
    QML_SINGLETON

public:
    static PlaySettings* create(QQmlEngine* qml, QJSEngine*);
};

// Controllers, cards and popups: made by C++ and handed to the views. A screen's controller is its
// class name with "Controller" (MarketingScreenController): the class name is its view's.
struct ScreenControllerForeign {
    // A view that types its controller as ScreenController sees only what CustomBehaviour
    // declares; a screen's own properties need its specific type below. Creating one in QML fails
    // with the text given to QML_UNCREATABLE.
    Q_GADGET
    QML_FOREIGN(backlot::CustomBehaviour)
    QML_NAMED_ELEMENT(ScreenController)
    QML_UNCREATABLE("made by the window")
};

// NewsScreen passes its chart rows as plain QObject pointers in a list, so a view needs this name
// to treat them as cards.
struct CardViewForeign {
    Q_GADGET
    QML_FOREIGN(backlot::CardView)
    QML_NAMED_ELEMENT(CardView)
    QML_UNCREATABLE("made by the window")
};

// Lets the QML tools resolve properties such as NewsScreen's news, which returns a PagedCards
// pointer.
struct PagedCardsForeign {
    Q_GADGET
    QML_FOREIGN(backlot::PagedCards)
    QML_NAMED_ELEMENT(PagedCards)
    QML_UNCREATABLE("made by the window")
};

// The QML name differs from the class name: views must write PaginationData.
struct PaginationForeign {
    Q_GADGET
    QML_FOREIGN(backlot::Pagination)
    QML_NAMED_ELEMENT(PaginationData)
    QML_UNCREATABLE("made by the window")
};

// Views write PopupData, while C++ code such as SaveGameScreen keeps using Popup.
struct PopupForeign {
    Q_GADGET
    QML_FOREIGN(backlot::Popup)
    QML_NAMED_ELEMENT(PopupData)
    QML_UNCREATABLE("made by the window")
};

// Views never see the struct's own name; what they depend on is the string in QML_NAMED_ELEMENT.
struct ActorScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::ActorScreen)
    QML_NAMED_ELEMENT(ActorScreenController)
    QML_UNCREATABLE("made by the window")
};

struct AwardsScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::AwardsScreen)
    QML_NAMED_ELEMENT(AwardsScreenController)
    QML_UNCREATABLE("made by the window")
};

struct CareerScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::CareerScreen)
    QML_NAMED_ELEMENT(CareerScreenController)
    QML_UNCREATABLE("made by the window")
};

struct CareerSummaryScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::CareerSummaryScreen)
    QML_NAMED_ELEMENT(CareerSummaryScreenController)
    QML_UNCREATABLE("made by the window")
};

struct ContractScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::ContractScreen)
    QML_NAMED_ELEMENT(ContractScreenController)
    QML_UNCREATABLE("made by the window")
};

// This class ends in Scene, not Screen, and its controller name keeps that ending.
struct CreateScriptSceneControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::CreateScriptScene)
    QML_NAMED_ELEMENT(CreateScriptSceneController)
    QML_UNCREATABLE("made by the window")
};

struct CreditsScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::CreditsScreen)
    QML_NAMED_ELEMENT(CreditsScreenController)
    QML_UNCREATABLE("made by the window")
};

struct CurrentMoviesScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::CurrentMoviesScreen)
    QML_NAMED_ELEMENT(CurrentMoviesScreenController)
    QML_UNCREATABLE("made by the window")
};

struct FestivalScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::FestivalScreen)
    QML_NAMED_ELEMENT(FestivalScreenController)
    QML_UNCREATABLE("made by the window")
};

struct FranchiseScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::FranchiseScreen)
    QML_NAMED_ELEMENT(FranchiseScreenController)
    QML_UNCREATABLE("made by the window")
};

struct GenreTrendsScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::GenreTrendsScreen)
    QML_NAMED_ELEMENT(GenreTrendsScreenController)
    QML_UNCREATABLE("made by the window")
};

struct HallOfFameScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::HallOfFameScreen)
    QML_NAMED_ELEMENT(HallOfFameScreenController)
    QML_UNCREATABLE("made by the window")
};

struct InitialScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::InitialScreen)
    QML_NAMED_ELEMENT(InitialScreenController)
    QML_UNCREATABLE("made by the window")
};

struct LoadGameScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::LoadGameScreen)
    QML_NAMED_ELEMENT(LoadGameScreenController)
    QML_UNCREATABLE("made by the window")
};

struct MainGameScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::MainGameScreen)
    QML_NAMED_ELEMENT(MainGameScreenController)
    QML_UNCREATABLE("made by the window")
};

struct MainMenuScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::MainMenuScreen)
    QML_NAMED_ELEMENT(MainMenuScreenController)
    QML_UNCREATABLE("made by the window")
};

struct MarketingScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::MarketingScreen)
    QML_NAMED_ELEMENT(MarketingScreenController)
    QML_UNCREATABLE("made by the window")
};

struct MovieScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::MovieScreen)
    QML_NAMED_ELEMENT(MovieScreenController)
    QML_UNCREATABLE("made by the window")
};

// The Slider enum has no Q_ENUM, so views pass plain numbers to setSlider, for example 1 for
// Template.
struct NewGameScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::NewGameScreen)
    QML_NAMED_ELEMENT(NewGameScreenController)
    QML_UNCREATABLE("made by the window")
};

// The filter, kind and words properties are read-only; views change them through chooseFilter,
// chooseKind and search, which also rebuild the list.
struct NewsScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::NewsScreen)
    QML_NAMED_ELEMENT(NewsScreenController)
    QML_UNCREATABLE("made by the window")
};

struct SaveGameScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::SaveGameScreen)
    QML_NAMED_ELEMENT(SaveGameScreenController)
    QML_UNCREATABLE("made by the window")
};

struct SaveListScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::SaveListScreen)
    QML_NAMED_ELEMENT(SaveListScreenController)
    QML_UNCREATABLE("made by the window")
};

struct ScheduleScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::ScheduleScreen)
    QML_NAMED_ELEMENT(ScheduleScreenController)
    QML_UNCREATABLE("made by the window")
};

struct SearchScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::SearchScreen)
    QML_NAMED_ELEMENT(SearchScreenController)
    QML_UNCREATABLE("made by the window")
};

struct SpecScriptScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::SpecScriptScreen)
    QML_NAMED_ELEMENT(SpecScriptScreenController)
    QML_UNCREATABLE("made by the window")
};

struct StudioListScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::StudioListScreen)
    QML_NAMED_ELEMENT(StudioListScreenController)
    QML_UNCREATABLE("made by the window")
};

struct StudioScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::StudioScreen)
    QML_NAMED_ELEMENT(StudioScreenController)
    QML_UNCREATABLE("made by the window")
};

struct StudioStatsScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::StudioStatsScreen)
    QML_NAMED_ELEMENT(StudioStatsScreenController)
    QML_UNCREATABLE("made by the window")
};

struct YearlyCalendarScreenControllerForeign {
    Q_GADGET
    QML_FOREIGN(backlot::YearlyCalendarScreen)
    QML_NAMED_ELEMENT(YearlyCalendarScreenController)
    QML_UNCREATABLE("made by the window")
};

// Items the views create themselves.
struct AreaChartDataForeign {
    // Without QML_UNCREATABLE a view can write this element itself, so the class must stay default
    // constructible.
    Q_GADGET
    QML_FOREIGN(backlot::AreaChartData)
    QML_NAMED_ELEMENT(AreaChartData)
};

// Also built by QML through its default constructor, so a required constructor argument would
// break the views that use it.
struct LogoViewForeign {
    Q_GADGET
    QML_FOREIGN(backlot::LogoView)
    QML_NAMED_ELEMENT(LogoView)
};

}  // namespace backlot
