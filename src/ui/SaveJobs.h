#pragma once

#include <string>

#include "persistence/SaveManager.h"

namespace backlot {

// The save manager's long operations as the screens start them on a background job. Each reports
// false when the model does not offer the operation (yet), so a screen shows its error popup.
struct SaveJobs {
    template <typename Saves = SaveManager>
    static bool saveFile(Saves& saves) {
        if constexpr (requires { saves.saveFile(); }) return saves.saveFile(); else return false;
    }
    template <typename Saves = SaveManager>
    static bool autoSave(Saves& saves) {
        if constexpr (requires { saves.autoSave(); }) return saves.autoSave(); else return false;
    }
    template <typename Saves = SaveManager>
    static bool quickSave(Saves& saves) {
        if constexpr (requires { saves.quickSave(); }) return saves.quickSave(); else return false;
    }
    template <typename Saves = SaveManager>
    static bool loadSave(Saves& saves, const std::string& filename) {
        if constexpr (requires { saves.loadSave(filename); }) return saves.loadSave(filename); else return false;
    }
    template <typename Saves = SaveManager>
    static bool loadDefaults(Saves& saves) {
        if constexpr (requires { saves.loadDefaults(); }) return saves.loadDefaults(); else return false;
    }
};

}  // namespace backlot
