/*
 * These tests cover reading the logo catalogue, a JSON text, into tables of fonts, surnames,
 * colours and templates, and looking those tables up by index. One test checks the catalogue the
 * program ships, others use a small one whose every value is known. Loading is all or nothing: a
 * text with any of the tried defects is refused and the earlier tables stay. Look-ups take the
 * plain integers stored in a logo, so an index outside a table must yield a usable fallback.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/GameManager.h"
#include "core/Preferences.h"
#include "core/Resources.h"
#include "studios/StudioLogo.h"
#include "studios/StudioLogoManager.h"

using namespace backlot;

namespace {

// Small enough to check by hand, yet it holds both fixed and role-based colours, six- and
// eight-digit colours, and hex digits in both cases. The "Name" text leaves out its font size and
// alignment so that the defaults show, while "Studios" sets both.
const char* const SMALL_CATALOGUE = R"({
  "fonts": [{"family": "DejaVu Sans", "package": "fonts-dejavu-core"}, {"family": "Lobster Two", "package": "fonts-lobster"}],
  "surnames": ["Pictures"],
  "palettes": {"background": ["#000080"], "primary": ["#ff000080", "#00ff00"], "secondary": ["#0000FF"]},
  "templates": [{"id": "plain", "width": 100, "height": 50, "elements": [
    {"name": "Back", "shape": "rect", "role": "background", "width": 100, "height": 50},
    {"name": "Mark", "shape": "polygon", "color": "#00ffff", "points": [[0, 0], [10, 0], [5, 8]]},
    {"name": "Name", "shape": "text", "role": "primary", "x": 5, "y": 5, "width": 90, "height": 25, "outline": true},
    {"name": "Studios", "shape": "text", "role": "secondary", "x": 5, "y": 30, "width": 90, "height": 15, "fontSize": 12, "align": "left"}]}]
})";

}  // namespace

TEST(StudioLogoManager, ShippedCatalogueIsCompleteAndDrawable) {
    auto text = Resources::find(StudioLogoManager::CATALOGUE);
    ASSERT_TRUE(text.has_value());
    StudioLogoManager manager;
    ASSERT_TRUE(manager.loadCatalogue(*text));
    EXPECT_GE(manager.logoTemplates.size(), 6u);
    EXPECT_GE(manager.fonts.size(), 4u);
    // A set drops repeats, so equal sizes mean that no font family is listed twice.
    EXPECT_EQ(std::set<std::string>(manager.fonts.begin(), manager.fonts.end()).size(), manager.fonts.size());
    EXPECT_FALSE(manager.names.empty());
    EXPECT_FALSE(manager.backgroundColors.empty());
    EXPECT_FALSE(manager.primaryColors.empty());
    EXPECT_FALSE(manager.secondaryColors.empty());
    std::set<std::string> templateIDs;
    for (const LogoTemplate& logo : manager.logoTemplates) {
        // insert reports false for an id already seen, which makes this a check that template ids
        // are unique.
        EXPECT_TRUE(templateIDs.insert(logo.id).second) << logo.id;
        // Every template recolours: the two texts and its backdrop follow the logo's choices.
        for (auto name : {LogoTemplate::NAME_ELEMENT, LogoTemplate::SURNAME_ELEMENT}) {
            const LogoElement* element = logo.findElement(name);
            ASSERT_NE(element, nullptr) << logo.id;
            // A marker names the palette role an element is coloured by; an element without one
            // keeps its fixed colour whatever the logo chooses.
            EXPECT_TRUE(element->marker.has_value()) << logo.id;
            EXPECT_GT(element->width, 0) << logo.id;
        }
        bool background = false;
        for (const LogoElement& element : logo.elements) {
            // One element in the background role is enough, so the result is gathered over all
            // elements and checked after the loop.
            background |= element.marker && element.marker->color == LogoColor::ColorType::background;
            // Everything lies on the canvas.
            EXPECT_LE(element.x + element.width, logo.width) << logo.id << " " << element.name;
            EXPECT_LE(element.y + element.height, logo.height) << logo.id << " " << element.name;
        }
        EXPECT_TRUE(background) << logo.id;
    }
}

TEST(StudioLogoManager, ReadsEveryFieldOfACatalogue) {
    StudioLogoManager manager;
    ASSERT_TRUE(manager.loadCatalogue(SMALL_CATALOGUE));
    EXPECT_EQ(manager.fonts, (std::vector<std::string>{"DejaVu Sans", "Lobster Two"}));
    EXPECT_EQ(manager.names, std::vector<std::string>{"Pictures"});
    // Hex 80 is 128, so the channel is 128 / 255. The extra parentheses keep the commas inside the
    // braces from splitting the macro's arguments.
    EXPECT_EQ(manager.backgroundColors, std::vector<Color>{(Color{0, 0, 128 / 255.0, 1})});
    // In an eight-digit colour the last pair is the opacity: #ff000080 is red at 128 / 255. Six
    // digits mean fully opaque.
    EXPECT_EQ(manager.primaryColors, (std::vector<Color>{{1, 0, 0, 128 / 255.0}, {0, 1, 0, 1}}));
    EXPECT_EQ(manager.secondaryColors, std::vector<Color>{(Color{0, 0, 1, 1})});
    ASSERT_EQ(manager.logoTemplates.size(), 1u);
    const LogoTemplate& logo = manager.logoTemplates[0];
    EXPECT_EQ(logo.id, "plain");
    ASSERT_EQ(logo.elements.size(), 4u);
    const LogoElement& mark = logo.elements[1];
    EXPECT_EQ(mark.shape, LogoElement::Shape::Polygon);
    // This element gives a "color" instead of a "role", so it has no marker and its own colour is
    // used.
    EXPECT_FALSE(mark.marker.has_value());
    EXPECT_EQ(mark.color, Color::cyan());
    EXPECT_EQ(mark.points, (std::vector<LogoElement::Point>{{0, 0}, {10, 0}, {5, 8}}));
    const LogoElement* name = logo.findElement("Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->marker, LogoColor{LogoColor::ColorType::primary});
    EXPECT_TRUE(name->outline);
    EXPECT_EQ(name->fontSize, 25);  // defaults to the box height
    EXPECT_EQ(name->align, "center");
    const LogoElement* surname = logo.findElement("Studios");
    ASSERT_NE(surname, nullptr);
    EXPECT_FALSE(surname->outline);
    EXPECT_EQ(surname->align, "left");
    EXPECT_EQ(surname->fontSize, 12);
}

TEST(StudioLogoManager, RejectsABrokenCatalogueAndKeepsItsTables) {
    const std::string good = SMALL_CATALOGUE;
    // Makes one defect in an otherwise good text, by replacing the first match. The pattern must
    // therefore be unique or come first: "width": 100, "height": 50 also occurs in the "Back"
    // element, so the case for the template's size includes the following "elements" key. The
    // check that the pattern was found guards against a case that no longer fits the catalogue; it
    // is an EXPECT because ASSERT macros cannot be used in a function that returns a value.
    auto broken = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    const std::vector<std::string> cases = {
        "",
        "[]",
        "{\"fonts\": [",
        broken(R"("surnames": ["Pictures"],)", ""),                   // a missing table
        broken(R"("#0000FF")", R"("#0000F")"),                         // a short colour
        broken(R"("#0000FF")", R"("0000FFAA")"),                       // no '#'
        broken(R"("#0000FF")", R"("#00zzFF")"),                        // not hex
        broken(R"("#0000FF")", "255"),                                  // a colour of the wrong type
        broken(R"("name": "Studios")", R"("name": "Surname")"),         // no "Studios" element
        broken(R"("shape": "text", "role": "primary")", R"("shape": "rect", "role": "primary")"),  // "Name" not a text
        broken(R"("role": "background")", R"("role": "tertiary")"),    // an unknown colour role
        broken(R"("shape": "polygon")", R"("shape": "star")"),         // an unknown shape
        broken(R"([[0, 0], [10, 0], [5, 8]])", R"([[0, 0], [10, 0]])"),  // a polygon of two points
        broken(R"("width": 90, "height": 15)", R"("width": -90, "height": 15)"),
        broken(R"("width": 100, "height": 50, "elements")", R"("width": 0, "height": 50, "elements")"),
        broken(R"("align": "left")", R"("align": "middle")"),
        broken(R"("family": "DejaVu Sans")", R"("family": 7)"),
        broken(R"("x": 5, "y": 5)", R"("x": "5", "y": 5)"),
        broken(R"("secondary": ["#0000FF"])", R"("secondary": "#0000FF")"),  // a lone value, not a list
        broken(R"([[0, 0], [10, 0], [5, 8]])", R"([[0, 0], [10, 0], 5])"),
    };
    // One manager serves all the cases, so tables damaged by one rejected text would show up in
    // that case's checks or in later ones.
    StudioLogoManager manager;
    ASSERT_TRUE(manager.loadCatalogue(good));
    for (const std::string& text : cases) {
        EXPECT_FALSE(manager.loadCatalogue(text)) << text;
        EXPECT_EQ(manager.names, std::vector<std::string>{"Pictures"});
        EXPECT_EQ(manager.logoTemplates.size(), 1u);
        EXPECT_EQ(manager.fonts.size(), 2u);
    }
}

TEST(StudioLogoManager, IndicesOutsideTheTablesFallBack) {
    StudioLogoManager manager;
    ASSERT_TRUE(manager.loadCatalogue(SMALL_CATALOGUE));
    EXPECT_EQ(manager.getTemplate(0), &manager.logoTemplates[0]);
    EXPECT_EQ(manager.getSurname(0), "Pictures");
    EXPECT_EQ(manager.getFont(1), "Lobster Two");
    EXPECT_EQ(manager.getPrimaryColor(1), (Color{0, 1, 0, 1}));
    // 1 is just past the end of the one-entry tables and -1 lies before the start. Fonts and
    // primary colours have two entries, so 1 is valid there and they are tested with 2 further
    // down.
    for (int outside : {1, 2, -1}) {
        EXPECT_EQ(manager.getTemplate(outside), nullptr) << outside;
        EXPECT_EQ(manager.getSurname(outside), "Studios") << outside;
        EXPECT_EQ(manager.getBackgroundColor(outside), Color::black()) << outside;
        EXPECT_EQ(manager.getSecondaryColor(outside), Color::white()) << outside;
    }
    // An unknown font falls back to the first one in the table, not to a fixed name, which is why
    // an empty table gives an empty string below.
    EXPECT_EQ(manager.getFont(2), "DejaVu Sans");
    EXPECT_EQ(manager.getPrimaryColor(2), Color::white());

    // The colour of each role comes from the logo's own palette choice.
    StudioLogo logo("Lumen", 0, 0, /*background*/ 0, /*primary*/ 1, /*secondary*/ 5, 0, 0, 0, 0);
    // The logo picks background 0, primary 1 and secondary 5. The first two are in their tables;
    // the secondary table has one entry, so 5 gives the white fallback.
    EXPECT_EQ(manager.getColor(LogoColor::ColorType::background, logo), (Color{0, 0, 128 / 255.0, 1}));
    EXPECT_EQ(manager.getColor(LogoColor::ColorType::primary, logo), (Color{0, 1, 0, 1}));
    EXPECT_EQ(manager.getColor(LogoColor::ColorType::secondary, logo), Color::white());

    // With no tables at all nothing is drawn and every look-up still answers.
    StudioLogoManager empty;
    // A null template is a normal answer that callers must handle, whereas the surname still has
    // its fixed fallback word.
    EXPECT_EQ(empty.getTemplate(0), nullptr);
    EXPECT_EQ(empty.getFont(0), "");
    EXPECT_EQ(empty.getSurname(0), "Studios");
}

TEST(StudioLogoManager, StartUpReadsTheShippedCatalogue) {
    MemoryPreferences prefs;
    GameManager gm(prefs);
    // No catalogue is loaded by hand here, so the template and font found afterwards must come
    // from initialize.
    gm.initialize();
    ASSERT_NE(gm.studioLogoManager.getTemplate(0), nullptr);
    EXPECT_NE(gm.studioLogoManager.getFont(0), "");
}
