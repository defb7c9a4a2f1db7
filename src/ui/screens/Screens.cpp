/*
 * Ties each screen name to the QML file that draws it and the C++ class that controls it, all in
 * one function that is handed the screen manager. The header of each class is included here
 * because the class is a template argument of registerScreen. Other code can then open a screen by
 * its name alone, without including its header. A new screen needs both an include and a line in
 * the function.
 */
#include "ui/screens/Screens.h"

#include "ui/framework/ScreenManager.h"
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
#include "ui/screens/ScheduleScreen.h"
#include "ui/screens/SearchScreen.h"
#include "ui/screens/SpecScriptScreen.h"
#include "ui/screens/StudioListScreen.h"
#include "ui/screens/StudioScreen.h"
#include "ui/screens/StudioStatsScreen.h"
#include "ui/screens/YearlyCalendarScreen.h"

namespace backlot {

// Names and view files are plain strings that the compiler can't check against their users.
// Renaming a screen here means changing the openScreen() calls that use the name too, such as
// "Movie" in the schedule.
void registerScreens(ScreenManager& screens) {
    // One line per screen: its name, its view under src/ui/qml/, its controller class.
    screens.registerScreen<InitialScreen>("Initial", QStringLiteral("InitialScreen.qml"));
    screens.registerScreen<MainMenuScreen>("Main Menu", QStringLiteral("MainMenuScreen.qml"));
    screens.registerScreen<CreditsScreen>("Credits", QStringLiteral("CreditsScreen.qml"));
    screens.registerScreen<NewGameScreen>("Start Game", QStringLiteral("NewGameScreen.qml"));
    screens.registerScreen<MainGameScreen>("Main Game", QStringLiteral("MainGameScreen.qml"));
    // Its class builds on SaveListScreen, which is a shared base and so has no line of its own.
    screens.registerScreen<SaveGameScreen>("Save Game", QStringLiteral("SaveGameScreen.qml"));
    screens.registerScreen<LoadGameScreen>("Load Game", QStringLiteral("LoadGameScreen.qml"));
    screens.registerScreen<CreateScriptScene>("Create Script", QStringLiteral("CreateScriptScene.qml"));
    screens.registerScreen<GenreTrendsScreen>("Genre Trends", QStringLiteral("GenreTrendsScreen.qml"));
    screens.registerScreen<MarketingScreen>("Marketing", QStringLiteral("MarketingScreen.qml"));
    // The value passed on opening matters here: "Writer", "Director" or "Actor" starts a hire, and
    // two names joined by a bar restore an earlier search.
    screens.registerScreen<SearchScreen>("Search", QStringLiteral("SearchScreen.qml"));
    screens.registerScreen<ContractScreen>("Contract", QStringLiteral("ContractScreen.qml"));
    // Serves more than actors: the search opens this screen with the person ID for whichever
    // profession the result has.
    screens.registerScreen<ActorScreen>("Actor", QStringLiteral("ActorScreen.qml"));
    // Opened with a movie ID as its value, as the cards of the schedule do.
    screens.registerScreen<MovieScreen>("Movie", QStringLiteral("MovieScreen.qml"));
    screens.registerScreen<CurrentMoviesScreen>("Current Movies", QStringLiteral("CurrentMoviesScreen.qml"));
    // The help of this screen goes by another key, "Schedule", so the two strings are changed
    // independently.
    screens.registerScreen<ScheduleScreen>("Movie Schedule", QStringLiteral("ScheduleScreen.qml"));
    screens.registerScreen<YearlyCalendarScreen>("Calendar", QStringLiteral("YearlyCalendarScreen.qml"));
    screens.registerScreen<SpecScriptScreen>("Buy Scripts", QStringLiteral("SpecScriptScreen.qml"));
    screens.registerScreen<StudioListScreen>("Studios", QStringLiteral("StudioListScreen.qml"));
    screens.registerScreen<StudioScreen>("Studio", QStringLiteral("StudioScreen.qml"));
    screens.registerScreen<StudioStatsScreen>("Studio Stats", QStringLiteral("StudioStatsScreen.qml"));
    screens.registerScreen<FranchiseScreen>("Franchise", QStringLiteral("FranchiseScreen.qml"));
    screens.registerScreen<AwardsScreen>("Awards", QStringLiteral("AwardsScreen.qml"));
    screens.registerScreen<FestivalScreen>("Festival", QStringLiteral("FestivalScreen.qml"));
    screens.registerScreen<NewsScreen>("News", QStringLiteral("NewsScreen.qml"));
    screens.registerScreen<CareerScreen>("Career", QStringLiteral("CareerScreen.qml"));
    screens.registerScreen<CareerSummaryScreen>("Career Summary", QStringLiteral("CareerSummaryScreen.qml"));
    screens.registerScreen<HallOfFameScreen>("Hall of Fame", QStringLiteral("HallOfFameScreen.qml"));
}

}  // namespace backlot
