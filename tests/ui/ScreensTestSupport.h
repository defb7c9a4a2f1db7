#pragma once

#include <QDir>
#include <QThread>
#include <string>

#include "UiTestSupport.h"
#include "ui/popups/Popup.h"

namespace backlot::test {

// An engine started on the main menu over an empty data folder, with helpers to drive the screens.
struct ScreensFixture : UiFixture {
    ScreensFixture() {
        engine.start();
        waitJobs();
    }

    // Runs frames until no background job is left; creating or loading a game may take a while
    // under the sanitizers.
    bool waitJobs() {
        frames(1);
        for (int i = 0; i < 20000 && engine.gameManager.threadManager.running(); ++i) {
            QThread::msleep(1);
            frames(1);
        }
        frames(2);
        return !engine.gameManager.threadManager.running();
    }

    template <typename Screen>
    Screen& screen(const std::string& name) {
        return *dynamic_cast<Screen*>(engine.screenManager.getScreen(name));
    }
    // Opens a screen and runs its opening code.
    template <typename Screen>
    Screen& open(const std::string& name, const std::string& value = {}) {
        engine.screenManager.openScreen(name, value);
        frames(1);
        return screen<Screen>(name);
    }

    Popup* popup() { return engine.popupManager.GetPopup(); }
    std::string popupTemplate() { return popup() ? popup()->templateName().toStdString() : std::string(); }
    std::string popupTitle() { return popup() ? popup()->title().toStdString() : std::string(); }
    std::string popupMessage() { return popup() ? popup()->message().toStdString() : std::string(); }
    // Presses the popup's button captioned `label`; false when there is none.
    bool pressPopup(const std::string& label) {
        Popup* p = popup();
        if (!p) return false;
        const int index = static_cast<int>(p->labels().indexOf(QString::fromStdString(label)));
        if (index < 0) return false;
        p->press(index);
        frames(1);
        return true;
    }

    bool folderExists(const std::string& saveName) const {
        return QDir(dir.path()).exists(QString::fromStdString("SAVE_" + saveName));
    }
    void makeFolder(const std::string& saveName) const {
        QDir(dir.path()).mkpath(QString::fromStdString("SAVE_" + saveName));
    }
};

}  // namespace backlot::test
