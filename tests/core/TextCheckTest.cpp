#include "core/TextCheck.h"

#include <gtest/gtest.h>

namespace backlot::test {
namespace {

using Fault = TextCheck::Fault;

TEST(TextCheck, FindsTheFirstFaultOfATypedText) {
    struct Case {
        const char* text;
        Fault fault;
    };
    const Case cases[] = {
        {"Acme Pictures", Fault::None},
        {"", Fault::None},
        {"Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xac", Fault::None},  // two-, three- and four-byte characters
        {"A.b", Fault::Reserved},
        {"a}", Fault::Reserved},
        {"New\nLine", Fault::Control},
        {"Tab\there", Fault::Control},
        {"Del\x7f", Fault::Control},
        {"Next\xc2\x85line", Fault::Control},      // U+0085, a C1 control
        {"Stray\xff", Fault::Encoding},
        {"Cut\xe2\x82", Fault::Encoding},          // a sequence the text ends inside
        {"Over\xc0\xaf", Fault::Encoding},         // an overlong '/'
        {"Half\xed\xa0\x80", Fault::Encoding},     // a surrogate
        {"Past\xf4\x90\x80\x80", Fault::Encoding}, // above U+10FFFF
        {"Lone\x80", Fault::Encoding},             // a continuation byte without a lead
        // A reserved character is named before anything else is wrong, bad bytes before controls.
        {"a,\n\xff", Fault::Reserved},
        {"\n\xff", Fault::Encoding},
    };
    for (const Case& c : cases) EXPECT_EQ(TextCheck::find(c.text), c.fault) << c.text;
}

TEST(TextCheck, MessagesNameTheKindAndTheFault) {
    EXPECT_EQ(TextCheck::check("Studio names", "Acme"), "");
    EXPECT_EQ(TextCheck::check("Studio names", "a[b"),
              "Studio names cannot contain the following characters: '[', ']', '{', '}', or ','");
    EXPECT_EQ(TextCheck::check("Movie names", std::string("a\0b", 3)),
              "Movie names cannot contain control characters such as line breaks or tabs");
    EXPECT_EQ(TextCheck::check("Save names", "\xfe"), "Save names must be valid UTF-8 text");
}

}  // namespace
}  // namespace backlot::test
