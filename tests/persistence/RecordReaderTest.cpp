#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../fuzz/ParserFuzzEntry.h"
#include "movies/Movie.h"
#include "people/Person.h"

using namespace backlot;
using backlot::fuzz::probeByMatcher;
using backlot::fuzz::probeByReader;

namespace {

const std::string PROBE = "Night Shift,3,[Wr56Xy,1.500,{70,-2},x],{[[Ac90Uv],0],[,1],[[],1]},{[12.500],[0.250]},7.125";

}  // namespace

TEST(RecordReader, ReadsTheWritersFormAsTheMatcherDoes) {
    const auto read = probeByReader(PROBE);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read, probeByMatcher(PROBE));
    EXPECT_EQ(*read, "Night Shift|3|Wr56Xy;1.5;70;-2;x;|+Ac90Uv;0;-;1;-;1;|12.5;0.25;7.125;");
}

// Lines the game never writes: each is read by the matcher's rules, whatever the walk of the writer's
// form made of it.
TEST(RecordReader, AgreesWithTheMatcherOnLinesOutsideTheWritersForm) {
    const std::vector<std::string> lines = {
        " Night Shift , 3 , [ Wr56Xy , 1.500 , {70} , lead ] , { [ [Ac90Uv] , 0 ] } , {[1.000]} , 2.000 ",
        "Night Shift,3,[Wr56Xy,1.500,{70,},lead],{},{},1.000",     // trailing comma in a list: dropped
        "Night Shift,3,,{[,1],},{},1.000",                    // trailing comma after the last role
        "Night Shift,3,,{},{},1.000,",                        // trailing comma at the end of the line
        "Night Shift,3,,{},{},1.000,,",                       // two: one empty field too many
        "[Night Shift,3,,{},{},1.000]",                       // the whole line as one group
        "{Night Shift,3,,{},{},1.000}",                       // ... or as one list
        "Night Shift,3,[{Wr56Xy,1.500,{},lead}],{},{},1.000",     // a group holding a list reads as its inside
        "Night Shift,3,[Wr56Xy,1.500,{},],{},{},1.000",        // an empty last field in a group: dropped
        "Night Shift,3,,{{[Ac90Uv],0}},{},1.000",             // a role written as a list
        "Night Shift,3,,{[[Ac90Uv]],0]},{},1.000",            // a stray closer joins two fields
        "Night Shift,3,,{},{12.5,[3],{4}},1.000",             // weeks without their group brackets
        "Night Shift,+3,,{},{[1e3]},-0.000",                  // a sign and an exponent
        "Night Shift,3000000000,,{},{},1.000",                // an integer out of range
        "Night Shift,3,[Wr56Xy,1.500,{70},lead]x,{},{},1.000",    // text after a group
        "Night Shift,3,[Wr56Xy,1.500,{70},lead],{[,1]],{},1.000",  // mismatched closer
        "Night Shift,3,[Wr56Xy,1.500,{70},lead],{[,1]},{},1.000]", // unbalanced line end
        "",
        ",",
    };
    for (const std::string& line : lines) EXPECT_EQ(probeByReader(line), probeByMatcher(line)) << line;
}

// Every one-character edit of a good line: inserted spaces, commas and brackets, deleted and doubled
// characters. The two readings must agree on whether the line reads and on every value.
TEST(RecordReader, AgreesWithTheMatcherOnEveryOneCharacterEdit) {
    int read = 0, refused = 0;
    for (std::size_t at = 0; at <= PROBE.size(); ++at) {
        std::vector<std::string> edits;
        for (const char c : std::string(" ,[]{}-x0")) edits.push_back(PROBE.substr(0, at) + c + PROBE.substr(at));
        if (at < PROBE.size()) {
            edits.push_back(PROBE.substr(0, at) + PROBE.substr(at + 1));
            edits.push_back(PROBE.substr(0, at + 1) + PROBE.substr(at));
        }
        for (const std::string& line : edits) {
            const auto byMatcher = probeByMatcher(line);
            EXPECT_EQ(probeByReader(line), byMatcher) << line;
            ++(byMatcher ? read : refused);
        }
    }
    // Both outcomes occur, so the comparison above covers each.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

// A record read from a line outside the writer's form gets exactly the values of the written line, and a
// record that fails on the walk and on the rereading fails.
TEST(RecordReader, RecordsReadSpacedLinesLikeTheirWrittenForm) {
    const std::string written =
        "Ab12Cd,Ef34Gh,,Night Shift,1,0,4,2,1,1,[Wr56Xy,1.500,0.000,71,{70,72,71}],[Dr78Zw,3.000,2.000,-1,{}],"
        "{[[Ac90Uv,5.000,1.000,-1,{}],0],[,1]},-1,{[4.000]},0,-1,{2},0.000";
    const std::string spaced =
        "Ab12Cd, Ef34Gh,,Night Shift ,1,0,4,2,1,1, [Wr56Xy,1.500,0.000,71,{70, 72,71}],[Dr78Zw,3.000,2.000,-1,{}],"
        "{ [[Ac90Uv,5.000,1.000,-1,{}],0],[,1]},-1,{[4.000] },0,-1,{2},0.000";
    Movie movie;
    ASSERT_TRUE(movie.load(spaced));
    EXPECT_EQ(movie.output(), written);
    EXPECT_FALSE(movie.load(written + ",{"));

    Person person;
    const std::string skills = ",1,2,3,4,5,6,7,8,0,0,1,2,3,4,5,6,7,8,9,5,12";
    const std::string personLine = "Pe12Ab,Ann,Lee,30,1,0,[1,2,1,3,-1,4,5,-1,-1,2,0]" + skills;
    ASSERT_TRUE(person.load(personLine));
    EXPECT_EQ(person.output(), personLine);
    EXPECT_FALSE(person.load("Pe12Ab,Ann,Lee,30,1,0,[1,2,1,3,-1,4,5,-1,-1,2]" + skills));  // ten portrait numbers
    ASSERT_TRUE(person.load("Pe12Ab , Ann,Lee,30,1,0, [1,2,1,3,-1,4,5,-1,-1,2,0] " + skills));
    EXPECT_EQ(person.output(), personLine);
}
