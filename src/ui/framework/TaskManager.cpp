/*
 * Keeps one Task per name in `taskTemplates`, which starts as the default names; until
 * `initialize` has run, every lookup gives null.
 */
#include "ui/framework/TaskManager.h"

namespace backlot {

const std::vector<std::string>& TaskManager::defaultTemplates() {
    static const std::vector<std::string> names = {"CreateScript", "HireWriter", "HireDirector", "HireActor",
                                                   "Marketing",    "Awards",     "Festival"};
    return names;
}

TaskManager::TaskManager() : taskTemplates(defaultTemplates()) {}

void TaskManager::initialize() {
    // Destroys the old tasks, so pointers from an earlier getTask dangle and labels and actions
    // must be set again.
    tasks.clear();
    for (const std::string& name : taskTemplates) tasks.try_emplace(name, Task(name));
}

Task* TaskManager::getTask(const std::string& name) {
    auto it = tasks.find(name);
    return it == tasks.end() ? nullptr : &it.value();
}

}  // namespace backlot
