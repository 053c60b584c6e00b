#pragma once

#include <memory>

#include "server/actions/action_controller.h"

namespace mv8k::server {

// Plays actions of classes without their own controller: they complete at once with "consume".
class UnknownActionController final : public IActionController<ActionDataItemBase> {
public:
    class EmptyActionJob final : public foundation::AsyncJob<ActionConsumeData> {
    public:
        std::shared_ptr<IActionData> actionData;
        bool skipConsume = false;

    protected:
        bool StartJob() override;
        void OnDispose() override;
    };

    std::shared_ptr<ActionJob> Start(const std::shared_ptr<ActionDataItemBase>& action) override {
        return CreateJob(action);
    }
    static std::shared_ptr<ActionJob> CreateJob(const std::shared_ptr<IActionData>& action);
};

}  // namespace mv8k::server
