#pragma once

#include <functional>
#include <map>
#include <string>

namespace backlot {

// What a record card or panel shows, as plain data: its named children (paths such as
// "Values/BoxOffice/Value") with a text, a visibility and an image, and the handlers of its buttons.
// The fillers write it, the QML card draws it, and tests read it without rendering.
class CardData {
public:
    struct Field {
        std::string text;
        bool visible = true;
        std::string image;
    };

    // Sets the text and shows the child.
    void set(const std::string& path, std::string text);
    void setVisible(const std::string& path, bool visible) { fields[path].visible = visible; }
    void setImage(const std::string& path, std::string image) { fields[path].image = std::move(image); }
    // Replaces every handler of the button.
    void setHandler(const std::string& button, std::function<void()> action) { handlers[button] = std::move(action); }
    // Empties the card: each filler replaces whatever it showed before.
    void clear();

    const Field* get(const std::string& path) const;
    // Empty for a child never set.
    std::string text(const std::string& path) const;
    // False for a child never set.
    bool visible(const std::string& path) const;
    bool hasHandler(const std::string& button) const { return handlers.contains(button); }
    // Runs the button's handler; false when it has none.
    bool press(const std::string& button) const;

    const std::map<std::string, Field>& all() const { return fields; }

private:
    std::map<std::string, Field> fields;
    std::map<std::string, std::function<void()>> handlers;
};

}  // namespace backlot
