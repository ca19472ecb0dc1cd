#pragma once
// The interface tests' fixture: an engine stepped at 1/60 s with the recording devices, each
// frame drawn, and a finger to press with.

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_frame.h"
#include "platform/ui/recording_audio_device.h"
#include "platform/ui/recording_render_device.h"
#include "platform/ui/ui_builders.h"

namespace qb::test {

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        Log::SetEcho(false);
        engine.Provide<AudioDevice>(&audio);
    }

    // Frames of 1/60 s, each drawn.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(1.0f / 60.0f);
            DrawFrame(engine, render);
        }
    }

    // Screen pixels; the screen is 1080 x 1920, so they equal canvas units.
    void Down(Vec2 at) {
        engine.input().QueueTouchDown(0, at);
        Step();
    }
    void MoveTo(Vec2 at) {
        engine.input().QueueTouchMove(0, at);
        Step();
    }
    void Up(Vec2 at) {
        engine.input().QueueTouchUp(0, at);
        Step();
    }
    void Tap(Vec2 at) {
        Down(at);
        Up(at);
    }
    void Tap(const Object& object) { Tap(ScreenPointOf(object)); }

    RecordingRenderDevice render;
    RecordingAudioDevice audio;
    Engine engine;  // declared last: it goes first, while the devices still live
};

}  // namespace qb::test
