/*
 * Gathers the data sources a behaviour reads, subscribes it to them and runs its update hook. The
 * first enable leads through DoInitialization to Init and, if that succeeds, to
 * UpdateDataSourceList; later enables only update. Notifications from sources arrive at
 * UpdateReceiver, which enabling and ForceInit call as well. Destruction unsubscribes, since
 * sources hold plain pointers to their receivers.
 */
#include "binding/core/data_receiver.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "foundation/pools/object_pool.h"
#include "foundation/scene/transform_utils.h"

namespace mv8k::binding {

using engine::EngineObject;
using engine::Handle;

namespace {

class InternalDataSourceApplier : public IDataSourceApplier {
public:
    struct Entry {
        // Points into the object beside it, so it may be used only while that handle is alive.
        IDataSource* source;
        Handle<EngineObject> object;
    };
    void ApplyDataSource(const Handle<EngineObject>& object) override {
        auto* source = dynamic_cast<IDataSource*>(object.TryGet());
        if (!source) return;
        for (const Entry& entry : list)
            if (entry.source == source) return;
        list.push_back({source, object});
    }
    std::vector<Entry> list;
};

// Appliers are reused between collections; clearing the list leaves the vector's capacity in
// place.
foundation::ObjectPool<InternalDataSourceApplier>& ApplierPool() {
    static foundation::ObjectPool<InternalDataSourceApplier> pool(
        {}, [](InternalDataSourceApplier& applier) { applier.list.clear(); });
    return pool;
}

}  // namespace

void DataReceiver::Describe(engine::TypeBuilder<DataReceiver>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("priority", &DataReceiver::priority)
        .Event("receiverUpdated", &DataReceiver::receiverUpdated)
        .Property("initialized", &DataReceiver::initialized)
        .Method("ForceInit", &DataReceiver::ForceInit)
        .Method("UpdateReceiver", &DataReceiver::UpdateReceiver);
}

bool DataReceiver::receiverEnabled() const {
    return _initialized && isActiveAndEnabled();
}

bool DataReceiver::allSourcesEnabled() const {
    // std::all_of is true for an empty list, so without this test a receiver that has collected
    // nothing yet would pass. A finished collection with no sources does give true.
    if (!_collected) return false;
    // Liveness is tested first, because the source pointer dangles once its object is gone.
    return std::all_of(_dataSources.begin(), _dataSources.end(),
                       [](const Source& entry) { return entry.object.isAlive() && entry.source->sourceEnabled(); });
}

void DataReceiver::UpdateReceiver() {
    if (!canUpdateDisabled() && !allSourcesEnabled()) return;
    OnUpdateReceiver();
    if (!receiverUpdated.empty()) receiverUpdated();
}

void DataReceiver::ForceInit() {
    DoInitialization();
    if (receiverEnabled()) UpdateReceiver();
}

void DataReceiver::HandleEnable() {
    if (!_hasInitialization) DoInitialization();
    if (receiverEnabled()) UpdateReceiver();
}

void DataReceiver::HandleDestroy() {
    Unsubscribe();
}

void DataReceiver::OnDestroyObject() {
    Unsubscribe();  // also when it never ran: its sources must not keep it
    SceneBehaviour::OnDestroyObject();
}

// May run twice during destruction, from HandleDestroy and OnDestroyObject; the second call finds
// an empty list.
void DataReceiver::Unsubscribe() {
    for (const Source& entry : _dataSources)
        if (entry.object.isAlive()) DataBindingUtils::RemoveReceiver(*entry.source, *this);
    _dataSources.clear();
    _collected = false;
}

void DataReceiver::DoInitialization() {
    // Set before the outcome is known, so a failed Init is not tried again at the next enable;
    // ForceInit does try again.
    _hasInitialization = true;
    _initialized = Init();
    // When a repeated Init fails, earlier subscriptions stay, but receiverEnabled is now false and
    // the sources skip this receiver.
    if (!_initialized) {
        const engine::Type* type = engine::FindTypeOf(typeid(*this));
        engine::Log::Error(engine::LogContext{this}, "Cant initialize receiver {0}\n{1}",
                           type ? type->name() : std::string("DataReceiver"),
                           foundation::TransformUtils::GetPath(transform()));
        return;
    }
    UpdateDataSourceList();
}

void DataReceiver::UpdateDataSourceList() {
    // AddReceiver does not look for duplicates, so a source kept from the last collection would
    // otherwise call this receiver twice per pass.
    Unsubscribe();
    auto applier = ApplierPool().Get();
    GetDataSources(*applier);
    for (const auto& entry : applier->list) _dataSources.push_back({entry.source, entry.object});
    _collected = true;
    ApplierPool().Release(std::move(applier));
    for (const Source& entry : _dataSources) DataBindingUtils::AddReceiver(*entry.source, *this);
}

}  // namespace mv8k::binding
