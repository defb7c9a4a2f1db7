// `backlot-sim movies --json` read as a program would: over a small seeded game, every movie's figures
// agree with its weeks and its verdict with the causes it names.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../ScratchDir.h"

namespace backlot::test {
namespace {

int sim(const std::string& arguments, const std::filesystem::path& output) {
    const std::string command = "\"" BACKLOT_SIM "\" " + arguments + " > \"" + output.string() + "\"";
    return std::system(command.c_str());
}

TEST(SimMoviesJsonTest, EveryMovieSumsUpAndItsVerdictNamesItsCausesInOrder) {
    const std::filesystem::path dir = scratchDir("backlot-sim-movies");
    const std::string data = "--data-dir \"" + dir.string() + "\"";
    ASSERT_EQ(sim("new " + data + " --save P --studio Analyst --seed 5", dir / "new.txt"), 0);
    ASSERT_EQ(sim("run " + data + " --save P --weeks 150 --autoplay --seed 3", dir / "run.txt"), 0);
    ASSERT_EQ(sim("movies " + data + " --save P_AutoSave --json", dir / "movies.json"), 0);
    std::ifstream in(dir / "movies.json");
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(json.is_discarded());
    const nlohmann::json& movies = json.at("movies");
    ASSERT_GT(movies.size(), 50u);

    std::size_t losses = 0, profits = 0, partly = 0, estimated = 0;
    for (const nlohmann::json& movie : movies) {
        if (!movie.at("shareExact").get<bool>()) ++estimated;
        const std::string name = movie.at("name");
        SCOPED_TRACE(name);
        // The weeks: each gross is its baseline and causes; the movie's baseline is theirs summed.
        std::map<std::string, double> sums;
        double baseline = 0, explained = 0;
        for (const nlohmann::json& week : movie.at("weeks")) {
            double total = week.at("baseline");
            for (const auto& [cause, amount] : week.at("causes").items()) {
                total += amount.get<double>();
                sums[cause] += amount.get<double>();
            }
            EXPECT_NEAR(total, week.at("gross").get<double>(), 1e-6) << "week " << week.at("week");
            baseline += week.at("baseline").get<double>();
            explained += week.at("gross").get<double>();
        }
        EXPECT_NEAR(movie.at("baseline").get<double>(), baseline, 1e-6);
        const double share = movie.at("explainedShare");
        EXPECT_GE(share, 0);
        EXPECT_LE(share, 1);
        const double boxOffice = movie.at("boxOffice");
        if (boxOffice > 0) {
            EXPECT_NEAR(share, std::min(1.0, explained / boxOffice), 1e-3);
        }
        const std::string verdict = movie.at("verdict");
        if (share < 1) {
            ++partly;
            EXPECT_TRUE(verdict.find("Explained for its last") != std::string::npos ||
                        verdict.find("Released before this save kept") != std::string::npos)
                << verdict;
        }
        EXPECT_NEAR(movie.at("net").get<double>(), movie.at("studioShare").get<double>() - movie.at("cost").get<double>(),
                    0.0016);

        // What the verdict names: a cause's amount is its weeks' sum; a loss opens with a hurt and a
        // profit with a help; the hurts and the helps each come largest first.
        const nlohmann::json& named = movie.at("verdictCauses");
        const double net = movie.at("net");
        if (named.empty()) continue;
        const double first = named.front().at("amount");
        if (net < 0) {
            ++losses;
            EXPECT_LT(first, 0) << verdict;
        } else if (net > 0) {
            ++profits;
            EXPECT_GT(first, 0) << verdict;
        }
        double lastHurt = INFINITY, lastHelp = INFINITY;
        for (const nlohmann::json& n : named) {
            const std::string cause = n.at("cause");
            const double amount = n.at("amount");
            if (cause == "cost") {
                EXPECT_NEAR(amount, -movie.at("cost").get<double>(), 1e-6);
                continue;
            }
            if (cause == "points") continue;
            ASSERT_TRUE(sums.count(cause)) << cause;
            EXPECT_NEAR(amount, sums[cause], 1e-6) << cause;
            double& last = amount < 0 ? lastHurt : lastHelp;
            EXPECT_LE(std::fabs(amount), last + 1e-9) << cause << " in " << verdict;
            last = std::fabs(amount);
        }
    }
    EXPECT_GT(losses, 0u);
    EXPECT_GT(profits, 0u);
    EXPECT_GT(partly, 0u);  // the films in theaters when the game began

    // The table says the same: each estimated share is starred, and a footnote says what the star means.
    ASSERT_EQ(sim("movies " + data + " --save P_AutoSave", dir / "movies.txt"), 0);
    std::ifstream table(dir / "movies.txt");
    std::string line, footnote;
    std::size_t rows = 0, starred = 0;
    std::getline(table, line);  // the header
    while (std::getline(table, line)) {
        if (line.starts_with("* ")) {
            footnote = line;
            continue;
        }
        ++rows;
        // The share is the fifth column, ending 71 characters in (30, 8, 9, 10 and 10 wide, one apart).
        if (line.size() > 70 && line[70] == '*') ++starred;
    }
    EXPECT_EQ(rows, movies.size());
    EXPECT_GT(estimated, 0u);
    EXPECT_EQ(starred, estimated);
    EXPECT_FALSE(footnote.empty());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace backlot::test
