#include "server/register_types.h"

#include "server/data/register_data_types.h"

namespace mv8k::server {

void RegisterTypes() {
    RegisterDataTypes();
}

}  // namespace mv8k::server
