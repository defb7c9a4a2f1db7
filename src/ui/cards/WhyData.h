#pragma once

#include <QVariantMap>
#include <string>

namespace backlot {

class GameManager;
class Movie;

// The "Why" section of a released movie, for the views: "verdict"; "causes", what the average film
// grossed over the same weeks (baseline: true) and then the causes summed over its weeks, largest first,
// each {label, amount (signed money text), share (-1 to 1 of the largest), baseline}; and "lines", the
// profit and loss as {caption, value}. "shown" is false before the release.
struct WhyData {
    static QVariantMap of(GameManager& gameManager, const Movie& movie);
    // "+$12.30 M" / "-$4.000 M".
    static QString signedMoney(double amount);
    // A verdict as the views show it, wrapped only between words.
    static QString verdictText(const std::string& text);
};

}  // namespace backlot
