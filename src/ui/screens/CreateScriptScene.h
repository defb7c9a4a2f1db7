#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <string>
#include <vector>

#include "actions/CreateScript.h"
#include "movies/MovieArc.h"
#include "movies/MovieGenre.h"
#include "movies/MovieRating.h"
#include "movies/MovieRuntime.h"
#include "movies/MovieType.h"
#include "people/Cast.h"
#include "ui/cards/PagedCards.h"
#include "ui/framework/CardView.h"
#include "ui/framework/CustomBehaviour.h"

namespace backlot {

class Studio;

// "Create Script": the player starts a new movie of their own: title, rating and runtime, the plot
// (type, genre, arc), two to five characters, and an existing franchise of theirs or a new one.
class CreateScriptScene : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(QString name READ nameText WRITE setName NOTIFY inputChanged)
    Q_PROPERTY(QString franchiseName READ franchiseNameText WRITE setFranchiseName NOTIFY inputChanged)
    Q_PROPERTY(int rating READ ratingIndex NOTIFY choicesChanged)
    Q_PROPERTY(int runtime READ runtimeIndex NOTIFY choicesChanged)
    Q_PROPERTY(int type READ typeIndex NOTIFY choicesChanged)
    Q_PROPERTY(int genre READ genreIndex NOTIFY choicesChanged)
    Q_PROPERTY(int arc READ arcIndex NOTIFY choicesChanged)
    Q_PROPERTY(QStringList ratingLabels READ ratingLabels CONSTANT)
    Q_PROPERTY(QStringList runtimeNames READ runtimeNames CONSTANT)
    Q_PROPERTY(QStringList runtimeLengths READ runtimeLengths CONSTANT)
    Q_PROPERTY(QStringList typeLabels READ typeLabels CONSTANT)
    Q_PROPERTY(QStringList genreLabels READ genreLabels CONSTANT)
    Q_PROPERTY(QStringList arcLabels READ arcLabels CONSTANT)
    Q_PROPERTY(QVariantList roles READ roleList NOTIFY rolesChanged)
    Q_PROPERTY(int maxCharacters READ maxCharacters CONSTANT)
    Q_PROPERTY(backlot::PagedCards* franchiseList READ franchiseListObject CONSTANT)
    Q_PROPERTY(bool franchiseIsNew READ isNewFranchise NOTIFY franchiseChanged)
    Q_PROPERTY(backlot::CardView* chosenCard READ chosenCardObject CONSTANT)

public:
    static constexpr const char* HELP =
        "<b>Information:</b> Rating and runtime will both have small impacts on box office performance and "
        "reviews. For example, R rated movies tend to have higher reviews, but make less at the box office. A "
        "longer runtime also means it takes more time to film, but leads to higher box office success.\n\n"
        "<b>Franchise:</b> Using an existing franchise with a high popularity rating is a good idea, as long as you "
        "don't release too many movies in the same franchise.\n\n<b>Plot:</b> It is a good idea to check genre "
        "trends and the yearly calendar for a good plot type and genre combination. ";
    // Franchise cards per page, and the screen tab that remembers the page.
    static constexpr std::size_t PAGE_SIZE = 5;
    static constexpr const char* PAGE_TAB = "Franchises";

    static constexpr const char* EMPTY_TITLE = "Your movie must have a name";
    static constexpr const char* TOO_FEW_CHARACTERS = "Your script must include at least 2 characters";
    static constexpr const char* TOO_MANY_CHARACTERS = "Your script exceeds the maximum number of characters: ";
    static constexpr const char* FORBIDDEN_CHARACTERS =
        "Movie names cannot contain the following characters: '[', ']', '{', '}', or ','";
    static constexpr const char* NO_SUPPORTING = "Your script must have at least one supporting actor";
    static constexpr const char* NO_LEAD = "Your script must have at least one lead actor";
    static constexpr const char* NO_FRANCHISE_NAME = "You must choose a name for your new franchise";
    static constexpr const char* FRANCHISE_TAKEN = "This franchise name is already taken";
    static constexpr const char* NOT_YOUR_FRANCHISE = "This is not one of your franchises";
    static constexpr const char* CHARACTER_LIMIT = "You have reached the max number of characters allowed in a movie: ";
    static constexpr const char* CONFIRM = "Are you sure you want to create this script? You won't be able to change the details later";
    static constexpr const char* CREATE_ERROR = "There was an error creating this script";

