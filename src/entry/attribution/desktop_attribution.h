#pragma once

#include <string>

namespace mv8k::entry {

// The desktop's install attribution: the attribution id is a random one kept in the data folder, and what the
// game reports goes to the analytics file. Process-wide, main thread.
namespace DesktopAttribution {

inline constexpr const char* idFileName = "attribution_id";

void Initialize(const std::string& devKey, const std::string& appId);
void SetCustomerUserId(const std::string& id);
void Start();
bool started();
// Made and kept at the first call; the same id in every later run on this data folder.
std::string GetAttributionId();
void SendEvent(const std::string& name);
void Reset();

}  // namespace DesktopAttribution

}  // namespace mv8k::entry
