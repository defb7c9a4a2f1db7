/*
 * Times the text handling behind saves, from splitting one line and formatting a number up to
 * loading a whole file. Input is prepared before each timed loop, and results pass through
 * DoNotOptimize so that the compiler cannot drop the work.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "persistence/FileManager.h"
#include "persistence/Parser.h"

using namespace backlot;

namespace {

// A released movie with a full crew, three weeks at the box office and marketing: a typical long line.
const std::string MOVIE_LINE =
    "Mv01Ab,Ef34Gh,Fr22Zz,Harbor Lights,5,2,11,4,1,2,[Wr11Aa,0.800,1.500,64,{60,66,65,63,67}],"
    "[Dr22Bb,2.250,0.000,70,{68,71,70,72,69,70,71,73}],{[[Ac33Cc,4.100,2.000,77,{75,78,77,79}],0],"
    "[[Ac44Dd,1.000,0.000,61,{60,62,61,63}],1],[[Ac55Ee,0.750,0.000,58,{57,59,58,60}],1]},190,"
    "{[12.500],[8.125],[6.002],[4.500],[3.250],[2.125],[1.500],[0.750]},0,71,{0,2,5},35.000";
// Has to match MOVIE_LINE field by field, 19 in all: a bracketed contract is one %s and a braced
// list one %ls. Counted from 0, the cast is field 12 and the box office field 14, the indexes
// BM_ReadMovieLine relies on.
const char* MOVIE_PATTERN = "%s,%s,%s,%s,%i,%i,%i,%i,%i,%i,%s,%s,%ls,%i,%ls,%i,%i,%ls,%f";
const std::string PERSON_LINE =
    "Pe77Qr,Mara,Okafor,34,1,0,[2,3,1,4,0,2,1,3,0,1,2],55,61,48,70,72,12,8,40,0,0,60,58,63,0,0,0,0,0,0,2,150";
// 28 fields: the bracketed list of 11 numbers fills a single %s, so its inner commas separate
// nothing here.
const char* PERSON_PATTERN = "%s,%s,%s,%i,%i,%i,%s,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i";

void BM_SplitStringViews(benchmark::State& state) {
    // Kept outside the loop so that its storage can be reused, unlike the returned container in
    // BM_SplitStringCopies.
    std::vector<std::string_view> fields;
    for (auto _ : state) {
        Parser::splitString(MOVIE_LINE, fields);
        benchmark::DoNotOptimize(fields.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * MOVIE_LINE.size()));
}
BENCHMARK(BM_SplitStringViews);

void BM_SplitStringCopies(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Parser::splitString(MOVIE_LINE));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * MOVIE_LINE.size()));
}
BENCHMARK(BM_SplitStringCopies);

// A movie line as its loader reads it: the line, then every contract, cast entry and box-office week.
void BM_ReadMovieLine(benchmark::State& state) {
    std::vector<Parser::Val> line, element, contract;
    for (auto _ : state) {
        if (!Parser::readLine(MOVIE_LINE, MOVIE_PATTERN, line)) state.SkipWithError("no match");
        // A cast entry is a contract and a number, so it takes two reads. The contract goes into a
        // vector of its own because its source text still lives in element[0].
        for (const std::string& cast : line[12].words) {
            Parser::readLine(cast, "%s,%i", element);
            Parser::readLine(element[0].s, "[%s,%f,%f,%i,%ls]", contract);
        }
        for (const std::string& week : line[14].words) Parser::readLine(week, "%f", element);
        benchmark::DoNotOptimize(element.data());
    }
    // The nested reads pass over parts of the line again, but its bytes count once per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * MOVIE_LINE.size()));
}
BENCHMARK(BM_ReadMovieLine);

void BM_ReadPersonLine(benchmark::State& state) {
    std::vector<Parser::Val> values;
    for (auto _ : state) {
        if (!Parser::readLine(PERSON_LINE, PERSON_PATTERN, values)) state.SkipWithError("no match");
        benchmark::DoNotOptimize(values.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * PERSON_LINE.size()));
}
BENCHMARK(BM_ReadPersonLine);

void BM_FormatFloat(benchmark::State& state) {
    double value = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Parser::formatFloat(value));
        // A changing value keeps the call from being computed once and reused.
        value += 0.001;
    }
}
BENCHMARK(BM_FormatFloat);

// Reading a save body of 100,000 movie lines (about 40 MB) from disk, plain and gzip-compressed.
void BM_LoadSaveFile(benchmark::State& state) {
    const bool compression = state.range(0) != 0;
    const auto dir = std::filesystem::temp_directory_path() / ("backlot-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const FileManager files(dir.string());
    const std::vector<std::string> lines(100000, MOVIE_LINE);
    if (!files.saveFile("save.vrel", lines, compression)) state.SkipWithError("cannot write");
    for (auto _ : state) benchmark::DoNotOptimize(files.loadFile("save.vrel", compression));
    // Counts the uncompressed text plus one line break per line for both arguments, so the plain
    // and gzip rates compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * lines.size() * (MOVIE_LINE.size() + 1)));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadSaveFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
