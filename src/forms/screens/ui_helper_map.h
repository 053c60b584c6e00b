#pragma once

#include <memory>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::forms {

class GUIFormInfo;
class GUILayerInfo;

// Marks a record that names screens for a feature.
class IUIMap {
public:
    virtual ~IUIMap() = default;
};

// The one record that names the common screens and the layers they are closed on. Every read resolves its
// reference afresh; null when it does not resolve.
class UIHelperMap : public app::DBItem, public IUIMap {
public:
    std::shared_ptr<GUILayerInfo> baseLayerInfo() const;
    std::shared_ptr<GUILayerInfo> popupLayerInfo() const;
    std::shared_ptr<GUIFormInfo> actionMessageFormInfo() const;
    std::shared_ptr<GUIFormInfo> messageScreenFormInfo() const;
    std::shared_ptr<GUIFormInfo> gameErrorScreenInfo() const;
    std::shared_ptr<GUIFormInfo> shortInformMessageToastFormInfo() const;
    std::shared_ptr<GUIFormInfo> loadingScreenFormInfo() const;
    std::shared_ptr<GUIFormInfo> loadingOpaqueScreenInfo() const;
    std::shared_ptr<GUIFormInfo> transitionScreenInfo() const;

    static void Describe(engine::TypeBuilder<UIHelperMap>& type);

    app::DBItemReference _baseLayerReference;
    app::DBItemReference _popupLayerReference;
    app::DBItemReference _actionMessageReference;
    app::DBItemReference _messageScreenReference;
    app::DBItemReference _gameErrorScreenReference;
    app::DBItemReference _shortInformMessageToastReference;
    app::DBItemReference _loadingScreenReference;
    app::DBItemReference _loadingOpaqueScreenReference;
    app::DBItemReference _transitionScreenReference;
};

}  // namespace mv8k::forms
