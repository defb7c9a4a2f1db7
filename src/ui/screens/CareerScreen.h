#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "ui/framework/CustomBehaviour.h"

namespace backlot {

// "Career": the board's goals for the year with their progress, its confidence and last review, the
// scenario's goal and progress, every milestone, and the way out (retire, then the summary).
class CareerScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(QVariantList goals READ goals NOTIFY careerChanged)
    Q_PROPERTY(int goalsYear READ goalsYear NOTIFY careerChanged)
    Q_PROPERTY(int confidence READ confidence NOTIFY careerChanged)
    Q_PROPERTY(QVariantMap review READ review NOTIFY careerChanged)
    Q_PROPERTY(QVariantMap scenario READ scenario NOTIFY careerChanged)
    Q_PROPERTY(QVariantList milestones READ milestones NOTIFY careerChanged)
    Q_PROPERTY(QString milestoneCount READ milestoneCount NOTIFY careerChanged)
    Q_PROPERTY(bool ended READ ended NOTIFY careerChanged)

public:
    static constexpr const char* HELP =
        "<b>Career:</b> Each year the board sets three goals. Meet them to raise its confidence; miss them and it "
        "falls. Milestones are earned once. Retire to end your career and see its summary and final score.";

    using CustomBehaviour::CustomBehaviour;

    void opened() override;

    QVariantList goals() const;
    int goalsYear() const;
    int confidence() const;
    QVariantMap review() const;
    QVariantMap scenario() const;
    QVariantList milestones() const;
    QString milestoneCount() const;
    bool ended() const;

    // Asks first, then retires (the retire command), saves and opens the summary.
    Q_INVOKABLE void retire();
    Q_INVOKABLE void openSummary();

signals:
    void careerChanged();
};

}  // namespace backlot
