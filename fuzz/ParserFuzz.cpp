// libFuzzer target for the save text parser.
#include "ParserFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return backlot::fuzz::parserFuzzOne(data, size);
}
