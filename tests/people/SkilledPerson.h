/*
 * Builds a Person for tests from a single number that fills every rating its profession uses, with
 * star power and chemistry set separately so a test can vary them on their own.
 */
#pragma once

#include <memory>

#include "people/Person.h"

namespace backlot::test {

// A person of `type` whose four type affinities and every skill of the profession are `skill`.
inline std::unique_ptr<Person> skilledPerson(Person::Type type, int skill, int starPower, Chemistry::Type chemistry) {
    auto person = std::make_unique<Person>();
    person->type = type;
    person->drama = person->action = person->comedy = person->romance = skill;
    // Only the skills of the given type are written; those of the other two professions keep
    // whatever a newly made Person starts with.
    switch (type) {
        case Person::Type::Actor:
            person->acting = person->actingRange = person->actingPresence = person->actingAccents = skill;
            break;
        case Person::Type::Director:
            person->directing = person->directingLeadership = person->directingPacing = person->directingStyle = skill;
            break;
        case Person::Type::Writer:
            person->writing = person->writingConcept = person->writingStyle = person->writingOriginality = skill;
            break;
    }
    person->starPower = starPower;
    person->chemistry = chemistry;
    return person;
}

}  // namespace backlot::test
