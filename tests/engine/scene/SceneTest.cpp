/*
 * Drives the scene through small components that write what happens to them into one shared list,
 * then compares that list with the expected order. Descriptions create the objects, frames or
 * seconds are run, and the events are taken out so that the next check sees only what came since.
 * Other tests look at links, clones, repeats, loading, error messages and transforms directly.
 */
#include <gmock/gmock.h>

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Shared by the components and callbacks of all tests here, so the fixture empties it before each
// one.
std::vector<std::string> events;

/// Writes its life cycle into `events`.
class Witness final : public Component {
public:
    // Waits in turn on frames, on real time through a nested routine, and on game time. Its notes
    // show which clocks are still running.
    Routine Count()
    {
        co_await Frames{2};
        Note("frames");
        Routine inner = Nap();
        co_await inner;
        Note("real");
        co_await Seconds{1};
        Note("game");
    }

    Ref<SceneObject> partner;
    int number = 0, fixedSteps = 0;

private:
    // The partner may be missing, and the number keeps its default when it is not given. A setting
    // with a name not bound here is reported as a fault.
    void Bind(Binder& layout) override
    {
        layout.LinkIfPresent("partner", partner);
        layout.Field("number", number);
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { ++fixedSteps; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Routine Nap() { co_await RealSeconds{1}; }
    void Note(const std::string& event) { events.push_back(Object().Name() + ' ' + event); }
};
// Registration under the class name is what lets a description ask for the component by "Witness".
REGISTER_COMPONENT(Witness);

/// Notes its updates, and each of its starts.
class Talker : public Component {
private:
    void Start() override { events.push_back(Object().Name() + " start"); }
    void Update() override { events.push_back(Object().Name() + " update"); }
};
REGISTER_COMPONENT(Talker);

/// Also notes its late updates, while its updates are its base's.
class LateTalker final : public Talker {
private:
    void LateUpdate() override { events.push_back(Object().Name() + " late"); }
};
REGISTER_COMPONENT(LateTalker);

/// Notes its late updates, unless told to rest from them.
class Napper final : public Component {
public:
    void Nap(bool resting) { RestFromLateUpdates(resting); }

private:
    void LateUpdate() override { events.push_back(Object().Name() + " late"); }
};
REGISTER_COMPONENT(Napper);

class SceneTest : public EngineTest {
protected:
    SceneTest() { events.clear(); }

    // Leaves the list empty behind it, so each expectation covers only the events since the last
    // call.
    static std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
};

TEST_F(SceneTest, ComponentsLiveInTreeOrderAndHandlesExpire)
{
    const Ref<SceneObject> top = &Build("{name: a, active: false, Witness: {}, children: [{name: b, Witness: {}}]}");
    const Ref<Witness> child = top->Find("b")->Get<Witness>();
    // The guarded callback is called after its component is gone, and must then do nothing:
    // "called" is missing from the events below.
    auto guarded = child->Guard([] { events.push_back("called"); });
    EXPECT_TRUE(events.empty());

    top->SetActive(true);
    RunFrames(2);
    // Awake and enable come as a pair for each object, parent first. The starts wait for the
    // frame, and the second frame does not repeat them.
    EXPECT_THAT(TakeEvents(), ElementsAre("a awake", "a enable", "b awake", "b enable", "a start", "b start"));

    top->Destroy();
    EXPECT_TRUE(child) << "destruction waits for the end of the frame";
    RunFrames(1);
    guarded();
    // Both objects are disabled before either is destroyed.
    EXPECT_THAT(TakeEvents(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(child);
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(SceneTest, PhasesRunInTheOrderOfEnablingAndOnlyWhatAClassDoes)
{
    SceneObject& top = Build("{children: [{name: a, Talker: {}}, {name: b, LateTalker: {}}]}");
    SceneObject& a = *top.Find("a");
    RunFrames(2);
    // Each phase goes through all objects before the next begins. "a" has no late update and so is
    // absent from that phase.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("a start", "b start", "a update", "b update", "b late", "a update", "b update", "b late"));

    // Going off and on moves "a" behind "b" without a second start. The destroyed "b" still has
    // its full last frame.
    a.SetActive(false);
    a.SetActive(true);
    top.Find("b")->Destroy();
    RunFrames(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("b update", "a update", "b late"));

    Build("{name: c, LateTalker: {}}");
    a.SetActive(false);
    RunFrames(1);
    a.SetActive(true);
    RunFrames(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("c start", "c update", "c late", "c update", "a update", "c late"));
}

TEST_F(SceneTest, AComponentRestsFromLateUpdatesInItsTurn)
{
    SceneObject& top = Build("{children: [{name: a, Napper: {}}, {name: b, Napper: {}}, {name: c, Napper: {}}]}");
    Napper& b = *top.Find("b")->Get<Napper>();
    RunFrames(1);
    b.Nap(true);
    // The list closes the gap that "a" leaves, and "b" rests on in its new place.
    top.Find("a")->Destroy();
    RunFrames(2);
    // "b" wakes in front of "c", since resting does not cost it its turn. Being switched off does,
    // as the next steps show.
    b.Nap(false);
    RunFrames(1);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("a late", "b late", "c late", "a late", "c late", "c late", "b late", "c late"));

    // Switched off, it is still resting when it comes back, now behind the others.
    b.Object().SetActive(false);
    // Set while the component is off, so the rest has to be remembered until it is enabled again.
    b.Nap(true);
    b.Object().SetActive(true);
    RunFrames(1);
    b.Nap(false);
    RunFrames(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("c late", "c late", "b late"));
}

TEST_F(SceneTest, ObjectsGoWhenDueInTheOrderTheyWereDoomed)
{
    SceneObject& late = Build("{name: late, Witness: {}}");
    SceneObject& a = Build("{name: a, Witness: {}}");
    SceneObject& b = Build("{name: b, Witness: {}}");
    RunFrames(1);
    events.clear();

    late.Destroy(2);
    // "b" is doomed before "a", against the order of building, and goes first although both are
    // due at the same time.
    b.Destroy(1);
    a.Destroy(1);
    // A later date does not put off the earlier one: "a" is gone after 1.5 seconds.
    a.Destroy(3);
    RunSeconds(1.5f);
    EXPECT_THAT(TakeEvents(), ElementsAre("b disable", "b destroy", "a disable", "a destroy"));
    RunSeconds(2);
    EXPECT_THAT(TakeEvents(), ElementsAre("late disable", "late destroy"));
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(SceneTest, RoutinesFollowTheirClocksAndStopWithTheObject)
{
    Witness& witness = *Build("{name: a, Witness: {}}").Get<Witness>();
    RunFrames(1);
    events.clear();

    // With game time stopped, the waits for frames and real time still end. The routine then hangs
    // on its game second, and the invocation does not fall due.
    Time::SetScale(0);
    witness.StartCoroutine(witness.Count());
    witness.Invoke(2, [] { events.push_back("invoked"); });
    RunSeconds(5);
    EXPECT_THAT(TakeEvents(), ElementsAre("a frames", "a real"));

    Time::SetScale(1);
    // Switching the object off ends the routine, so "a game" is never noted. The invocation goes
    // on and fires after 2 of the 3 seconds.
    witness.Object().SetActive(false);
    RunSeconds(3);
    EXPECT_THAT(TakeEvents(), ElementsAre("a disable", "invoked"));
}

TEST_F(SceneTest, FixedStepsCatchUpByAThirdOfASecondAtMost)
{
    Time::SetFixedStep(0.025f);
    const Witness& witness = *Build("Witness: {}").Get<Witness>();
    // 0.26 seconds hold 10 steps of 0.025 and leave 0.01 over. The minute is cut to a third of a
    // second, which with the rest makes 0.343, or 13 more steps.
    Scene::RunFrame(0.26);
    EXPECT_EQ(witness.fixedSteps, 10);
    Scene::RunFrame(60);
    EXPECT_EQ(witness.fixedSteps, 23);
}

TEST_F(SceneTest, ACloneBindsInsideItselfFirst)
{
    SceneObject& top = Build(R"(
children:
  - {name: inner, active: false, Witness: {}, children: [{name: partner}]}
  - {name: outer, Witness: {partner: neighbour}}
  - {name: neighbour})");

    SceneObject& inner = top.Find("inner")->Clone(&top);
    EXPECT_TRUE(inner.ActiveInHierarchy());
    // The partner lies within the cloned object, so the clone is bound to its own copy. The
    // neighbour of "outer" lies outside, so that clone keeps the link to the original.
    EXPECT_EQ(inner.Get<Witness>()->partner->Parent(), &inner);
    EXPECT_EQ(top.Find("outer")->Clone(nullptr).Get<Witness>()->partner, top.Find("neighbour"));
}

TEST_F(SceneTest, LoadingReplacesAllButKeptRoots)
{
    const Ref<SceneObject> kept = &Scene::Create("kept"), lost = &Scene::Create("lost");
    kept->KeepAcrossScenes();

    const auto load = Scene::LoadAsync("Two Roots");
    RunFrames(1);
    // The old scene stays alive while the new one loads. It goes only once loading is done, and
    // the kept root stays.
    EXPECT_TRUE(lost && load->progress > 0 && load->progress < 1);
    ASSERT_TRUE(RunUntil([&] { return load->isDone; }));
    EXPECT_TRUE(kept && !lost);
    EXPECT_EQ(Scene::Find("first")->Get<Witness>()->partner, Scene::Find("second"));
}

TEST_F(SceneTest, DescriptionsShareThroughIncludesParametersAndRepeats)
{
    // The count of 7 reaches the number of the included title, and the children land in the
    // frame's content. Names count from 1 and $(i) from 0, so "cell 3" has number 2. With two
    // columns it opens the second row, at (5, 0 - 20).
    const SceneObject& top = Build(R"yaml(
include: parts/frame
with: {count: 7}
set: {title: {at: [1, 2]}}
children:
  - {name: "cell $(n)", repeat: 3, columns: 2, at: [5, 0], step: [10, -20], Witness: {number: $(i)}})yaml");

    EXPECT_EQ(top.Find("title")->Get<Witness>()->number, 7);
    EXPECT_EQ(top.Find("title")->LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(top.Find("content/cell 3")->LocalPosition(), Vec3(5, -20, 0));
    EXPECT_EQ(top.Find("cell 3")->Get<Witness>()->number, 2);
}

TEST_F(SceneTest, FaultsInDataNameTheirLine)
{
    const std::pair<std::string, std::string> faults[] = {
        {"Wutness: {}", "no component called 'Wutness'"},
        {"Witness: {nomber: 1}", "no setting 'nomber'"},
        {"Witness: {number: x}", "whole number"},
        {"Witness: {partner: nobody}", "'nobody'"},
        {"style: nowhere", "no 'nowhere'"},
        {"place: [1, 2]", "no 'place'"},
    };
    for (const auto& [line, message] : faults) {
        // The faulty line is the second of the text, which the message must name as "test:2: ".
        const auto build = [&, &line = line] { Build("name: a\n" + line); };
        EXPECT_THAT(build, ThrowsMessage<DataError>(testing::AllOf(HasSubstr("test:2: "), HasSubstr(message))));
    }
}

TEST_F(SceneTest, TransformsFollowTheirParents)
{
    SceneObject& top = Build("{at: [10, 0, 0], rotate: [0, 90, 0], scale: 2, children: [{name: tip, at: [0, 0, 1]}]}");
    SceneObject& tip = *top.Find("tip");
    // The turn carries the tip's +z to +x and the scale doubles it, so it lies 2 beyond the
    // parent's 10.
    EXPECT_LT(glm::distance(tip.Position(), Vec3(12, 0, 0)), 1e-4f);

    top.SetLocalPosition({0, 5, 0});
    // Detaching keeps the place in the world, so the local position becomes the world position (2,
    // 5, 0) and the tip still faces right.
    tip.SetParentInPlace(nullptr);
    EXPECT_LT(glm::distance(tip.LocalPosition(), Vec3(2, 5, 0)), 1e-4f);
    EXPECT_LT(glm::distance(tip.Forward(), kRight), 1e-4f);
}

} // namespace
