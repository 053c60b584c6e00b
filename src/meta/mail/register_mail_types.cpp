/*
 * Binds the mail box types, the simulated api among them, to fixed names with the "MailBox."
 * prefix; the data item, its serializer and the reload result are not registered here.
 */
#include "meta/mail/mail_box_feature.h"
#include "meta/mail/mail_box_manager.h"
#include "meta/mail/mail_data.h"
#include "meta/mail/simulator_mail_box_api.h"
#include "meta/register_feature_types.h"

namespace mv8k::meta {

void RegisterMailTypes() {
    using namespace registration;
    Add<MailMessageData>("MailBox.MailMessageData");
    Add<MailBoxManager>("MailBox.MailBoxManager");
    Add<MailBoxFeature>("MailBox.MailBoxFeature");
    Add<SimulatorMailBoxApi>("MailBox.SimulatorMailBoxApi");
    Add<MailBoxManagerModel>("MailBox.MailBoxManagerModel");
    Add<MailMessageDataModel>("MailBox.MailMessageDataModel");
}

}  // namespace mv8k::meta
