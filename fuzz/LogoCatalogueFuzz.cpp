// Feeds arbitrary bytes to the logo catalogue reader: it must reject or accept, never crash or throw,
// and an accepted catalogue must answer every look-up.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "studios/StudioLogo.h"
#include "studios/StudioLogoManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    backlot::StudioLogoManager manager;
    if (!manager.loadCatalogue(std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
    for (int index : {-1, 0, 1, 1000}) {
        manager.getTemplate(index);
        manager.getSurname(index);
        manager.getFont(index);
        backlot::StudioLogo logo("x", index, index, index, index, index, 0, 0, index, index);
        manager.getColor(backlot::LogoColor::ColorType::background, logo);
    }
    return 0;
}
