// libFuzzer target for the record readers and a whole save load.
#include "SaveFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return backlot::fuzz::saveFuzzOne(data, size);
}
