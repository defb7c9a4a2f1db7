/*
 * Holds the on/off state of two pager buttons, signals only real changes, and runs a callback only
 * while its button is on.
 */
#include "ui/Pagination.h"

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

void Pagination::previous() {
    if (previousOn && onPrevious) onPrevious();
}

void Pagination::next() {
    if (nextOn && onNext) onNext();
}

}  // namespace backlot
