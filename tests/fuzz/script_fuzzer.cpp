// Any bytes as a runner script: read into actions, or refused with a ScriptError naming the line.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/sim/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        sim::ParseScript(in);
    } catch (const sim::ScriptError&) {
    }
    return 0;
}
