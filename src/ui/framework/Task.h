#pragma once

#include <functional>
#include <string>

namespace backlot {

// A to-do button template of the main screen: registered under `name`, showing `label`, running the
// one action installed by addCallback. The button's look belongs to the window layer.
class Task {
public:
    explicit Task(std::string name) : name(std::move(name)) {}

    // Replaces every earlier action, so refilling the task list never stacks handlers.
    void addCallback(std::function<void()> action) { this->action = std::move(action); }
    void press() const {
        if (action) action();
    }

    std::string name;
    std::string label;

private:
    std::function<void()> action;
};

}  // namespace backlot
