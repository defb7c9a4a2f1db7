/*
 * Turns the stored careers into rows for QML. Nothing is cached: entries() reads the list anew on
 * each call, and opened() emits entriesChanged() to make QML ask again.
 */
#include "ui/screens/HallOfFameScreen.h"

#include "career/HallOfFame.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "ui/framework/Engine.h"

namespace backlot {

void HallOfFameScreen::opened() {
    CustomBehaviour::opened();
    emit entriesChanged();
}

QVariantList HallOfFameScreen::entries() const {
    QVariantList list;
    int rank = 0;
    // The rank is just the position in the list, counted from 1, so equal scores still get
    // different ranks.
    for (const HallOfFame::Entry& e : HallOfFame::list(engine.gameManager.fileManager)) {
        list.push_back(QVariantMap{
            {QStringLiteral("rank"), ++rank},
            {QStringLiteral("studio"), QString::fromStdString(e.studio)},
            {QStringLiteral("score"), QString::number(e.score)},
            {QStringLiteral("details"), QStringLiteral("%1 · %2 rules · %3 in year %4")
                                            .arg(QString::fromStdString(e.scenario), QString::fromStdString(e.rules),
                                                 QString::fromStdString(e.reason))
                                            .arg(Helper::getYear(e.week))}});
    }
    return list;
}

}  // namespace backlot
