#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/TextFields.h"

namespace backlot {

class GameManager;
class Movie;

// The form the side files that keep a record per movie share: a header line naming the file and its
// version, then one line per movie, "ID,field,...", blank lines allowed after the header.
namespace MovieLines {

// An id written as the first field of a line: not empty, no comma or line break, no blank at either end.
bool plainID(std::string_view id);

// The text's lines after `header`, each with its fields (the id first) and its movie, null when the
// movie is not loaded; none when the header is wrong or missing or a line's id is not plain.
std::optional<std::vector<std::pair<Movie*, TextFields>>> read(GameManager& gameManager, std::string_view text,
                                                               std::string_view header);

}  // namespace MovieLines
}  // namespace backlot
