#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "actions/FoundStudio.h"
#include "persistence/SaveManager.h"

namespace backlot {
namespace {

using Refusal = FoundStudio::Refusal;

// Each refusal once at least, in the order the checks run, with the words the screens show for it.
TEST(FoundStudioCheck, RefusesTypedNamesInOrderWithTheirWords) {
    struct Case {
        const char* studio;
        const char* save;
        Refusal refusal;
        std::string_view words;
    };
    const std::string tooLong(SaveManager::MAX_SAVE_NAME_BYTES + 1, 'a');
    const Case cases[] = {
        {"Acme Co-op", "Foo1", Refusal::None, ""},
        // A comma in the studio name is reported before the empty save name.
        {"Acme, Inc", "", Refusal::StudioCharacters, FoundStudio::STUDIO_CHARACTERS_ERROR},
        {"Acme", "Foo.1", Refusal::SaveCharacters, FoundStudio::SAVE_CHARACTERS_ERROR},
        {"Acme", "Foo{", Refusal::SaveCharacters, FoundStudio::SAVE_CHARACTERS_ERROR},
        // Characters are checked one at a time over both names: '.' in the studio beats ']' in the save,
        // ',' in the save beats '[' in the studio.
        {"A.b", "x]", Refusal::StudioCharacters, FoundStudio::STUDIO_CHARACTERS_ERROR},
        {"A[b", "x,y", Refusal::SaveCharacters, FoundStudio::SAVE_CHARACTERS_ERROR},
        {"Acme", "", Refusal::EmptySave, FoundStudio::EMPTY_SAVE_ERROR},
        {"", "", Refusal::EmptySave, FoundStudio::EMPTY_SAVE_ERROR},
        {"", "Foo", Refusal::EmptyStudio, FoundStudio::EMPTY_STUDIO_ERROR},
        {"Acme", "Foo_1", Refusal::SaveLetters, FoundStudio::SAVE_LETTERS_ERROR},
        {"Acme", "Foo 1", Refusal::SaveLetters, FoundStudio::SAVE_LETTERS_ERROR},
        {"Acme", "Fö", Refusal::SaveLetters, FoundStudio::SAVE_LETTERS_ERROR},
        // A line feed would split the saved studio line: the save could never be read back.
        {"New\nLine", "Foo", Refusal::StudioText,
         "Studio names cannot contain control characters such as line breaks or tabs"},
        {"Acme\xff", "Foo", Refusal::StudioText, "Studio names must be valid UTF-8 text"},
        {"Acme", "Foo\r", Refusal::SaveText, "Save names cannot contain control characters such as line breaks or tabs"},
        {"Acme", "Foo\xe2\x82", Refusal::SaveText, "Save names must be valid UTF-8 text"},
        // The forbidden characters still come first, and the studio's faults before the empty save name.
        {"New\nLine,", "Foo", Refusal::StudioCharacters, FoundStudio::STUDIO_CHARACTERS_ERROR},
        {"New\nLine", "", Refusal::StudioText,
         "Studio names cannot contain control characters such as line breaks or tabs"},
        {"Acme", tooLong.c_str(), Refusal::SaveLength, FoundStudio::SAVE_LENGTH_ERROR},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FoundStudio::check(c.studio, c.save), c.refusal) << c.studio << " / " << c.save;
        EXPECT_EQ(FoundStudio::words(c.refusal, c.studio, c.save), c.words) << c.studio << " / " << c.save;
    }
}

// The save name alone, as the save screen checks it: the studio's rules play no part.
TEST(FoundStudioCheck, ASaveNameAloneFollowsTheSameRules) {
    const std::pair<const char*, Refusal> cases[] = {
        {"Foo1", Refusal::None},       {"Foo,1", Refusal::SaveCharacters}, {"Foo\t", Refusal::SaveText},
        {"", Refusal::EmptySave},      {"Foo_1", Refusal::SaveLetters},
    };
    for (const auto& [name, refusal] : cases) EXPECT_EQ(FoundStudio::checkSave(name), refusal) << name;
}

TEST(FoundStudioCheck, ASaveNameFitsAFolderNameWithEitherSuffix) {
    const std::string longest(SaveManager::MAX_SAVE_NAME_BYTES, 'a');
    EXPECT_EQ(FoundStudio::checkSave(longest), Refusal::None);
    EXPECT_TRUE(SaveManager::isValidSaveName(SaveManager::quickSaveName(longest)));
    EXPECT_TRUE(SaveManager::isValidSaveName(SaveManager::autoSaveName(longest)));
    EXPECT_EQ(FoundStudio::checkSave(longest + "a"), Refusal::SaveLength);
}

// The simulator's plain reasons for the save names the window's texts would not explain.
TEST(FoundStudioCheck, NamesOfFoldersAndDotsGetAPlainReason) {
    const std::pair<const char*, const char*> cases[] = {
        {".", "A save name cannot be . or ..: it would name a folder, not a save in the data folder"},
        {"..", "A save name cannot be . or ..: it would name a folder, not a save in the data folder"},
        {"../Foo", "A save name cannot contain '/': it would name a folder outside the data folder"},
        {"a/b", "A save name cannot contain '/': it would name a folder outside the data folder"},
        {"Foo.1", "Save names cannot contain '.'"},
        {"...", "Save names cannot contain '.'"},
        // Explained by the window's own texts already.
        {"Foo,1.2", ""},
        {"Foo_1", ""},
        {"Foo1", ""},
        {"", ""},
    };
    for (const auto& [name, reason] : cases) EXPECT_EQ(FoundStudio::plainSaveNameFault(name), reason) << name;
}

}  // namespace
}  // namespace backlot
