#pragma once

#include "app/db/db_item.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::app {

// A language: its record name is the system language's name ("English"). Its "Text" sub-asset is one JSON
// object from text key to text.
class LanguageInfo : public DBItem {
public:
    bool enabled = true;  // a disabled language counts as absent
    bool isRtl = false;   // written right to left

    static void Describe(engine::TypeBuilder<LanguageInfo>& type);
};

}  // namespace mv8k::app
