#pragma once

namespace mv8k::meta {

// The stand-in server's tutorial (content/server/tutorial.yaml) names only markers that the screens carry: a
// UIElementMarker's text, or a record of the database, which a UIElementDBItemNameMarker or a bound marker
// shows.
void AddTutorialDataCheck();

}  // namespace mv8k::meta
