/*
 * Supplies fuzz tests with broken input: a Mutator damages text byte by byte or rebuilds parts of
 * a JSON tree, using odd values as replacements. The number of rounds and the seed can be set
 * through the environment, so a run can be made longer or repeated. Dump turns a changed tree back
 * into text even when its strings are not valid UTF-8.
 */
#include "sturdiness/fuzz.h"

#include <cstdlib>
#include <limits>

namespace mv8k::sturdiness {

int Rounds(int shortForm) {
    const char* rounds = std::getenv("MV8K_FUZZ_ROUNDS");
    // atoi gives 0 for text without a number, so a bad value falls back to the short form, as do
    // zero and negative ones.
    const int wanted = rounds ? std::atoi(rounds) : 0;
    return wanted > 0 ? wanted : shortForm;
}

uint64_t Seed() {
    const char* seed = std::getenv("MV8K_FUZZ_SEED");
    // Without the variable the seed is fixed, so ordinary runs repeat the same sequence.
    return seed ? std::strtoull(seed, nullptr, 10) : 20261229;
}

std::string Dump(const nlohmann::json& value) {
    // The default error handler throws on invalid UTF-8, which OddValue produces on purpose; this
    // one drops the bad bytes.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::ignore);
}

std::string Mutator::Bytes(std::string text) {
    const int changes = 1 + Pick(4);
    for (int i = 0; i < changes; ++i) ChangeBytes(text);
    return text;
}

void Mutator::ChangeBytes(std::string& text) {
    static const char* tokens[] = {"{",    "}",     "[",       "]",       ",",    ":",
                                   "\"",   "\\",    "\\u",     "\\ud800", "null", "1e999",
                                   "-0",   "00",    "\x00",    "\xff",    "\xc3", "9223372036854775808",
                                   "true", "\"\":", "[[[[[[[["};
    // With 0 it picks an existing character and needs text that is not empty; with 1 it may also
    // pick the end. For three characters that is 0 to 2 or 0 to 3.
    const auto at = [&](std::size_t extra) {
        return static_cast<std::size_t>(Pick(static_cast<int>(text.size() + extra)));
    };
    switch (Pick(7)) {
        case 0:
            if (!text.empty()) text[at(0)] = static_cast<char>(_random());
            break;
        case 1: text.insert(at(1), tokens[Pick(std::size(tokens))]); break;
        case 2:
            if (!text.empty()) {
                const std::size_t from = at(0);
                // erase stops at the end of the text, so the count may reach beyond it.
                text.erase(from, static_cast<std::size_t>(1 + Pick(8)));
            }
            break;
        // The new length never exceeds the old one, so this only cuts.
        case 3: text.resize(at(1)); break;
        case 4:
            if (!text.empty()) {
                const std::size_t from = at(0);
                const std::string span = text.substr(from, static_cast<std::size_t>(1 + Pick(32)));
                text.insert(at(1), span);
            }
            break;
        case 5:
            // Flips a single bit.
            if (!text.empty()) text[at(0)] ^= static_cast<char>(1 << Pick(8));
            break;
        default:
            text.insert(at(1), std::string(static_cast<std::size_t>(1 + Pick(64)), text.empty() ? ' ' : text[at(0)]));
    }
}

nlohmann::json Mutator::OddValue() {
    switch (Pick(16)) {
        case 0: return nullptr;
        case 1: return Pick(2) == 0;
        case 2: return 0;
        case 3: return -1;
        case 4: return std::numeric_limits<int64_t>::min();
        case 5: return std::numeric_limits<int64_t>::max();
        case 6: return std::numeric_limits<uint64_t>::max();
        case 7: return 1e308 * (Pick(2) ? 1 : -1);
        case 8: return 0.5 + Pick(1000);
        case 9: return "";
        case 10: return "text";
        case 11: return std::string(static_cast<std::size_t>(1000 + Pick(20000)), 'x');
        case 12: return "\xff\xfe\x00\xc3";
        case 13: return nlohmann::json::array();
        case 14: return nlohmann::json::object();
        default: {
            nlohmann::json deep = nullptr;
            // Wraps the value once per round, up to 600 arrays deep, to strain recursive readers.
            // The limit is drawn once, before the first round.
            for (int i = 0, n = 1 + Pick(600); i < n; ++i) deep = nlohmann::json::array({deep});
            return deep;
        }
    }
}

nlohmann::json Mutator::Tree(nlohmann::json value) {
    const int changes = 1 + Pick(3);
    for (int i = 0; i < changes; ++i) ChangeNode(value, 0);
    return value;
}

void Mutator::ChangeNode(nlohmann::json& node, int depth) {
    // An empty container counts as a leaf, since it has no child to go down to.
    const bool container = (node.is_object() || node.is_array()) && !node.empty();
    // Deeper nodes are as likely to change as shallow ones: each level goes on down mostly.
    if (container && depth < 64 && Pick(5) != 0) {
        // Four times in five the walk goes on, so three levels down are reached in about half of
        // the cases. The depth limit bounds the recursion.
        auto child = node.begin();
        std::advance(child, Pick(static_cast<int>(node.size())));
        ChangeNode(*child, depth + 1);
        return;
    }
    // A change that does not suit the node's kind breaks out to the replacement at the end, so no
    // call is wasted.
    switch (Pick(6)) {
        case 0:
            if (node.is_object() && !node.empty()) {
                auto key = node.begin();
                std::advance(key, Pick(static_cast<int>(node.size())));
                node.erase(key.key());
                return;
            }
            break;
        case 1:
            if (node.is_array() && !node.empty()) {
                // Copied because push_back may move the elements, which would leave a reference to
                // the first one dangling.
                const auto first = node[0];
                for (int i = 0, n = 1 + Pick(50); i < n; ++i) node.push_back(first);
                return;
            }
            break;
        case 2:
            if (node.is_object()) {
                // Overwrites the key or adds it where the object has none.
                node["type"] = OddValue();
                return;
            }
            break;
        case 3: node = nlohmann::json::array({node}); return;
        default: break;
    }
    node = OddValue();
}

}  // namespace mv8k::sturdiness
