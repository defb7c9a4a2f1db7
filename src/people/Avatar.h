#pragma once

#include <string>
#include <string_view>

namespace backlot {

class SaveWriter;
class GameManager;
class RecordReader;

// The compact description of a portrait: indices into the portrait catalogue of the avatar manager.
class Avatar {
public:
    // Either gender with even odds.
    static Avatar random(GameManager& gameManager);
    // gender 0 male, 1 female.
    static Avatar random(GameManager& gameManager, int gender);

    // Saved form: a group of the eleven indices, race first.
    std::string output() const;
    // Appends the saved form to `out`.
    void output(SaveWriter& out) const;
    bool load(std::string_view line);
    // The same from the fields of a group being read.
    bool read(RecordReader& fields);

    int race = 0;
    int skinTone = 0;
    int gender = 0;
    // -1: bald.
    int hair = 0;
    int hairColor = 0;
    // -1: clean-shaven.
    int facialHair = 0;
    int clothes = 0;
    // -1: white.
    int clothesColor = 0;
    // -1: black.
    int suitColor = 0;
    // -1: none.
    int jewelry = 0;
    int jewelryColor = 0;

    bool operator==(const Avatar&) const = default;
};

}  // namespace backlot
