#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace backlot {

class SaveWriter;
class Movie;
class RecordReader;

// One person's deal on one movie: a salary paid at signing, a share of the box office in percent, and
// the critics' score for the job once it is done.
class Contract {
public:
    Contract() = default;
    Contract(std::string id, double salary, double share)
        : personID(std::move(id)), amount(salary), points(share) {}

    void setPersonID(std::string id) { personID = std::move(id); }
    void setAmount(double value) { amount = value; }
    void setPoints(double value) { points = value; }
    void setReview(int value) { review = value; }
    void addWeeklyReview(int value) { weeklyReview.push_back(value); }
    void clearWeeklyReview() { weeklyReview.clear(); }
    // The job is done: the mean weekly score, adjusted by the movie's rating, becomes the review.
    void calculateFinalReview(const Movie& movie);

    // Saved form: [personID,amount,points,review,{weekly reviews}].
    std::string output() const;
    // Appends the saved form to `out`.
    void output(SaveWriter& out) const;
    // Replaces every field, weekly reviews included; false on a malformed group.
    bool load(std::string_view line);
    // The same from the fields of a group being read.
    bool read(RecordReader& fields);

    std::string personID;
    // Millions, paid once when the contract is signed.
    double amount = 0;
    // Percent of every week's gross.
    double points = 0;
    // 0 to 100; -1 until the job has been scored.
    int review = -1;
    // Scores collected week by week while the job runs; emptied when the final score is set.
    std::vector<int> weeklyReview;

    bool operator==(const Contract&) const = default;
};

}  // namespace backlot
