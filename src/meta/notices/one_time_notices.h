#pragma once

#include <memory>
#include <string>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "app/startup/app_init_provider.h"
#include "forms/model/gui_form_info.h"
#include "foundation/jobs/async_job.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// Shows a form once per device: done at once when the preferences hold an integer above 0 under the key;
// else the form opens with "callback", which stores 1 there and completes.
class PopupWindowJob : public foundation::AsyncJob<> {
public:
    std::string isWindowSeenKey;
    std::shared_ptr<forms::IGUIFormInfo> formInfo;

protected:
    bool StartJob() override;
    void OnDispose() override;

private:
    void Accept();
};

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
