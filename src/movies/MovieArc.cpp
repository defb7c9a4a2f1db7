/*
 * Converts story arcs to and from labels by passing the shared label table to EnumLabels.
 */
#include "movies/MovieArc.h"

#include "movies/EnumLabels.h"

namespace backlot {

std::string MovieArc::getArcName(std::int32_t value) { return EnumLabels::name(arcs, value); }

MovieArc::Arc MovieArc::getArc(std::string_view name) { return EnumLabels::value<Arc>(arcs, name); }

}  // namespace backlot
