#include "server/data/register_data_types.h"

#include "engine/core/type_builder.h"
#include "server/actions/action_queue_feature.h"
#include "server/data/buckets/app_data_bucket_registry.h"
#include "server/data/buckets/meta_server_middleware.h"
#include "server/data/commands/price_data.h"
#include "server/data/types/factory_item_type_info.h"
#include "server/data/types/runtime_meta_settings.h"
#include "server/simulator/app_simulator_middleware_registry.h"
#include "server/simulator/simulated_apis.h"
#include "server/simulator/simulator_request_queue.h"
#include "server/simulator/simulators_initializer_feature.h"

namespace mv8k::server {

void RegisterDataTypes() {
    auto& types = engine::Types();
    types.Add<FactoryItemTypeInfo>("Velmora.Factory.FactoryItemTypeInfo", "Velmora.Server");
    types.Add<SerializableFactoryItemTypeInfo>("Velmora.Factory.SerializableFactoryItemTypeInfo", "Velmora.Server");
    types.Add<SerializableType>("Velmora.Factory.SerializableType", "Velmora.Server");
    types.Add<SerializableTypeListInfo>("Velmora.Factory.SerializableTypeListInfo", "Velmora.Server");
    types.Add<IObjectJsonSerializer>("Velmora.Serialization.IObjectJsonSerializer", "Velmora.Server");
    types.Add<IData>("Velmora.Data.IData", "Velmora.Server");
    types.Add<IPriceData>("Velmora.Data.IPriceData", "Velmora.Server").Base<IData>();
    types.Add<AdsPriceData>("Velmora.Data.AdsPriceData", "Velmora.Server").Base<IPriceData>();
    types.Add<FreePriceData>("Velmora.Data.FreePriceData", "Velmora.Server").Base<IPriceData>();
    types.Add<CurrencyPriceData>("Velmora.Data.CurrencyPriceData", "Velmora.Server").Base<IPriceData>();
    types.Add<IRewardData>("Velmora.Data.IRewardData", "Velmora.Server").Base<IData>();
    types.Add<CurrencyRewardData>("Velmora.Data.CurrencyRewardData", "Velmora.Server").Base<IRewardData>();
    types.Add<CurrencyPriceDataSerializer>("Velmora.Data.CurrencyPriceDataSerializer", "Velmora.Server")
        .Base<IObjectJsonSerializer>();
    types.Add<AdsPriceDataSerializer>("Velmora.Data.AdsPriceDataSerializer", "Velmora.Server")
        .Base<IObjectJsonSerializer>();
    types.Add<FreePriceDataSerializer>("Velmora.Data.FreePriceDataSerializer", "Velmora.Server")
        .Base<IObjectJsonSerializer>();
    types.Add<ActionQueueFeature>("Velmora.ActionQueue.ActionQueueFeature", "Velmora.Server");
    types.Add<MetaServerMiddlewareProviderInfo>("Velmora.Server.Middlewares.MetaServerMiddlewareProviderInfo",
                                                "Velmora.Server");
    types.Add<SimulatorsInitializerFeature>("MV8K.Core.Simulators.SimulatorsInitializerFeature", "MV8K.Core");
    types.Add<SimulatorRequestQueue>("Velmora.RequestSimulation.SimulatorRequestQueue", "Velmora.RequestSimulation");
    types.Add<SimulatedApisPanel>("MV8K.Core.Simulators.SimulatedApisPanel", "MV8K.Core");
}

void ResetDataState() {
    AppDataBucketRegistry::Reset();
    AppRuntimeMetaSettings::Reset();
    SimulatorRequestQueue::Reset();
    SimulatedApis::Reset();
    AppSimulatorMiddlewareRegistry::Reset();
}

}  // namespace mv8k::server
