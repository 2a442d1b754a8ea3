#pragma once

#include <cstdint>
#include <string>

namespace solve {

// The seeds a measurement plays, first to last. Designers tune on one range and the published
// table reports another, so that a table tuned to its own seeds does not look better than play.
struct SeedRange {
    std::uint64_t first = 1;
    std::uint64_t last = 0;  // below first: no seeds

    int Count() const { return last < first ? 0 : static_cast<int>(last - first + 1); }
    std::uint64_t At(int index) const { return first + static_cast<std::uint64_t>(index); }
    // "1001-1100"; "none" when empty.
    std::string Text() const;

    bool operator==(const SeedRange&) const = default;
};

// Seeds tuned on, and seeds the published table reports (held out from tuning).
inline constexpr SeedRange TUNE_SEEDS{1, 100};
inline constexpr SeedRange REPORT_SEEDS{1001, 1100};

// "A-B": the seeds A to B; "N": the N seeds 1 to N ("0": none). Throws FlagError (naming
// `flag`) for anything else, a range that runs backwards or one of more than `most` seeds.
SeedRange ParseSeedRange(const std::string& flag, const std::string& text, int most);

}  // namespace solve
