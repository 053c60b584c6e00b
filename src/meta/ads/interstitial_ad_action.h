#pragma once

#include <memory>
#include <string>

#include "server/actions/action_controller.h"
#include "server/actions/action_data.h"
#include "server/data/serializers/data_item_serializer.h"

namespace mv8k::meta {

// "InterstitialAction": an ad that the server asks for between screens.
class InterstitialAdActionDataItem : public server::ActionDataItemBase {
public:
    std::string placementId;  // "placement"
    std::string source;       // "source"
};

class InterstitialAdActionDataItemSerializer final
    : public server::ActionDataItemBaseSerializer<InterstitialAdActionDataItem> {
public:
    void Deserialize(InterstitialAdActionDataItem& item, const server::DataItemSerializationContext& context) override;
};

// Shows the ad and is consumed whatever came of it.
class InterstitialAdActionController final : public server::IActionController<InterstitialAdActionDataItem> {
public:
    class InterstitialAdActionJob final : public foundation::AsyncJob<server::ActionConsumeData>,
                                          public foundation::ICancelableJob {
    public:
        std::shared_ptr<InterstitialAdActionDataItem> actionData;
        // An ad once shown runs to its end.
        void Cancel() override {}

    protected:
        bool StartJob() override;
        void OnDispose() override { actionData = nullptr; }
    };

    std::shared_ptr<server::ActionJob> Start(const std::shared_ptr<InterstitialAdActionDataItem>& action) override;
};

}  // namespace mv8k::meta
