/*
 * Registers the contact manager, button and feature under their "Contact." names, which makes them
 * known to the type registration.
 */
#include "entry/contact/contact_us.h"
#include "entry/register_feature_types.h"

namespace mv8k::entry {

void RegisterContactTypes() {
    using namespace registration;
    Add<ContactUsManager>("Contact.ContactUsManager");
    Add<ContactUsButton>("Contact.ContactUsButton");
    Add<ContactUsFeature>("Contact.ContactUsFeature");
}

}  // namespace mv8k::entry
