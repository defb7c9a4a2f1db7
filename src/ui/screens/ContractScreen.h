#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "actions/OfferContract.h"
#include "people/ContractSimulation.h"
#include "ui/framework/CardView.h"
#include "ui/framework/CustomBehaviour.h"

namespace backlot {

class Movie;
class Person;

// "Contract": an offer to one person for one of the player's movies. It shows the person, the movie,
// the offer the person asks for and an offer the player edits (role, salary, box-office percentage),
// and sends either through the negotiation model. Its value is the person's identifier, "|" and the
// movie's identifier.
class ContractScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(backlot::CardView* ratingPanel READ ratingPanelObject CONSTANT)
    Q_PROPERTY(backlot::CardView* infoPanel READ infoPanelObject CONSTANT)
    Q_PROPERTY(backlot::CardView* movieCard READ movieCardObject CONSTANT)
    Q_PROPERTY(bool ready READ isReady NOTIFY offerChanged)
    Q_PROPERTY(QStringList roles READ roleList NOTIFY offerChanged)
    Q_PROPERTY(QString position READ positionText NOTIFY offerChanged)
    Q_PROPERTY(QString suggestedSalary READ suggestedSalaryText NOTIFY offerChanged)
    Q_PROPERTY(QString suggestedPercent READ suggestedPercentText NOTIFY offerChanged)
    Q_PROPERTY(QString suggestedWorth READ suggestedWorthText NOTIFY offerChanged)
    Q_PROPERTY(QString salary READ salaryText NOTIFY offerChanged)
    Q_PROPERTY(QString percent READ percentText NOTIFY offerChanged)
    Q_PROPERTY(QString worth READ worthText NOTIFY offerChanged)
    Q_PROPERTY(QString suggestedCashShare READ suggestedCashShareText NOTIFY offerChanged)
    Q_PROPERTY(QString cashShare READ cashShareText NOTIFY offerChanged)

public:
    static constexpr const char* HELP =
        "<b>Contract:</b> Here you can offer a writer, director, or actor a contract to be in your movie. Salary is "
        "paid immediately, while box office percentage is paid weekly from the movie earnings, once it is "
        "released.\n\n<b>Suggested Offer:</b> This is the contract the client is asking for, they will always accept "
        "this. However, you can try to pay them a little less in estimated value or pay them a higher salary in "
        "exchange for a lower box office percentage, or vice versa.";

    using CustomBehaviour::CustomBehaviour;

    void opened() override;
    void initialize();
    // The roles this person could take on this movie, in order (each once).
    void getOpenPositions();
    void updateUI();
    void updateMoviePanel();
    void updateSuggestedPanel() { emit offerChanged(); }
    void updateContractPanel() { emit offerChanged(); }

    // The role list: picking an entry resets the offer to the suggested one.
    Q_INVOKABLE void choosePosition(const QString& role);
    // "UpdateSalary", "UpdatePercent", "Offer" (the edited offer), "OfferSuggested".
    Q_INVOKABLE void press(const QString& button);
    void openSalaryPopup();
    void openPointsPopup();
    // The popups' "UPDATE": false, and the popup left open, when the text is not a number.
    bool updateSalary();
    bool updatePercent();
    void offerContract();
    void offerSuggestedContract();
    OfferContract::Refusal offerContract(double amount, double offeredPoints);
    void contractAccepted();

    Person* getPerson() const { return person; }
    Movie* getMovie() const { return movie; }
    double getSalary() const { return salary; }
    double getPoints() const { return points; }
    // The offer the person asks for; 0 when person or movie is missing.
    double getSuggestedSalary() const;
    double getSuggestedPoints() const;
    const std::string& getPosition() const { return position; }
    const std::vector<std::string>& getOptions() const { return options; }
    CardData& getRatingPanel() { return ratingPanel.data; }
    CardData& getInfoPanel() { return infoPanel.data; }
    CardData& getMovieCard() { return movieCard.data; }

    // The worth of an offer to the person, from the player's studio.
    double worthOf(double amount, double offeredPoints) const;

    CardView* ratingPanelObject() { return &ratingPanel; }
    CardView* infoPanelObject() { return &infoPanel; }
    CardView* movieCardObject() { return &movieCard; }
    bool isReady() const { return person != nullptr && movie != nullptr; }
    QStringList roleList() const;
    QString positionText() const { return QString::fromStdString(position); }
    QString suggestedSalaryText() const;
    QString suggestedPercentText() const;
    QString suggestedWorthText() const;
    QString salaryText() const;
    QString percentText() const;
    QString worthText() const;
    // What signing costs now (the salary) against the studio's cash: "12.5% of your cash ($40.00 M)".
    static std::string cashShare(double salary, double cash);
    QString suggestedCashShareText() const;
    QString cashShareText() const;

signals:
    void offerChanged();

private:
    // Both figures back to the offer the person asks for.
    void resetOffer();
    // The amount typed into the current prompt, rounded to three decimals and at least 0.
    std::optional<double> promptAmount() const;

    Person* person = nullptr;
    Movie* movie = nullptr;
    double salary = 0;
    double points = 0;
    std::string position;
    std::vector<std::string> options;
    CardView ratingPanel;
    CardView infoPanel;
    CardView movieCard;
};

}  // namespace backlot
