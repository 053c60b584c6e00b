#pragma once

#include "binding/core/data_receiver.h"
#include "binding/delegates/property_delegate.h"

namespace mv8k::race {

// Stands its rect at a point across its parent, whatever the list that made it set: the bound value, 0 at the
// left edge and 1 at the right (clamped; a value that is not finite counts as 0). Places the checkpoint and
// racer markers of the progress bar.
class RaceProgressMarker : public binding::DataReceiver {
public:
    static void Describe(engine::TypeBuilder<RaceProgressMarker>& type);

protected:
    bool Init() override;
    void GetDataSources(binding::IDataSourceApplier& applier) override;
    void OnUpdateReceiver() override;

private:
    binding::PropertyDelegate _positionProperty;  // a float, 0..1
};

}  // namespace mv8k::race
