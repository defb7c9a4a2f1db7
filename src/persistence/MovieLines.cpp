/*
 * Turns a side file's text into pairs of movie and fields: the first line must equal the header,
 * and each later line that is not blank is split and looked up by its id.
 */
#include "persistence/MovieLines.h"

#include "core/GameManager.h"
#include "persistence/FileManager.h"
#include "persistence/Parser.h"

namespace backlot::MovieLines {

bool plainID(std::string_view id) {
    return !id.empty() && id.find_first_of(",\r\n") == std::string_view::npos && Parser::trim(id) == id;
}

std::optional<std::vector<std::pair<Movie*, TextFields>>> read(GameManager& gm, std::string_view text,
                                                               std::string_view header) {
    std::vector<std::pair<Movie*, TextFields>> lines;
    bool ok = true, headed = false;
    FileManager::forEachLine(text, [&](std::string_view raw) {
        const std::string_view line = Parser::trim(raw);
        if (!ok || (headed && line.empty())) return;
        if (!headed) {
            headed = true;
            ok = line == header;
            return;
        }
        TextFields fields(line);
        ok = plainID(fields[0]);
        // The move is only a cast here: getMovie has its own copy of the id before emplace_back
        // takes the fields.
        if (ok) lines.emplace_back(gm.movieManager.getMovie(std::string(fields[0])), std::move(fields));
    });
    // A header alone gives an empty vector, not nullopt.
    if (!ok || !headed) return std::nullopt;
    return lines;
}

}  // namespace backlot::MovieLines
