#pragma once

#include "app/loop/core_feature.h"

namespace mv8k::forms {

// The core package's services: the frame loop and frame rate of CoreFeature, then the music manager and
// the picture download, constructed in that order so that the music finds the loop.
class CoreInitializerFeature : public app::CoreFeature {
public:
    static void Describe(engine::TypeBuilder<CoreInitializerFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::forms
