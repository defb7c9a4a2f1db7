#pragma once

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "ui/framework/Task.h"

namespace backlot {

// The registry of main-screen task templates by name.
class TaskManager {
public:
    // The template names the main screen uses.
    static const std::vector<std::string>& defaultTemplates();

    TaskManager();
    // Registers every template of `taskTemplates` under its name; a repeated name keeps the first.
    void initialize();
    Task* getTask(const std::string& name);
    static void setLabel(Task& task, const std::string& label) { task.label = label; }

    std::vector<std::string> taskTemplates;

private:
    tsl::ordered_map<std::string, Task> tasks;
};

}  // namespace backlot
