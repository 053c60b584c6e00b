#pragma once

namespace mv8k::app {

// The root of everything the component registry holds: app components, scene-behaviour components and
// whatever else a feature adds. Lookups by class or interface cast from it.
class AppObject {
public:
    virtual ~AppObject() = default;
};

}  // namespace mv8k::app
