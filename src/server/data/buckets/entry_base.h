#pragma once

#include "foundation/change/changeable.h"

namespace mv8k::server {

class IEntry : public foundation::IChangeable {};

// Base of the entries that managers build from server items for the forms.
class EntryBase : public IEntry {
public:
    // Drops every subscriber of `changed`; entries call it when they are recycled.
    void ResetBase() { changed.Clear(); }
};

}  // namespace mv8k::server
