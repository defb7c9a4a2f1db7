/*
 * Both directions use the length labels, so 1 pairs with "130 Minutes", never with a button name.
 */
#include "movies/MovieRuntime.h"

#include "movies/EnumLabels.h"

namespace backlot {

std::string MovieRuntime::getRuntimeStr(std::int32_t value) { return EnumLabels::name(runTimeLengths, value); }

MovieRuntime::Runtime MovieRuntime::getRuntime(std::string_view name) {
    return EnumLabels::value<Runtime>(runTimeLengths, name);
}

}  // namespace backlot
