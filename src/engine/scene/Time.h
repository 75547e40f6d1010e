#pragma once

/// The clocks of the current frame, in seconds. Game time follows the time scale; real time does not.
class Time {
public:
    static float Now() { return static_cast<float>(_clocks.game); }
    /// The game time that the last frame took; inside FixedUpdate, the fixed step.
    static float Delta() { return _clocks.inFixedStep ? _clocks.fixedStep : _clocks.delta; }
    static float RealNow() { return static_cast<float>(_clocks.real); }
    static float RealDelta() { return _clocks.realDelta; }
    static int FrameCount() { return _clocks.frame; }

    static float Scale() { return _clocks.scale; }
    static void SetScale(float scale) { _clocks.scale = scale; }

    static float FixedStep() { return _clocks.fixedStep; }
    static void SetFixedStep(float seconds) { _clocks.fixedStep = seconds; }
    /// How far this frame lies between the last fixed step and the next, from 0 to 1.
    static float FixedStepFraction();

private:
    friend class Scene;
    friend class Scheduler;

    static void BeginFrame(double realNow);
    /// True, and inside a fixed step, while the fixed steps lag behind game time.
    static bool NextFixedStep();

    struct Clocks {
        double game = 0, real = 0, stepped = 0;
        float delta = 0, realDelta = 0;
        float scale = 1, fixedStep = 0.02f;
        int frame = 0;
        bool inFixedStep = false;
    };
    static Clocks _clocks;
};
