#pragma once

namespace mv8k::engine {

class RectTransform;

// Runs the two layout passes over a layout root: sizes horizontally (children before parents), then the
// controllers horizontally (parents before children, self controllers first on an object), then the same
// vertically. Marked roots are rebuilt at the canvas update before drawing.
namespace LayoutRebuilder {
// Rebuilds the layout of `root` now.
void ForceRebuildLayoutImmediate(RectTransform& root);
void Rebuild(RectTransform& root);
// Queues the rebuild of the layout that `rect` belongs to: the highest ancestor reached through parents that
// hold an enabled layout group, or `rect` itself when it has a controller. Nothing when there is none.
void MarkLayoutForRebuild(RectTransform& rect);
// Answers the canvas update's requests for layout of graphics and rect transforms; called by the layout
// components as they are enabled, so that it holds after the update's registry was replaced.
void Listen();
}  // namespace LayoutRebuilder

}  // namespace mv8k::engine
