#pragma once

#include <QVariantMap>

namespace backlot {

class GameManager;

// The main screen's first-film guide for the views: "shown" (a studio without a released film, guide
// not dismissed), "steps" in order, each {label, state ("done", "next" or "todo")}, "hint" (what to
// press for the next step, and why when the weeks must pass first) and "target", the name of the
// control that takes the next step ("CreateScript", "HireWriter", ..., "Single").
struct GuideData {
    // The preference that remembers, on this device, that the player put the guide away.
    static constexpr const char* DISMISSED_KEY = "FirstFilmGuide";

    static QVariantMap of(GameManager& gameManager);
    static void dismiss(GameManager& gameManager);
};

}  // namespace backlot
