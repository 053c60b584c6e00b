#pragma once

namespace mv8k::meta {

// The garage's server data (the kit's parts, bikes and suits, and garage.yaml) names only known records.
void AddGarageDataCheck();

}  // namespace mv8k::meta
