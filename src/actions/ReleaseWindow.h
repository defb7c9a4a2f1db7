#pragma once

namespace backlot {

class Movie;

// The release window of a film waiting in marketing: how many weeks it waits before it opens. The
// number typed into the window and a week picked in the release planner set it by the same rule.
struct ReleaseWindow {
    // The film is waiting for its release, so its window can be set.
    static bool waiting(const Movie& movie);
    // 1 opens the film with the next simulated week, 0 holds it indefinitely; a negative number holds
    // it too.
    static void set(Movie& movie, int weeks);
};

}  // namespace backlot
