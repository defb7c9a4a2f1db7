#pragma once

namespace backlot {

// One week's gross of a movie in theaters, in millions.
class BoxOffice {
public:
    BoxOffice() = default;
    explicit BoxOffice(double value) { create(value); }
    void create(double value) {
        amount = value;
        initiated = true;
    }

    double amount = 0;
    bool initiated = false;

    bool operator==(const BoxOffice&) const = default;
};

}  // namespace backlot
