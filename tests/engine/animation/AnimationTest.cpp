/*
 * Checks animation from single curves up to a state machine. Curves are parsed from YAML and
 * sampled directly, while the clip and state machine tests build an object, let game time run and
 * read its position. Events and method calls are counted on the way, to show what fired and how
 * often.
 */
#include <gmock/gmock.h>

#include "engine/animation/StateMachine.h"
#include "engine/storage/DataFiles.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

using AnimationTest = EngineTest;

// Calls the method named in its settings whenever its state is entered, which lets a graph reach
// what a test registered with AddMethod.
class Caller final : public StateBehaviour {
public:
    explicit Caller(const DataNode& settings) : _method(settings.Get<std::string>("method")) {}
    void OnStateEnter(StateMachine& machine) override { machine.Call(_method); }

private:
    std::string _method;
};
REGISTER_STATE_BEHAVIOUR(Caller);

TEST(Curve, WrapsAndEases)
{
    // Plain keys ease in and out: at 0.25 that is 3 * 0.0625 - 2 * 0.015625 = 0.15625. A third
    // number of 1 at both keys gives a straight line. Over a length of 2, looping takes -0.5 to
    // 1.5 and ping-pong takes 3.5 back to 0.5.
    const std::tuple<std::string, float, float> cases[] = {
        {"[[1, 2], [3, 6]]", 0, 2},
        {"[[1, 2], [3, 6]]", 9, 6},
        {"[[0, 0], [1, 1]]", 0.25f, 0.15625f},
        {"[[0, 0, 1], [1, 1, 1]]", 0.25f, 0.25f},
        {"[[0, 0], [1, 1], [2, 1]]", 1.5f, 1},
        {"{keys: [[0, 0], [2, 2]], ease: linear, wrap: loop}", -0.5f, 1.5f},
        {"{keys: [[0, 0], [2, 2]], ease: linear, wrap: ping-pong}", 3.5f, 0.5f},
        {"{keys: [[0, 0], [2, 2]], ease: step}", 1.9f, 0},
        {"4", 100, 4},
    };
    for (const auto& [yaml, time, expected] : cases)
        EXPECT_NEAR(DataFiles::Parse(yaml, "test").As<Curve>()(time), expected, 1e-5f) << yaml;
}

TEST_F(AnimationTest, AnEventCanHoldTheClipAndASeekSkipsEvents)
{
    SceneObject& object = Build(R"(
AnimationPlayer:
  clips:
    Slide:
      events: [[0, Begin], [1, Hold], [1.001, Skipped], [2, End]]
      tracks: {.: {x: {keys: [[0, 0], [2, 20]], ease: linear}}})");
    AnimationPlayer& player = *object.Get<AnimationPlayer>();
    std::vector<std::string> events;
    player.EventReached.connect([&](std::string_view event) {
        events.emplace_back(event);
        if (event == "Hold")
            player.SetSpeed(0);
    });

    player.Play("Slide");
    RunSeconds(3);
    // The clip moves 10 a second and stops exactly at the event at 1 s, though 3 s have passed.
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 10);

    // This jumps over the event at 1.001, which must not fire late.
    player.Seek(1.5f);
    player.SetSpeed(2);
    // The remaining 0.5 s lasts 0.25 s at double speed.
    RunSeconds(0.3f);
    EXPECT_THAT(events, ElementsAre("Begin", "Hold", "End"));
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 20);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AnimationTest, ATriggerWaitsForItsTransitionAndFiresOnce)
{
    SceneObject& object = Build("StateMachine: {graph: parts/graph}");
    StateMachine& machine = *object.Get<StateMachine>();
    int shouts = 0;
    machine.AddMethod("Shout", [&] { ++shouts; });

    // The trigger is set while Ready is not, so it has to stay pending until the transition is
    // allowed.
    machine.SetTrigger("Jump");
    RunSeconds(1);
    EXPECT_EQ(machine.CurrentState(), "Idle");

    machine.SetBool("Ready", true);
    RunSeconds(0.5f);
    EXPECT_NEAR(object.LocalPosition().y, 10, 0.1f);
    RunSeconds(3);
    EXPECT_EQ(machine.CurrentState(), "Idle");
    // The test leaves Ready set, so a trigger that was not used up would cause another jump.
    EXPECT_EQ(shouts, 1);
}

} // namespace
