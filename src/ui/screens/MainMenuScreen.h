#pragma once

#include <QString>
#include <string>

#include "ui/framework/CustomBehaviour.h"
#include "ui/art/LogoDrawing.h"
#include "ui/framework/SaveLoader.h"

namespace backlot {

// The main menu: new game, continue the newest save, the list of saves, the theme, high-contrast
// and text-size switches and the credits. Continue and load are not pressable without saves.
class MainMenuScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(bool hasSaves READ hasSaves NOTIFY savesChanged)
    Q_PROPERTY(QString continueStudio READ continueStudio NOTIFY savesChanged)
    Q_PROPERTY(QObject* continueLogo READ continueLogoObject CONSTANT)

public:
    explicit MainMenuScreen(Engine& engine) : CustomBehaviour(engine), loader(engine) {}

    void opened() override;
    void initialize();
    void setupUI();

    Q_INVOKABLE void newGame();
    Q_INVOKABLE void loadGame();
    Q_INVOKABLE void continueGame() { loadLastSave(); }
    Q_INVOKABLE void changeTheme();
    Q_INVOKABLE void changeTextSize();
    Q_INVOKABLE void changeContrast();
    Q_INVOKABLE void openCredits();
    Q_INVOKABLE void openHallOfFame();
    // Loads the newest save.
    void loadLastSave();

    bool hasSaves() const { return saves; }
    QString continueStudio() const { return studio; }
    LogoDrawing& continueLogo() { return logo; }
    QObject* continueLogoObject() { return &logo; }
    bool isLoading() const { return loader.isLoading(); }
    const std::string& getStatus() const { return loader.getStatus(); }

signals:
    void savesChanged();

private:
    SaveLoader loader;
    bool saves = false;
    QString studio;
    LogoDrawing logo;
};

}  // namespace backlot