    explicit CreateScriptScene(Engine& engine);

    void opened() override;
    // Back to the defaults, with the player's franchises on the remembered page.
    void initialize();

    void setName(const QString& text);
    void setFranchiseName(const QString& text);
    // The title's "RandomButton": a generated title.
    Q_INVOKABLE void randomTitle();
    // The option buttons of each group, by their position in the group's labels.
    Q_INVOKABLE void setRating(int index);
    Q_INVOKABLE void setRuntime(int index);
    Q_INVOKABLE void setType(int index);
    Q_INVOKABLE void setGenre(int index);
    Q_INVOKABLE void setArc(int index);
    // A character row's "Lead Button" (0) and "Supporting Button" (1), and its "RemoveButton".
    Q_INVOKABLE void setRole(int row, int role);
    Q_INVOKABLE void removeRole(int row);
    // The characters' "AddButton": one more lead, up to the limit.
    Q_INVOKABLE void addRole();
    // A franchise card's "SelectButton".
    void selectFranchise(const std::string& franchiseID);
    // The new-franchise panel's "CreateButton": back to a new franchise.
    Q_INVOKABLE void newFranchise();
    // The create panel's "CreateButton": the checks, then the confirmation.
    Q_INVOKABLE void createScript();
    // The confirmation's "CREATE".
    void create();
    // The message of the last failing check; empty when the script can be created.
    std::string validate() const;

    const std::string& getName() const { return form.title; }
    const std::string& getFranchiseName() const { return form.franchiseName; }
    const std::string& getFranchiseID() const { return form.franchiseID; }
    MovieRating::Rating getRating() const { return form.rating; }
    MovieRuntime::Runtime getRuntime() const { return form.runtime; }
    MovieType::Type getType() const { return form.type; }
    MovieGenre::Genre getGenre() const { return form.genre; }
    MovieArc::Arc getArc() const { return form.arc; }
    const std::vector<Cast::Role>& getRoles() const { return form.roles; }
    // The player's franchises, best first.
    const std::vector<std::string>& getFranchises() const { return franchises; }
    // The paged franchise cards, and the franchise chosen in the new-franchise panel.
    PagedCards& getFranchisePages() { return franchisePages; }
    const CardView& getChosenCard() const { return chosen; }

    QString nameText() const { return QString::fromStdString(form.title); }
    QString franchiseNameText() const { return QString::fromStdString(form.franchiseName); }
    int ratingIndex() const { return static_cast<int>(form.rating); }
    int runtimeIndex() const { return static_cast<int>(form.runtime); }
    int typeIndex() const { return static_cast<int>(form.type); }
    int genreIndex() const { return static_cast<int>(form.genre); }
    int arcIndex() const { return static_cast<int>(form.arc); }
    static QStringList ratingLabels();
    static QStringList runtimeNames();
    static QStringList runtimeLengths();
    static QStringList typeLabels();
    static QStringList genreLabels();
    static QStringList arcLabels();
    QVariantList roleList() const;
    static int maxCharacters();
    bool isNewFranchise() const { return form.franchiseID.empty(); }
    CardView* chosenCardObject() { return &chosen; }
    PagedCards* franchiseListObject() { return &franchisePages; }

signals:
    void inputChanged();
    void choicesChanged();
    void rolesChanged();
    void franchiseChanged();

private:
    Studio* playerStudio() const;
    // Draws the remembered page of franchise cards and the chosen card.
    void updateFranchiseList();
    void scriptCreated(const std::string& title);

    // The script as the form holds it, checked and started by the CreateScript command.
    CreateScript::Script form;
    std::vector<std::string> franchises;

    PagedCards franchisePages{*this, PAGE_TAB, [this] { updateFranchiseList(); }, PAGE_SIZE};
    CardView chosen;
};

}  // namespace backlot
