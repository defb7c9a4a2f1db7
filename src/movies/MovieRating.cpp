/*
 * Both conversions go through the ratings table, so a label's position must equal its enumerator's
 * value.
 */
#include "movies/MovieRating.h"

#include "movies/EnumLabels.h"

namespace backlot {

std::string MovieRating::getRatingName(std::int32_t value) { return EnumLabels::name(ratings, value); }

MovieRating::Rating MovieRating::getRating(std::string_view name) { return EnumLabels::value<Rating>(ratings, name); }

}  // namespace backlot
