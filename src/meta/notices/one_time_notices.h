#pragma once

#include <memory>
#include <string>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "app/startup/app_init_provider.h"
#include "foundation/jobs/async_job.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// A start-up step that shows a notice until the player accepts it.
class OneTimeNoticeAppInit : public app::IAppInitProvider {
public:
    std::shared_ptr<foundation::IAsyncJob<>> CreateInitJob() override;

protected:
    virtual const app::DBItemReference& screen() const = 0;
    virtual const std::string& seenKey() const = 0;
};

class EarlyAccessAppInit : public OneTimeNoticeAppInit {
public:
    app::DBItemReference _earlyAccessScreen;
    std::string _isWindowSeenKey;

    static void Describe(engine::TypeBuilder<EarlyAccessAppInit>& type);

protected:
    const app::DBItemReference& screen() const override { return _earlyAccessScreen; }
    const std::string& seenKey() const override { return _isWindowSeenKey; }
};

class LicenseAgreementAppInit : public OneTimeNoticeAppInit {
public:
    app::DBItemReference _licenseAgreementScreen;
    std::string _isWindowSeenKey;

    static void Describe(engine::TypeBuilder<LicenseAgreementAppInit>& type);

protected:
    const app::DBItemReference& screen() const override { return _licenseAgreementScreen; }
    const std::string& seenKey() const override { return _isWindowSeenKey; }
};

}  // namespace mv8k::meta
