/*
 * Turns the logo catalogue's JSON into lookup tables and answers index queries on them. The
 * helpers in the unnamed namespace each parse one kind of value and throw on unusable content, and
 * loadCatalogue turns those throws into a false return. It fills a separate manager and moves it
 * over this one only at the end, so readers see either the old tables or a complete new set. The
 * getters replace a bad index with a default or null, while holds rejects it.
 */
#include "studios/StudioLogoManager.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/Limits.h"
#include "core/Resources.h"
#include "studios/StudioLogo.h"

namespace backlot {

namespace {

using nlohmann::json;

// Thrown inside the catalogue reader for a value of the right JSON type but an unusable content; caught
// together with the library's own type errors so that loadCatalogue never throws.
struct CatalogueError {};

// The array under `key`; anything else (a lone value would iterate as itself) is refused.
const json& array(const json& object, const char* key) {
    // A missing key throws the library's own exception here, which loadCatalogue catches as well.
    const json& value = object.at(key);
    if (!value.is_array()) throw CatalogueError{};
    return value;
}

// The fallback covers only an absent key. A key that is present with a non-numeric value still
// throws, so a mistyped entry is not mistaken for an omitted one.
double number(const json& object, const char* key, double fallback) {
    if (!object.contains(key)) return fallback;
    double value = object.at(key).get<double>();
    if (!std::isfinite(value)) throw CatalogueError{};
    return value;
}

// The get call throws when the value is not a string, and the check below refuses a string that
// does not parse as a colour.
Color color(const json& value) {
    auto parsed = Color::fromHex(value.get<std::string>());
    if (!parsed) throw CatalogueError{};
    return *parsed;
}

std::vector<Color> palette(const json& value) {
    std::vector<Color> out;
    if (!value.is_array()) throw CatalogueError{};
    for (const json& entry : value) out.push_back(color(entry));
    return out;
}

// Builds one drawable element. Name and shape are mandatory; role, colour and the measures are
// optional. Polygon and text elements then get the extra fields that their shape needs.
LogoElement element(const json& value) {
    LogoElement out;
    out.name = value.at("name").get<std::string>();
    auto shape = LogoElement::shapeFromLabel(value.at("shape").get<std::string>());
    if (!shape) throw CatalogueError{};
    out.shape = *shape;
    // An unknown role label is refused, whereas an absent one leaves the marker as the element was
    // constructed.
    if (value.contains("role")) {
        auto role = LogoColor::fromLabel(value.at("role").get<std::string>());
        if (!role) throw CatalogueError{};
        out.marker = LogoColor{*role};
    }
    if (value.contains("color")) out.color = color(value.at("color"));
    out.x = number(value, "x", 0);
    out.y = number(value, "y", 0);
    out.width = number(value, "width", 0);
    out.height = number(value, "height", 0);
    out.cornerRadius = number(value, "cornerRadius", 0);
    out.strokeWidth = number(value, "strokeWidth", 0);
    // Only sizes are checked for sign. The position may be negative, which places an element
    // partly outside the template's origin.
    if (out.width < 0 || out.height < 0 || out.cornerRadius < 0 || out.strokeWidth < 0) throw CatalogueError{};
    if (out.shape == LogoElement::Shape::Polygon) {
        for (const json& point : array(value, "points")) {
            // Each point must be exactly an x and y pair, so a flat list of numbers is refused.
            if (!point.is_array() || point.size() != 2) throw CatalogueError{};
            out.points.push_back({point.at(0).get<double>(), point.at(1).get<double>()});
        }
        // Fewer than three points enclose no area.
        if (out.points.size() < 3) throw CatalogueError{};
    }
    if (out.shape == LogoElement::Shape::Text) {
        // The font size defaults to the element's height: a height of 40 without a fontSize gives
        // 40. With neither given it is 0, which the check below refuses.
        out.fontSize = number(value, "fontSize", out.height);
        out.align = value.value("align", std::string("center"));
        out.outline = value.value("outline", false);
        if (out.fontSize <= 0 || (out.align != "left" && out.align != "center" && out.align != "right"))
            throw CatalogueError{};
    }
    return out;
}

LogoTemplate logoTemplate(const json& value) {
    LogoTemplate out;
    out.id = value.at("id").get<std::string>();
    out.width = value.at("width").get<double>();
    out.height = value.at("height").get<double>();
    // The negated comparison refuses NaN as well as zero and negative sizes, since any comparison
    // with NaN is false.
    if (!(out.width > 0) || !(out.height > 0)) throw CatalogueError{};
    for (const json& entry : array(value, "elements")) out.elements.push_back(element(entry));
    // Both lettering elements must be present as text, because they carry the studio's name and
    // surname. The check comes after all elements are read, so their order in the catalogue does
    // not matter.
    for (std::string_view required : {LogoTemplate::NAME_ELEMENT, LogoTemplate::SURNAME_ELEMENT}) {
        const LogoElement* text = out.findElement(required);
        if (text == nullptr || text->shape != LogoElement::Shape::Text) throw CatalogueError{};
    }
    return out;
}

// Shared bounds check of the getters. It returns a copy, so the result stays valid when the tables
// are reloaded.
template <class T>
T lookUp(const std::vector<T>& list, int index, T fallback) {
    // The negative test comes first because the cast would wrap -1 to the largest size_t.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return fallback;
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

void StudioLogoManager::initialize() {
    // The catalogue is compiled in and checked by the tests; a broken one leaves the tables empty and
    // every logo falls back to the defaults of the look-ups.
    if (auto text = Resources::find(CATALOGUE)) loadCatalogue(*text);
}

bool StudioLogoManager::loadCatalogue(std::string_view text) {
    // The last argument turns off parse exceptions, so malformed text yields a discarded value,
    // tested on the next line, instead of a throw outside the try block.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return false;
    // Collects the new tables; a fault halfway through discards this object and leaves the current
    // ones alone.
    StudioLogoManager read;
    try {
        for (const json& entry : array(root, "templates")) read.logoTemplates.push_back(logoTemplate(entry));
        read.names = root.at("surnames").get<std::vector<std::string>>();
        const json& palettes = root.at("palettes");
        read.backgroundColors = palette(palettes.at("background"));
        read.primaryColors = palette(palettes.at("primary"));
        read.secondaryColors = palette(palettes.at("secondary"));
        for (const json& font : array(root, "fonts")) read.fonts.push_back(font.at("family").get<std::string>());
    } catch (const json::exception&) {
        return false;
    } catch (const CatalogueError&) {
        return false;
    }
    *this = std::move(read);
    return true;
}

bool StudioLogoManager::holds(const StudioLogo& logo) const {
    // Stricter than the getters: with seven surnames, index 7 is refused here although getSurname
    // would answer it with the default word. StudioManager relies on this to reject a loaded
    // studio whose logo does not match the catalogue.
    const auto picks = [](const auto& table, int index) { return Limits::tableIndex(table.size()).contains(index); };
    return picks(names, logo.surname) && picks(logoTemplates, logo.logoTemplate) &&
           picks(primaryColors, logo.primaryColor) && picks(secondaryColors, logo.secondaryColor) &&
           picks(backgroundColors, logo.backgroundColor) && Limits::FLAG.contains(logo.nameOutline) &&
           Limits::FLAG.contains(logo.surnameOutline) && picks(fonts, logo.nameFont) && picks(fonts, logo.surnameFont);
}

// The pointer refers into the template vector, so it must not be kept across a successful
// loadCatalogue, which replaces that vector.
const LogoTemplate* StudioLogoManager::getTemplate(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= logoTemplates.size()) return nullptr;
    return &logoTemplates[static_cast<std::size_t>(index)];
}

std::string StudioLogoManager::getSurname(int index) const {
    return lookUp(names, index, std::string(DEFAULT_SURNAME));
}

std::string StudioLogoManager::getFont(int index) const {
    // The fallback argument is evaluated even for a valid index, so front() has to be guarded
    // against an empty list.
    return lookUp(fonts, index, fonts.empty() ? std::string() : fonts.front());
}

Color StudioLogoManager::getBackgroundColor(int index) const {
    return lookUp(backgroundColors, index, Color::black());
}

Color StudioLogoManager::getPrimaryColor(int index) const { return lookUp(primaryColors, index, Color::white()); }

Color StudioLogoManager::getSecondaryColor(int index) const {
    return lookUp(secondaryColors, index, Color::white());
}

// Maps an element's role to the logo's own pick and then to that palette, so one template can be
// painted in different colours for different logos.
Color StudioLogoManager::getColor(LogoColor::ColorType type, const StudioLogo& logo) const {
    switch (type) {
        case LogoColor::ColorType::primary: return getPrimaryColor(logo.primaryColor);
        case LogoColor::ColorType::secondary: return getSecondaryColor(logo.secondaryColor);
        case LogoColor::ColorType::background: return getBackgroundColor(logo.backgroundColor);
    }
    // Reached only by a value outside the three enumerators; it is painted as primary.
    return getPrimaryColor(logo.primaryColor);
}

}  // namespace backlot
