#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace backlot {

class GameManager;

// Makes random movie titles from templates tagged by rarity, filled with nouns, adjectives and
// names. Rivals name their scripts (and the franchises those open) with it, and the script screen
// offers it as a random title. The lists are read once and never changed afterwards.
class TitleGenerator {
public:
    // Reads the built-in title data (data/titles/).
    explicit TitleGenerator(GameManager& gameManager);

    // Rebuilds every list from the three file texts.
    void start();
    // Sorts the template file's lines into the three rarity lists.
    void loadTemplates();
    // Lines of `text`, trimmed, without empty lines and "#" comments, in file order.
    static std::vector<std::string> load(std::string_view text);

    std::string getRandomTitle();
    std::string getTemplate();
    std::string fillInTemplate(const std::string& titleTemplate);
    std::string getNoun();
    std::string getAdjective();

    std::string templateFile;
    std::string nounFile;
    std::string adjectiveFile;

    std::vector<std::string> commonTemplates;
    std::vector<std::string> uncommonTemplates;
    std::vector<std::string> rareTemplates;
    std::vector<std::string> nouns;
    std::vector<std::string> adjectives;

private:
    GameManager& gameManager;
};

}  // namespace backlot
