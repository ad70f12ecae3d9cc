// Arbitrary bytes as score.txt: a five-entry table or the reason there is none, never a crash.
#include "files/scorefile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const quarnix::scoreparse parsed = quarnix::parsescores(text);
    if (parsed.table.has_value() == !parsed.problem.empty()) {
        std::abort(); // exactly one of the two
    }
    if (parsed.table) {
        for (const quarnix::scoreentry& entry : *parsed.table) {
            if (!std::isfinite(entry.score) || quarnix::scorelisttext(entry.score).empty()) {
                std::abort();
            }
        }
    }
    return 0;
}
