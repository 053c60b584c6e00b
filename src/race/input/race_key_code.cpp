/*
 * Derives the codes of the race keys by hashing their names, once, on first use.
 */
#include "race/input/race_key_code.h"

#include "engine/core/text/text_hash.h"

namespace mv8k::race::RaceKeyCode {

int32_t GetItemCode(std::string_view name) {
    return static_cast<int32_t>(engine::HashText(name, engine::HashCase::Lower));
}

const std::array<int32_t, 5>& allCodes() {
    static const std::array<int32_t, 5> codes = [] {
        std::array<int32_t, 5> made{};
        for (std::size_t i = 0; i < made.size(); ++i) made[i] = GetItemCode(allCodeNames[i]);
        return made;
    }();
    return codes;
}

// The indices here and below follow the order of allCodeNames; reordering that array without
// changing them would swap keys.
int32_t Throttle() {
    return allCodes()[0];
}
int32_t Brake() {
    return allCodes()[1];
}
int32_t TiltLeft() {
    return allCodes()[2];
}
int32_t TiltRight() {
    return allCodes()[3];
}
int32_t Jump() {
    return allCodes()[4];
}

}  // namespace mv8k::race::RaceKeyCode
