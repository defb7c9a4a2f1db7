#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "people/Person.h"

namespace backlot {

class GameManager;
class SaveWriter;

// Owns every writer, director and actor of the game, keeps the talent pools topped up, ages everyone
// once a year and retires the old. All collections keep insertion order, which searches and the yearly
// turn walk in.
class PersonManager {
public:
    using PersonMap = tsl::ordered_map<std::string, std::unique_ptr<Person>>;
    using IDSet = tsl::ordered_set<std::string>;

    static constexpr int RETIRE_AGE = 80;
    static constexpr int ACTOR_POOL_SIZE = 1750;
    static constexpr int DIRECTOR_POOL_SIZE = 350;
    static constexpr int WRITER_POOL_SIZE = 350;

    explicit PersonManager(GameManager& gameManager) : gm(gameManager) {}
    PersonManager(const PersonManager&) = delete;
    PersonManager& operator=(const PersonManager&) = delete;

    void initialize();
    void clearPeople();

    // Generates a person with random portrait, name, skills and preference, then registers and
    // activates them. Returns the registered person.
    Person* createRandom(Person::Type type, int age);
    // Registers a person, drawing a fresh identifier when theirs is empty. False (and nothing changes)
    // when the identifier is already registered or the profession is unknown.
    bool addPerson(std::unique_ptr<Person> person);
    void addActivePerson(const Person& person);
    void removeActivePerson(const Person& person);

    // Top the pools up to their sizes: new-game form with random ages ...
    void createActorPool();
    void createDirectorPool();
    void createWriterPool();
    // ... and the yearly form, where every newcomer gets `age` unless randomAge is set.
    void createActorPool(int age, bool randomAge);
    void createDirectorPool(int age, bool randomAge);
    void createWriterPool(int age, bool randomAge);

    // Active people only; the retired keep their age.
    void agePeople();
    void retirePeople();

    Person* getActor(const std::string& personID) const;
    Person* getDirector(const std::string& personID) const;
    Person* getWriter(const std::string& personID) const;
    // Actors first, then directors, then writers.
    Person* getPerson(const std::string& personID) const;
    // Every registered person, active or retired, in registration order (the order of `people`).
    const std::vector<Person*>& inRegistrationOrder() const { return registered; }
    // Those of them who may still work, in the same order: everyone registered unretired, until the next
    // retirePeople after they retire. Walks over the working read this instead of the whole history, and
    // still test `retired`, as someone retired by other means stays listed until then.
    const std::vector<Person*>& working() const { return workingPeople; }
    // The same for one profession.
    const std::vector<Person*>& working(Person::Type type) const;

    // One saved line per person: all actors, then all directors, then all writers.
    std::vector<std::string> output() const;
    // The same lines, each with its line feed, appended to `out`.
    void output(SaveWriter& out) const;
    // One person per line, registered in order (those not retired also become active); stops with
    // false at the first line that fails to read or whose id is taken (people added before stay).
    bool loadPeople(const std::vector<std::string_view>& lines);
    // The same for people already read from their lines (RecordLoader); a missing one is a line that
    // failed to read, and so is a portrait the avatar catalogue could not have drawn.
    bool addLoaded(std::vector<std::unique_ptr<Person>> loaded);
    // Clears the registry and loads the default people of a new game.
    bool loadDefault();

    // Every registered identifier, active or retired, in registration order.
    IDSet people;
    PersonMap actors, directors, writers;
    IDSet activeActors, activeDirectors, activeWriters;

private:
    // Derived, not saved: `people` resolved to their records, so that walks over everyone need no
    // look-up by identifier. Kept by addPerson and clearPeople, the only places `people` changes.
    std::vector<Person*> registered;
    // Derived, not saved, kept by addPerson, retirePeople and clearPeople: `working()` and the same by
    // profession (index = type).
    std::vector<Person*> workingPeople;
    std::array<std::vector<Person*>, Person::TYPE_COUNT> workingByType;

    void createPool(Person::Type type, int poolSize, int age, bool randomAge, int minRandomAge);
    PersonMap* mapFor(Person::Type type);
    IDSet* activeSetFor(Person::Type type);

    GameManager& gm;
};

}  // namespace backlot
