/*
 * Keeps the state of the two pager buttons and works out which page a list can show. A click
 * reaches the installed handler only while its button is on, and a toggle signals a change only
 * when the state really differs.
 */
#include "ui/cards/Pagination.h"

#include <algorithm>

namespace backlot {

void Pagination::togglePrevious(bool on) {
    if (on == previousOn) return;
    previousOn = on;
    emit changed();
}

void Pagination::toggleNext(bool on) {
    if (on == nextOn) return;
    nextOn = on;
    emit changed();
}

// Needs perPage above 0. With 11 rows and 5 per page the last page is (11 + 4) / 5 - 1 = 2, so a
// stored 7 becomes 2 and a stored -1 becomes 0.
int Pagination::clampPage(double stored, std::size_t count, int perPage) {
    const int rows = static_cast<int>(count);
    const int last = rows == 0 ? 0 : (rows + perPage - 1) / perPage - 1;
    return std::clamp(static_cast<int>(stored), 0, last);
}

// Next stays on only if a row exists beyond this page: page 1 of 10 rows at 5 per page gives 5 + 5
// < 10, which is false, so it goes off.
void Pagination::showPage(int page, std::size_t count, int perPage) {
    togglePrevious(page > 0);
    toggleNext(static_cast<std::size_t>(page) * static_cast<std::size_t>(perPage) + static_cast<std::size_t>(perPage) <
               count);
}

void Pagination::previous() {
    if (previousOn && onPrevious) onPrevious();
}

void Pagination::next() {
    if (nextOn && onNext) onNext();
}

}  // namespace backlot
