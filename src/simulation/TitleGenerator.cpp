/*
 * Builds movie titles by drawing a template from one of three rarity lists and replacing its
 * placeholder words with random nouns, adjectives and names. The constructor reads the three texts
 * and start() parses them into lists, which must be done before a title is asked for. Nouns and
 * adjectives come from those lists, names from the game's name manager.
 */
#include "simulation/TitleGenerator.h"

#include <cctype>

#include "core/GameManager.h"
#include "core/Rand.h"
#include "core/Resources.h"
#include "persistence/Parser.h"

namespace backlot {
namespace {

// A resource that isn't found becomes an empty text, which leads to empty lists and, through
// pick(), to empty words.
std::string resourceText(std::string_view path) { return std::string(Resources::find(path).value_or("")); }

// Entry `Rand.rand(0, count)` of `list`; an empty list gives an empty word rather than a bad index.
const std::string& pick(const std::vector<std::string>& list) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    if (list.empty()) return none;
    return list[static_cast<std::size_t>(Rand::rand(0, static_cast<int>(list.size())))];
}

std::string capitalised(std::string word) {
    // toupper is undefined for negative char values, hence the cast to unsigned char first.
    if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

}  // namespace

TitleGenerator::TitleGenerator(GameManager& gameManager)
    : templateFile(resourceText("titles/templates.txt")),
      nounFile(resourceText("titles/nouns.txt")),
      adjectiveFile(resourceText("titles/adjectives.txt")),
      gameManager(gameManager) {
    start();
}

void TitleGenerator::start() {
    // The template lists are appended to, so without clearing them a second start() would double
    // every entry. The nouns and adjectives are replaced by assignment.
    commonTemplates.clear();
    uncommonTemplates.clear();
    rareTemplates.clear();
    loadTemplates();
    nouns = load(nounFile);
    adjectives = load(adjectiveFile);
}

void TitleGenerator::loadTemplates() {
    for (const std::string& line : load(templateFile)) {
        // The tag is the first blank-separated word; the rest of the line, blanks kept as written,
        // is the template. A line with a tag but no template is of no use and is skipped.
        const auto blank = line.find(' ');
        if (blank == std::string::npos) continue;
        const std::string_view tag = std::string_view(line).substr(0, blank);
        std::string body = line.substr(blank + 1);
        // "[C] The ADJ NOUN" puts "The ADJ NOUN" into the common list. A line with any other tag
        // is dropped.
        if (tag == "[C]")
            commonTemplates.push_back(std::move(body));
        else if (tag == "[U]")
            uncommonTemplates.push_back(std::move(body));
        else if (tag == "[R]")
            rareTemplates.push_back(std::move(body));
    }
}

std::vector<std::string> TitleGenerator::load(std::string_view text) {
    std::vector<std::string> lines;
    while (true) {
        // On the last line no line break is found, so end is npos: substr then takes the whole
        // remainder and the loop stops after it. A text without a final line break thus keeps its
        // last line.
        const auto end = text.find('\n');
        const std::string_view line = Parser::trim(text.substr(0, end));
        if (!line.empty() && line.front() != '#') lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string TitleGenerator::getRandomTitle() { return fillInTemplate(getTemplate()); }

std::string TitleGenerator::getTemplate() {
    // 61 % common, 30 % uncommon, 9 % rare.
    const int r = Rand::rand(0, 100);
    // r runs from 0 to 99, so the three cases cover 61, 30 and 9 values. An empty list gives an
    // empty template; no other rarity steps in.
    if (r <= 60) return pick(commonTemplates);
    if (r <= 90) return pick(uncommonTemplates);
    return pick(rareTemplates);
}

std::string TitleGenerator::fillInTemplate(const std::string& titleTemplate) {
    std::string title;
    std::string_view rest = titleTemplate;
    // Splits at single blanks and copies unknown words as they are, so "The ADJ NOUN" with "dark"
    // and "river" becomes "The Dark River". Only whole words match: "NOUN:" stays as written. Two
    // blanks in a row give an empty word, which keeps both blanks in the title.
    for (bool first = true;; first = false) {
        const auto blank = rest.find(' ');
        const std::string_view word = rest.substr(0, blank);
        if (!first) title += ' ';
        if (word == "NOUN") {
            title += getNoun();
        } else if (word == "ADJ") {
            title += getAdjective();
        } else if (word == "NAME" || word == "NAME_P") {
            // The draw is 0 or 1, an even choice between last and first name.
            title += Rand::rand(0, 2) == 1 ? gameManager.nameManager.getLastName()
                                           : gameManager.nameManager.getFirstName();
            if (word == "NAME_P") title += "'s";
        } else if (word == "FN") {
            title += gameManager.nameManager.getFirstName();
        } else if (word == "LN") {
            title += gameManager.nameManager.getLastName();
        } else {
            title += word;
        }
        if (blank == std::string_view::npos) break;
        rest.remove_prefix(blank + 1);
    }
    return title;
}

std::string TitleGenerator::getNoun() { return capitalised(pick(nouns)); }

std::string TitleGenerator::getAdjective() { return capitalised(pick(adjectives)); }

}  // namespace backlot
