/*
 * Checks the registry of people that a GameManager owns: who may enter it, who counts as active,
 * and how ageing, retirement and refilling move people through it. Each test gets a new manager
 * with seeded random draws. addPerson registers somebody without activating them, while
 * createRandom and the pool methods do both. A year turn is agePeople, then retirePeople, then the
 * pool calls, and the last two tests compare the manager's own lists with lists rebuilt the slow
 * way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "core/Preferences.h"
#include "core/Rand.h"

using namespace backlot;

namespace {

class PersonManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Rand::seed(2024);
        gm.nameManager.initialize();
        gm.personManager.initialize();
    }

    std::unique_ptr<Person> person(Person::Type type, const std::string& id, int age = 40) {
        auto p = std::make_unique<Person>();
        p->type = type;
        p->setID(id);
        p->age = age;
        return p;
    }

    MemoryPreferences prefs;
    // Declared after prefs because it is built from it: members are constructed in this order and
    // destroyed in reverse, so prefs outlives the manager. pm below is just a reference into gm.
    GameManager gm{prefs};
    PersonManager& pm = gm.personManager;
};

}  // namespace

TEST_F(PersonManagerTest, RandomPersonIsRegisteredActiveAndNamedByTheirGender) {
    const NameManager& names = gm.nameManager;
    for (int i = 0; i < 200; ++i) {
        Person* p = pm.createRandom(Person::Type::Director, 33);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->personID.size(), 6u);
        EXPECT_EQ(pm.getDirector(p->personID), p);
        EXPECT_TRUE(pm.activeDirectors.contains(p->personID));
        EXPECT_EQ(p->age, 33);
        EXPECT_EQ(p->gender, p->avatar.gender);
        const auto& firstNames = p->gender == 1 ? names.femaleNames : names.maleNames;
        EXPECT_NE(std::find(firstNames.begin(), firstNames.end(), p->firstName), firstNames.end()) << p->getName();
        EXPECT_GE(p->getOverall(), 25);
    }
    EXPECT_EQ(pm.people.size(), 200u);
}

TEST_F(PersonManagerTest, AddPersonRefusesTakenIdentifiersAndUnknownProfessions) {
    ASSERT_TRUE(pm.addPerson(person(Person::Type::Writer, "Wr56Xy")));
    // Identifiers are shared between professions: a writer's blocks the same one for an actor. The
    // cast value 3 on the next line lies past the professions, so even a free identifier does not
    // help it.
    EXPECT_FALSE(pm.addPerson(person(Person::Type::Actor, "Wr56Xy")));
    EXPECT_FALSE(pm.addPerson(person(static_cast<Person::Type>(3), "Zz99Zz")));
    EXPECT_EQ(pm.people.size(), 1u);
    EXPECT_TRUE(pm.actors.empty());
    EXPECT_EQ(pm.getPerson("Wr56Xy"), pm.getWriter("Wr56Xy"));
    EXPECT_EQ(pm.getActor("Wr56Xy"), nullptr);
    EXPECT_EQ(pm.getPerson("Zz99Zz"), nullptr);
    EXPECT_EQ(pm.getPerson(""), nullptr);
    // Added but not activated.
    EXPECT_TRUE(pm.activeWriters.empty());

    auto unnamed = person(Person::Type::Actor, "");
    // Taken before the move, which leaves unnamed null. The lookup at the end returns this same
    // address, so registration keeps the object itself and not a copy.
    Person* raw = unnamed.get();
    ASSERT_TRUE(pm.addPerson(std::move(unnamed)));
    EXPECT_EQ(raw->personID.size(), 6u);
    EXPECT_EQ(pm.getActor(raw->personID), raw);
}

TEST_F(PersonManagerTest, NewGamePoolsFillToSizeAndAFullPoolGetsNobody) {
    // This active actor takes one of the 1750 places, so createActorPool adds 1749 and the total
    // is 1750 + 350 + 350 = 2450, not 2451.
    pm.addPerson(person(Person::Type::Actor, "Old001", 50));
    pm.addActivePerson(*pm.getActor("Old001"));
    pm.createActorPool();
    pm.createDirectorPool();
    pm.createWriterPool();
    EXPECT_EQ(pm.activeActors.size(), 1750u);
    EXPECT_EQ(pm.activeDirectors.size(), 350u);
    EXPECT_EQ(pm.activeWriters.size(), 350u);
    EXPECT_EQ(pm.people.size(), 2450u);
    int minDirectorAge = 100, maxAge = 0, minAge = 100;
    for (const auto& [id, p] : pm.directors) minDirectorAge = std::min(minDirectorAge, p->age);
    for (const auto& [id, p] : pm.actors) {
        minAge = std::min(minAge, p->age);
        maxAge = std::max(maxAge, p->age);
    }
    EXPECT_EQ(minDirectorAge, 28);
    EXPECT_EQ(minAge, 20);
    EXPECT_EQ(maxAge, 74);

    pm.createActorPool(20, false);
    EXPECT_EQ(pm.actors.size(), 1750u);
}

TEST_F(PersonManagerTest, TheOldRetireAtEightyAndStopAgeing) {
    // The first turn makes these 80, 79 and 86: the actor and the writer retire and the director
    // stays. The second turn brings the director to 80, while the actor, already retired, keeps
    // the age of 80.
    pm.addPerson(person(Person::Type::Actor, "Age079", 79));
    pm.addPerson(person(Person::Type::Director, "Age078", 78));
    pm.addPerson(person(Person::Type::Writer, "Age085", 85));
    for (const char* id : {"Age079", "Age078", "Age085"}) pm.addActivePerson(*pm.getPerson(id));

    pm.agePeople();
    pm.retirePeople();
    EXPECT_EQ(pm.getPerson("Age079")->retired, 1);
    EXPECT_EQ(pm.getPerson("Age085")->retired, 1);
    EXPECT_EQ(pm.getPerson("Age078")->retired, 0);
    EXPECT_FALSE(pm.activeActors.contains("Age079"));
    EXPECT_FALSE(pm.activeWriters.contains("Age085"));
    EXPECT_TRUE(pm.activeDirectors.contains("Age078"));

    pm.agePeople();
    pm.retirePeople();
    EXPECT_EQ(pm.getPerson("Age079")->age, 80);
    EXPECT_EQ(pm.getPerson("Age078")->age, 80);
    EXPECT_EQ(pm.getPerson("Age078")->retired, 1);
    // The retired stay registered and can still be found.
    EXPECT_EQ(pm.people.size(), 3u);
    EXPECT_NE(pm.getActor("Age079"), nullptr);
}

TEST_F(PersonManagerTest, YearlyTurnKeepsThePoolsFullWithYoungNewcomers) {
    pm.createActorPool();
    pm.createDirectorPool();
    pm.createWriterPool();
    // Newcomers are at most 74, so the first of them retire in the sixth turn.
    std::size_t totalRetired = 0;
    for (int year = 0; year < 8; ++year) {
        const std::size_t before = pm.people.size();
        pm.agePeople();
        pm.retirePeople();
        // The pools were full before the turn, so what they now lack of 2450 is the number who
        // retired: 2447 still active means 3. It has to be counted before the refill hides it.
        const std::size_t retired =
            2450 - (pm.activeActors.size() + pm.activeDirectors.size() + pm.activeWriters.size());
        pm.createDirectorPool(28, false);
        pm.createWriterPool(20, false);
        pm.createActorPool(20, false);
        EXPECT_EQ(pm.activeActors.size(), 1750u);
        EXPECT_EQ(pm.activeDirectors.size(), 350u);
        EXPECT_EQ(pm.activeWriters.size(), 350u);
        // Exactly the retired are replaced, by the youngest of each profession.
        EXPECT_EQ(pm.people.size() - before, retired);
        totalRetired += retired;
        // year starts at 0, so 5 is the sixth turn, when somebody who began at 74 reaches 80.
        if (year >= 5) {
            EXPECT_GT(retired, 0u);
            // The last entry is the latest registered. Newcomers join after the turn's ageing, so
            // they still have their entry age, 20 or 28, provided the profession lost somebody
            // this year.
            EXPECT_EQ(pm.actors.back().second->age, 20);
            EXPECT_EQ(pm.directors.back().second->age, 28);
            EXPECT_EQ(pm.writers.back().second->age, 20);
        }
    }
    EXPECT_GT(totalRetired, 100u);
    for (const auto& [id, p] : pm.actors) {
        EXPECT_EQ(p->retired == 1, !pm.activeActors.contains(id));
        if (p->retired == 0) {
            EXPECT_LT(p->age, 80);
        }
    }
}

TEST_F(PersonManagerTest, ClearEmptiesEverything) {
    pm.createRandom(Person::Type::Actor, 30);
    pm.createRandom(Person::Type::Writer, 30);
    pm.clearPeople();
    EXPECT_TRUE(pm.people.empty());
    EXPECT_TRUE(pm.actors.empty());
    EXPECT_TRUE(pm.writers.empty());
    EXPECT_TRUE(pm.activeActors.empty());
    EXPECT_TRUE(pm.activeWriters.empty());
}

// The list walks use holds exactly the registered people, in registration order, through refused
// registrations, a clear and a reload.
TEST_F(PersonManagerTest, RegistrationOrderListFollowsEveryRegistration) {
    // Rebuilds the expected list by looking up the identifiers one by one. It runs anew at each
    // call, because the reload creates new people and older pointers no longer count.
    const auto resolved = [this] {
        std::vector<Person*> people;
        for (const std::string& id : pm.people) people.push_back(pm.getPerson(id));
        return people;
    };
    ASSERT_TRUE(pm.addPerson(person(Person::Type::Writer, "Wr56Xy")));
    pm.createRandom(Person::Type::Actor, 30);
    // The two refusals fall between accepted people, so a list extended before the checks would
    // have a wrong entry in the middle and more than 4 in all.
    EXPECT_FALSE(pm.addPerson(person(Person::Type::Actor, "Wr56Xy")));
    EXPECT_FALSE(pm.addPerson(person(static_cast<Person::Type>(3), "Zz99Zz")));
    ASSERT_TRUE(pm.addPerson(person(Person::Type::Director, "Di12Ab")));
    pm.createRandom(Person::Type::Writer, 30);
    EXPECT_EQ(pm.inRegistrationOrder(), resolved());
    EXPECT_EQ(pm.inRegistrationOrder().size(), 4u);

    // Written out before the clear. The string_views passed to loadPeople point into lines, which
    // must therefore live until the load returns.
    const std::vector<std::string> lines = pm.output();
    pm.clearPeople();
    EXPECT_TRUE(pm.inRegistrationOrder().empty());
    ASSERT_TRUE(pm.loadPeople(std::vector<std::string_view>(lines.begin(), lines.end())));
    EXPECT_EQ(pm.inRegistrationOrder(), resolved());
    EXPECT_EQ(pm.inRegistrationOrder().size(), 4u);
}

// The working lists and the active sets after several year turns, loads and retirements by other means
// hold exactly what a walk over every registered person would find, in registration order.
TEST_F(PersonManagerTest, WorkingListsAndActiveSetsMatchAWalkOverEveryone) {
    const auto walked = [this](auto keep) {
        std::vector<Person*> people;
        for (Person* person : pm.inRegistrationOrder())
            if (keep(*person)) people.push_back(person);
        return people;
    };
    const auto activeIDs = [this](Person::Type type) {
        const PersonManager::IDSet& set = type == Person::Type::Actor      ? pm.activeActors
                                          : type == Person::Type::Director ? pm.activeDirectors
                                                                           : pm.activeWriters;
        return std::vector<std::string>(set.begin(), set.end());
    };
    const auto expectInStep = [&](const char* when) {
        const auto working = [](const Person& p) { return p.retired == 0; };
        std::vector<Person*> listed;
        // The retired are skipped, so working() may still hold some of them, but it must not miss,
        // repeat or reorder anybody who works.
        for (Person* person : pm.working())
            if (person->retired == 0) listed.push_back(person);
        EXPECT_EQ(listed, walked(working)) << when;
        for (auto type : {Person::Type::Actor, Person::Type::Director, Person::Type::Writer}) {
            std::vector<Person*> ofType;
            for (Person* person : pm.working(type))
                if (person->retired == 0) ofType.push_back(person);
            EXPECT_EQ(ofType, walked([&](const Person& p) { return p.type == type && p.retired == 0; })) << when;
            std::vector<std::string> ids;
            for (Person* person : ofType) ids.push_back(person->personID);
            // No filter here: the set must hold exactly the working people and iterate in the
            // order they were registered.
            EXPECT_EQ(activeIDs(type), ids) << when;
        }
    };
    // Mixed ages, so that every turn retires some of each profession from the middle of the lists.
    for (int i = 0; i < 60; ++i)
        pm.createRandom(static_cast<Person::Type>(i % 3), 60 + (i * 5) % 21);
    // The starting ages lie between 60 and 80: i = 4 gives 60 + 20 = 80, and i = 5 gives 60 + 25 %
    // 21 = 64.
    expectInStep("the start");
    for (int year = 0; year < 6; ++year) {
        pm.agePeople();
        pm.retirePeople();
        pm.createActorPool(20, false);
        expectInStep("a year turn");
    }
    // Counts the unfiltered list: it must have dropped at least some of the retired, or it would
    // be as long as the registry.
    EXPECT_LT(pm.working().size(), pm.inRegistrationOrder().size());

    const std::vector<std::string> lines = pm.output();
    pm.clearPeople();
    ASSERT_TRUE(pm.loadPeople(std::vector<std::string_view>(lines.begin(), lines.end())));
    expectInStep("a load");
}
