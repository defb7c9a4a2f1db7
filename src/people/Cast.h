#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "people/Contract.h"

namespace backlot {

class RecordReader;
class SaveWriter;

// One acting role written into a script, with the contract of the actor who fills it (none while the
// role is open).
class Cast {
public:
    enum class Role : std::int32_t { Lead = 0, Supporting = 1 };
    static constexpr int ROLE_COUNT = 2;

    // "Lead" or "Supporting".
    static std::string getRoleName(Role role) { return role == Role::Lead ? "Lead" : "Supporting"; }

    Cast() = default;
    Cast(std::string personID, double amount, double points, Role newRole) {
        create(std::move(personID), amount, points, newRole);
    }

    void create(std::string personID, double amount, double points, Role newRole) {
        contract.emplace(std::move(personID), amount, points);
        role = newRole;
    }
    void setRole(Role value) { role = value; }
    void setContract(std::string personID, double amount, double points) {
        contract.emplace(std::move(personID), amount, points);
    }
    // Reopens the role; the role itself is kept.
    void nullContract() { contract.reset(); }

    // Saved form: [contract group or nothing for an open role,role].
    std::string output() const;
    // Appends the saved form to `out`.
    void output(SaveWriter& out) const;
    // An empty or [] contract field, or a contract without a person, leaves the role open.
    bool load(std::string_view line);
    // The same from the fields of a group being read.
    bool read(RecordReader& fields);

    std::optional<Contract> contract;
    Role role = Role::Supporting;

    bool operator==(const Cast&) const = default;
};

}  // namespace backlot
