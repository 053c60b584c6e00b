/*
 * Checks how key, mouse and touch events become state that a game reads once per frame. Events
 * arriving between two BeginFrame calls belong to one frame; BeginFrame clears what is new and
 * keeps what is held.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace mv8k::engine {
namespace {

TEST(Input, KeysGoDownHoldAndComeUpAcrossFrames) {
    Input input;
    input.PressKey(Key::Up);
    // A repeat in the same frame must not hide the first press.
    input.PressKey(Key::Up);  // auto-repeat
    EXPECT_TRUE(input.GetKeyDown(Key::Up));
    EXPECT_TRUE(input.GetKeyDownOrRepeat(Key::Up));
    EXPECT_TRUE(input.GetKey(Key::Up));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(Key::Up));
    EXPECT_FALSE(input.GetKeyDownOrRepeat(Key::Up));
    EXPECT_TRUE(input.GetKey(Key::Up));
    // The system repeats a held key: a repeat for text editing, no new press.
    input.PressKey(Key::Up);
    EXPECT_FALSE(input.GetKeyDown(Key::Up));
    EXPECT_TRUE(input.GetKeyDownOrRepeat(Key::Up));
    input.ReleaseKey(Key::Up);
    EXPECT_TRUE(input.GetKeyUp(Key::Up));
    EXPECT_FALSE(input.GetKey(Key::Up));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyUp(Key::Up));
}

TEST(Input, TouchesKeepBeganForTheirFirstFrameAndGoAfterEnding) {
    Input input;
    input.TouchEvent(7, {10, 10}, TouchPhase::Began);
    // The move keeps the phase at Began, or a game reading once per frame would miss the start of
    // the touch.
    input.TouchEvent(7, {12, 10}, TouchPhase::Moved);
    ASSERT_EQ(input.touchCount(), 1u);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    input.BeginFrame();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);
    input.TouchEvent(7, {12, 10}, TouchPhase::Ended);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    // An ended touch stays readable for its frame and is dropped here.
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0u);
}

TEST(Input, LosingFocusReleasesWhatIsHeld) {
    Input input;
    input.PressKey(Key::Space);
    input.PressMouse(0, {1, 1});
    // Ages the presses, so the releases below fall in a later frame.
    input.BeginFrame();
    input.ReleaseAll();
    EXPECT_FALSE(input.GetKey(Key::Space));
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
}

}  // namespace
}  // namespace mv8k::engine
