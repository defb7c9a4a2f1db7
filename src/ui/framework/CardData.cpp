/*
 * Keeps a card's children and button handlers in two maps keyed by path, which fillers write after
 * clear() and readers query without creating entries.
 */
#include "ui/framework/CardData.h"

namespace backlot {

// An image set earlier stays. Because this shows the child again, hide it after setting its text.
void CardData::set(const std::string& path, std::string text) {
    Field& field = fields[path];
    field.text = std::move(text);
    field.visible = true;
}

void CardData::clear() {
    fields.clear();
    handlers.clear();
}

const CardData::Field* CardData::get(const std::string& path) const {
    const auto it = fields.find(path);
    return it == fields.end() ? nullptr : &it->second;
}

std::string CardData::text(const std::string& path) const {
    const Field* field = get(path);
    return field ? field->text : std::string();
}

bool CardData::visible(const std::string& path) const {
    const Field* field = get(path);
    return field && field->visible;
}

// A button registered with an empty function counts as having no handler here.
bool CardData::press(const std::string& button) const {
    const auto it = handlers.find(button);
    if (it == handlers.end() || !it->second) return false;
    it->second();
    return true;
}

}  // namespace backlot
