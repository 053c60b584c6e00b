#pragma once

namespace mv8k::app {

// Set-up and tear-down in pairs: what Construct does, Deconstruct undoes. Components, features, scene views
// and activities.
class IConstructable {
public:
    virtual ~IConstructable() = default;
    virtual void Construct() = 0;
    virtual void Deconstruct() = 0;
};

}  // namespace mv8k::app
