#pragma once

#include <string>
#include <string_view>

namespace backlot {

class RecordReader;
class SaveWriter;

// One week's gross of a movie in theaters, in millions.
class BoxOffice {
public:
    BoxOffice() = default;
    explicit BoxOffice(double value) { create(value); }
    void create(double value) {
        amount = value;
        initiated = true;
    }

    // Saved form: a group of one, [12.500].
    std::string output() const;
    // Appends the saved form to `out`.
    void output(SaveWriter& out) const;
    bool load(std::string_view line);
    // The same from the fields of a group being read.
    bool read(RecordReader& fields);

    double amount = 0;
    bool initiated = false;

    bool operator==(const BoxOffice&) const = default;
};

}  // namespace backlot
