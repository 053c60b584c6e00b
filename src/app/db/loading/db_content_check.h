#pragma once

namespace mv8k::app {

// Adds the database's part of the content check: every record under db/ loads, every sub-asset template
// beside a record builds, and every language has a text table that is one JSON object.
namespace DBContentCheck {
void Install();
}

}  // namespace mv8k::app
