#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <string>

#include "core/Founding.h"
#include "studios/StudioLogo.h"
#include "ui/framework/CustomBehaviour.h"
#include "ui/art/LogoDrawing.h"

namespace backlot {

// "Start Game": the save and studio names, the logo sliders with a live preview, the starting cash,
// and the start, which builds and saves the new game on a background job.
class NewGameScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(QString saveName READ saveName WRITE setSaveName NOTIFY inputChanged)
    Q_PROPERTY(QString studioName READ studioName WRITE setStudioName NOTIFY inputChanged)
    Q_PROPERTY(QVariantList sliders READ sliders NOTIFY slidersChanged)
    Q_PROPERTY(QStringList cashOptions READ cashOptions NOTIFY inputChanged)
    Q_PROPERTY(int cashIndex READ cashIndex WRITE setCashIndex NOTIFY inputChanged)
    Q_PROPERTY(QString seed READ seed WRITE setSeed NOTIFY inputChanged)
    // The rule set: 0 Classic (the default), 1 Contest, and the line that describes the chosen one.
    Q_PROPERTY(int rulesIndex READ rulesIndex WRITE setRulesIndex NOTIFY inputChanged)
    Q_PROPERTY(QString rulesLine READ rulesLine NOTIFY inputChanged)
    // Free play, or one of the scenarios (index 1 on), and what the chosen one is about.
    Q_PROPERTY(QStringList startOptions READ startOptions CONSTANT)
    Q_PROPERTY(int startIndex READ startIndex WRITE setStartIndex NOTIFY inputChanged)
    Q_PROPERTY(QString startText READ startText NOTIFY inputChanged)
    // The authored (Classic) world or one generated from the seed.
    Q_PROPERTY(QStringList worldOptions READ worldOptions CONSTANT)
    Q_PROPERTY(int worldIndex READ worldIndex WRITE setWorldIndex NOTIFY inputChanged)
    Q_PROPERTY(QObject* preview READ previewObject CONSTANT)
    Q_PROPERTY(QString contrastWarning READ contrastWarning NOTIFY logoChanged)

public:
    // The logo sliders, in the order they are shown.
    enum class Slider : int {
        Surname, Template, Background, Primary, Secondary, NameOutline, SurnameOutline, NameFont, SurnameFont
    };
    static constexpr std::size_t SLIDER_COUNT = 9;
    static constexpr std::array<const char*, SLIDER_COUNT> SLIDER_NAMES = {
        "surnameSlider", "templateSlider", "backgroundSlider", "primarySlider", "secondarySlider",
        "nameOutlineSlider", "surnameOutlineSlider", "nameFontSlider", "surnameFontSlider"};
    static constexpr std::array<const char*, SLIDER_COUNT> SLIDER_LABELS = {
        "Studio Word", "Logo", "Background Colour", "Primary Colour", "Secondary Colour",
        "Name Outline", "Word Outline", "Name Font", "Word Font"};
    static_assert(static_cast<std::size_t>(Slider::SurnameFont) + 1 == SLIDER_COUNT);

    using CustomBehaviour::CustomBehaviour;

    void opened() override;
    void initialize();
    void setupInput();
    void reset() override;

    void createLogo();
    void updateName();
    void updateSurname();
    void updateColors();
    void updateFonts();
    Q_INVOKABLE void newGame();
    void overwriteSave();
    void createGame(bool overwrite);
    void gameCreated(bool result);

    QString saveName() const { return QString::fromStdString(saveText); }
    void setSaveName(const QString& text);
    QString studioName() const { return QString::fromStdString(nameText); }
    void setStudioName(const QString& text);
    QVariantList sliders() const;
    // Moves a slider; its change handler restyles the preview.
    Q_INVOKABLE void setSlider(int index, int value);
    // The figure beside a slider at `value`: "On" or "Off" for an outline, else "value / highest".
    Q_INVOKABLE QString sliderText(int index, double value) const;
    // A note when the chosen colours leave a logo text below the readable contrast; else empty.
    QString contrastWarning() const;
    int sliderValue(Slider slider) const { return values[static_cast<std::size_t>(slider)]; }
    int sliderMinimum(Slider slider) const;
    int sliderMaximum(Slider slider) const;
    QStringList cashOptions() const;
    int cashIndex() const { return selectedCash; }
    void setCashIndex(int index);
    int rulesIndex() const { return static_cast<int>(selectedRules); }
    void setRulesIndex(int index);
    QString rulesLine() const;
    // The world's seed as typed; each opening offers the launch seed or a fresh one.
    QString seed() const { return QString::fromStdString(seedText); }
    QStringList startOptions() const;
    int startIndex() const { return selectedStart; }
    void setStartIndex(int index);
    QString startText() const;
    QStringList worldOptions() const { return {QStringLiteral("Classic"), QStringLiteral("Generated")}; }
    int worldIndex() const { return selectedWorld; }
    void setWorldIndex(int index);
    void setSeed(const QString& text);

    static constexpr const char* SEED_ERROR = "The seed must be a whole number from 0 to 18446744073709551615";

    const StudioLogo& getStudioLogo() const { return studioLogo; }
    LogoDrawing& getPreview() { return preview; }
    QObject* previewObject() { return &preview; }
    bool isCreating() const { return creating; }

signals:
    void inputChanged();
    void slidersChanged();
    // A slider moved or the sliders were reset.
    void logoChanged();

private:
    // The slider's value as the logo's number: the outlines take it as it is, the rest minus one.
    int logoValue(Slider slider) const;
    // The logo the sliders and the studio name describe.
    StudioLogo chosenLogo() const;

    std::string saveText;
    std::string nameText;
    std::array<int, SLIDER_COUNT> values{};
    int selectedCash = 2;
    Founding::Rules selectedRules = Founding::Rules::Classic;
    std::string seedText;
    int selectedStart = 0;  // 0: free play
    int selectedWorld = 0;  // 0: Classic
    StudioLogo studioLogo;
    LogoDrawing preview;
    bool creating = false;
};

}  // namespace backlot
