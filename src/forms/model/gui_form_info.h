#pragma once

#include <memory>
#include <string>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::forms {

// Identifies one layer of the screen. Compared by identity everywhere.
class IGUIFormLayerInfo {
public:
    virtual ~IGUIFormLayerInfo() = default;
    virtual const std::string& name() const = 0;
};

// A form's record: the layer it opens on; its template is the record's "Template" sub-asset. Compared by
// identity everywhere.
class IGUIFormInfo {
public:
    virtual ~IGUIFormInfo() = default;
    virtual const std::string& name() const = 0;
    virtual bool pool() const = 0;
    virtual std::shared_ptr<IGUIFormLayerInfo> layer() const = 0;
};

class BaseGUIFormInfo : public app::DBItem {
public:
    static void Describe(engine::TypeBuilder<BaseGUIFormInfo>& type);
};

class GUILayerInfo : public app::DBItem, public IGUIFormLayerInfo {
public:
    const std::string& name() const override { return DBItem::name(); }
    static void Describe(engine::TypeBuilder<GUILayerInfo>& type);
};

class GUIFormInfo : public BaseGUIFormInfo, public IGUIFormInfo {
public:
    const std::string& name() const override { return DBItem::name(); }
    bool pool() const override { return _pool; }
    // Resolved on every read; null when the reference does not resolve to a layer info.
    std::shared_ptr<IGUIFormLayerInfo> layer() const override;
    void SetLayer(const GUILayerInfo* layer) { _layer = app::DBItemReference::Create(layer); }

    static void Describe(engine::TypeBuilder<GUIFormInfo>& type);

private:
    bool _pool = true;  // carried only: every instance is pooled
    app::DBItemReference _layer;
};

}  // namespace mv8k::forms
