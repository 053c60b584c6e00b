/*
 * Reads a link through a property delegate at each call and hands it to the system to open.
 */
#include "binding/library/url_button.h"

#include "engine/core/type_builder.h"
#include "engine/os/system.h"

namespace mv8k::binding {

void UrlButton::Describe(engine::TypeBuilder<UrlButton>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_linkProperty", &UrlButton::_linkProperty)
        .Method("OpenLink", &UrlButton::OpenLink);
}

void UrlButton::OpenLink() {
    const engine::Value link = PropertyDelegateUtils::Get<engine::Value>(_linkProperty);
    // A null link still reaches OpenUrl, as an empty string; other values go in their text form.
    engine::System::OpenUrl(link.isNull() ? std::string() : link.ToString());
}

}  // namespace mv8k::binding
