/*
 * Counts a burst down in frame time and switches emission off when it runs out. Calling play()
 * during a burst restarts the countdown without a second signal.
 */
#include "ui/art/Confetti.h"

namespace backlot {

void Confetti::play() {
    setEmitting(true);
    remaining = DURATION;
}

void Confetti::stop() {
    setEmitting(false);
    remaining = 0;
}

void Confetti::update(double dt) {
    if (remaining <= 0) return;
    remaining -= dt;
    if (remaining <= 0) setEmitting(false);
}

void Confetti::setEmitting(bool value) {
    if (value == on) return;
    on = value;
    emit emittingChanged();
}

}  // namespace backlot
