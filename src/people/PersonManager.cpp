/*
 * Keeps one registry of people in several parallel views: the three maps own the records, `people`
 * and the active sets hold identifiers, and the registered and working lists hold raw pointers to
 * the records. Newcomers, whether generated by createPool through createRandom or read in by
 * addLoaded, pass through addPerson, which fills the maps and pointer lists; the active set needs
 * a separate addActivePerson. agePeople and retirePeople walk the active sets and top-ups count
 * them, so retirePeople has to run before a top-up can fill the places of the old.
 */
#include "people/PersonManager.h"

#include <array>
#include <vector>

#include "core/GameManager.h"
#include "core/Rand.h"
#include "persistence/FileManager.h"
#include "persistence/RecordLoader.h"
#include "persistence/SaveWriter.h"

namespace backlot {

void PersonManager::initialize() { clearPeople(); }

// Destroys every record, so all Person pointers handed out earlier dangle afterwards. The views
// must be emptied together, as the lists point at records the maps own.
void PersonManager::clearPeople() {
    people.clear();
    registered.clear();
    workingPeople.clear();
    for (std::vector<Person*>& list : workingByType) list.clear();
    actors.clear();
    directors.clear();
    writers.clear();
    activeActors.clear();
    activeDirectors.clear();
    activeWriters.clear();
}

// Null for a value outside the three professions. addPerson relies on that to refuse a person,
// while createPool, agePeople and retirePeople dereference the result unchecked and so must pass a
// known type.
PersonManager::PersonMap* PersonManager::mapFor(Person::Type type) {
    switch (type) {
        case Person::Type::Actor: return &actors;
        case Person::Type::Director: return &directors;
        case Person::Type::Writer: return &writers;
    }
    return nullptr;
}

PersonManager::IDSet* PersonManager::activeSetFor(Person::Type type) {
    switch (type) {
        case Person::Type::Actor: return &activeActors;
        case Person::Type::Director: return &activeDirectors;
        case Person::Type::Writer: return &activeWriters;
    }
    return nullptr;
}

Person* PersonManager::createRandom(Person::Type type, int age) {
    // The portrait decides the gender, so it is drawn before the name.
    const Avatar avatar = gm.avatarManager.createRandom(gm);
    const NameManager& names = gm.nameManager;
    std::string first = avatar.gender == 1 ? names.getFemaleName() : names.getMaleName();
    auto person = std::make_unique<Person>();
    person->create(gm, type, avatar.gender, std::move(first), names.getLastName(), age, avatar);
    person->randomizeAttributes();
    person->randomizeRatingPreference();
    // Taken before ownership moves into the map; moving a unique_ptr leaves the person at the same
    // address. If addPerson refuses, the person is destroyed and this pointer must not be used.
    Person* registered = person.get();
    if (!addPerson(std::move(person))) return nullptr;
    addActivePerson(*registered);
    return registered;
}

bool PersonManager::addPerson(std::unique_ptr<Person> person) {
    if (!person) return false;
    PersonMap* map = mapFor(person->type);
    // A person of no known profession could be found by no look-up; refuse it rather than keep an
    // identifier that leads nowhere.
    if (!map) return false;
    if (person->personID.empty()) {
        std::string id;
        do id = Rand::getID(6);
        while (id.empty() || people.contains(id));
        person->setID(std::move(id));
    }
    // The insertion doubles as the duplicate test and precedes every other registry change, so a
    // refusal leaves nothing to undo. Only a person who brought an identifier can fail here, since
    // a drawn one was already checked.
    if (!people.insert(person->personID).second) return false;
    registered.push_back(person.get());
    if (person->retired == 0) {
        workingPeople.push_back(person.get());
        workingByType[static_cast<std::size_t>(person->type)].push_back(person.get());
    }
    std::string id = person->personID;
    // Has to come last: once moved from, `person` is null, and the steps above still read through
    // it.
    map->emplace(std::move(id), std::move(person));
    return true;
}

void PersonManager::addActivePerson(const Person& person) {
    if (IDSet* set = activeSetFor(person.type)) set->insert(person.personID);
}

// Erasing keeps the order of the remaining identifiers, at a cost linear in the set's size. The
// `retired` flag and the working lists are left alone.
void PersonManager::removeActivePerson(const Person& person) {
    if (IDSet* set = activeSetFor(person.type)) set->erase(person.personID);
}

// The age given here has no effect: with randomAge set, createPool draws each age from its own
// minimum instead.
void PersonManager::createActorPool() { createActorPool(20, true); }
void PersonManager::createDirectorPool() { createDirectorPool(28, true); }
void PersonManager::createWriterPool() { createWriterPool(20, true); }

void PersonManager::createActorPool(int age, bool randomAge) {
    createPool(Person::Type::Actor, ACTOR_POOL_SIZE, age, randomAge, 20);
}
void PersonManager::createDirectorPool(int age, bool randomAge) {
    createPool(Person::Type::Director, DIRECTOR_POOL_SIZE, age, randomAge, 28);
}
void PersonManager::createWriterPool(int age, bool randomAge) {
    createPool(Person::Type::Writer, WRITER_POOL_SIZE, age, randomAge, 20);
}

void PersonManager::createPool(Person::Type type, int poolSize, int age, bool randomAge, int minRandomAge) {
    // Signed arithmetic lets an overfull pool give a negative count instead of wrapping round: 350
    // places with 338 active people ask for 12 newcomers, with 353 active the result is -3 and
    // nothing is created.
    const auto n = poolSize - static_cast<long>(activeSetFor(type)->size());
    if (n <= 0) return;
    people.reserve(people.size() + static_cast<std::size_t>(n));
    registered.reserve(registered.size() + static_cast<std::size_t>(n));
    mapFor(type)->reserve(mapFor(type)->size() + static_cast<std::size_t>(n));
    for (long i = 0; i < n; ++i) createRandom(type, randomAge ? Rand::rand(minRandomAge, 75) : age);
}

void PersonManager::agePeople() {
    for (auto type : {Person::Type::Actor, Person::Type::Director, Person::Type::Writer}) {
        PersonMap& map = *mapFor(type);
        for (const std::string& id : *activeSetFor(type))
            if (auto it = map.find(id); it != map.end()) it->second->yearlyAge();
    }
}

void PersonManager::retirePeople() {
    // The leavers of each profession, in the order of its active set.
    std::array<std::vector<Person*>, Person::TYPE_COUNT> leaving;
    bool anyone = false;
    for (auto type : {Person::Type::Actor, Person::Type::Director, Person::Type::Writer}) {
        const PersonMap& map = *mapFor(type);
        // This pass only collects, because erasing from the set would disturb the walk over it.
        for (const std::string& id : *activeSetFor(type))
            if (auto it = map.find(id); it != map.end() && it->second->age >= RETIRE_AGE) {
                leaving[static_cast<std::size_t>(type)].push_back(it->second.get());
                anyone = true;
            }
    }
    if (!anyone) return;
    // Every list keeps its order and drops its leavers in one pass, rather than one pass per leaver.
    for (auto type : {Person::Type::Actor, Person::Type::Director, Person::Type::Writer}) {
        const std::vector<Person*>& leavers = leaving[static_cast<std::size_t>(type)];
        if (leavers.empty()) continue;
        IDSet& active = *activeSetFor(type);
        IDSet staying;
        staying.reserve(active.size() - leavers.size());
        // The leavers were gathered in the set's order, so comparing each identifier with the next
        // leaver alone is enough. With a, b, c, d active and b, d leaving, a stays, b matches and
        // moves `next` on to d, c stays and d matches, which leaves a, c.
        auto next = leavers.begin();
        for (const std::string& id : active) {
            if (next != leavers.end() && (*next)->personID == id) {
                (*next++)->retire();
                continue;
            }
            staying.insert(id);
        }
        active = std::move(staying);
    }
    const auto retired = [](const Person* person) { return person->retired != 0; };
    // Tests the flag that the loop above sets, so it must follow it.
    std::erase_if(workingPeople, retired);
    for (std::vector<Person*>& list : workingByType) std::erase_if(list, retired);
}

const std::vector<Person*>& PersonManager::working(Person::Type type) const {
    // Static, so that the reference returned for an unknown profession stays valid after the call.
    static const std::vector<Person*> none;
    const auto index = static_cast<std::size_t>(type);
    return index < workingByType.size() ? workingByType[index] : none;
}

namespace {

Person* find(const PersonManager::PersonMap& map, const std::string& personID) {
    auto it = map.find(personID);
    return it == map.end() ? nullptr : it->second.get();
}

}  // namespace

Person* PersonManager::getActor(const std::string& personID) const { return find(actors, personID); }
Person* PersonManager::getDirector(const std::string& personID) const { return find(directors, personID); }
Person* PersonManager::getWriter(const std::string& personID) const { return find(writers, personID); }

// addPerson keeps identifiers unique across all professions, so at most one of the three look-ups
// succeeds.
Person* PersonManager::getPerson(const std::string& personID) const {
    if (Person* p = getActor(personID)) return p;
    if (Person* p = getDirector(personID)) return p;
    return getWriter(personID);
}

std::vector<std::string> PersonManager::output() const { return SaveWriter::splitLines(SaveWriter::textOf(*this)); }

void PersonManager::output(SaveWriter& out) const {
    // People loaded back from these lines are registered in this order, so registration order then
    // runs by profession.
    for (const PersonMap* map : {&actors, &directors, &writers}) out.records(*map);
}

bool PersonManager::loadPeople(const std::vector<std::string_view>& lines) {
    return addLoaded(RecordLoader::read<Person>(lines));
}

bool PersonManager::addLoaded(std::vector<std::unique_ptr<Person>> loaded) {
    people.reserve(people.size() + loaded.size());
    for (auto& person : loaded) {
        // A portrait is checked here, where the catalogue is at hand, as if its line had not read.
        if (!person || !gm.avatarManager.holds(person->avatar)) return false;
        Person* added = person.get();
        if (!addPerson(std::move(person))) return false;
        // addPerson has already put the unretired into the working lists, but ageing, retirement
        // and pool counts go by the active set.
        if (added->retired == 0) addActivePerson(*added);
    }
    return true;
}

bool PersonManager::loadDefault() {
    // Clearing first keeps people already registered from occupying an identifier that a default
    // person needs, which would end the load with false.
    clearPeople();
    return loadPeople(FileManager::filterLineViews(gm.defaultManager.defaultPeopleB));
}

}  // namespace backlot
