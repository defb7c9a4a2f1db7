/*
 * Number and label are paired by position in types, so its order must follow the enumeration.
 */
#include "movies/MovieType.h"

#include "movies/EnumLabels.h"

namespace backlot {

std::string MovieType::getTypeName(std::int32_t value) { return EnumLabels::name(types, value); }

MovieType::Type MovieType::getType(std::string_view name) { return EnumLabels::value<Type>(types, name); }

}  // namespace backlot
