#pragma once

#include <QString>
#include <QVariantList>

#include "ui/framework/CustomBehaviour.h"

namespace backlot {

// "Career Summary": how the career ended, its final score with the formula, cash, prestige and box
// office by year as charts, the best and worst films with their verdicts, the awards won and the
// milestones earned.
// Before the end it shows the score so far.
class CareerSummaryScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(QString headline READ headline NOTIFY summaryChanged)
    Q_PROPERTY(QString score READ score NOTIFY summaryChanged)
    Q_PROPERTY(QString formula READ formula CONSTANT)
    Q_PROPERTY(QVariantList parts READ parts NOTIFY summaryChanged)
    Q_PROPERTY(QVariantList charts READ charts NOTIFY summaryChanged)
    Q_PROPERTY(QVariantList films READ films NOTIFY summaryChanged)
    Q_PROPERTY(QVariantList awards READ awards NOTIFY summaryChanged)

public:
    using CustomBehaviour::CustomBehaviour;

    void opened() override;

    QString headline() const;
    QString score() const;
    QString formula() const;
    // {label, value} for each term of the formula.
    QVariantList parts() const;
    // Three charts {title, bars: [{label, value, fraction}]}: cash, prestige and box office by year.
    QVariantList charts() const;
    // The best and the worst films by net result: {heading, name, figures, verdict}.
    QVariantList films() const;
    // Every award won, oldest first: {title, detail}, as "Best Director at the Marquee" and
    // "Year 3 · "Film" · the winner's name".
    QVariantList awards() const;

    Q_INVOKABLE void openHallOfFame();

signals:
    void summaryChanged();
};

}  // namespace backlot
