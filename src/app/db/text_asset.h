#pragma once

#include <string>

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::app {

// The text of a file, as a sub-asset of a record (a language's text table).
struct TextAsset {
    std::string text;

    static void Describe(engine::TypeBuilder<TextAsset>& type);
};

}  // namespace mv8k::app
