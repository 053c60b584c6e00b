#pragma once

namespace mv8k::engine {

// How the asset store makes animation clips and animator controllers from YAML. Installed at boot after each
// reset. A clip:
//   wrapMode: Loop
//   curves:
//     - {path: Arm, property: localPosition.x, keys: [[0, 0], [1, 2, 0, 0]]}   # time, value[, in, out]
//     - {path: Arm, type: Game.Gauge, property: level, keys: [[0, 0], [1, 1]]}
//   events:
//     - {time: 0.5, function: MarkAsOpened, parameter: left}
// A controller:
//   parameters: [{name: Open, type: Trigger}, {name: IdleIndex, type: Int, default: 0}]
//   defaultState: Closed
//   states: [{name: Closed, clip: "@animations/closed", speed: 1, wrapMode: Loop, behaviours: [...]}]
//   transitions:
//     - {from: Closed, to: Opening, duration: 0.25, exitTime: 1, conditions: [{parameter: Open, mode: If}]}
namespace AnimationAssets {

void Install();

}  // namespace AnimationAssets

}  // namespace mv8k::engine
