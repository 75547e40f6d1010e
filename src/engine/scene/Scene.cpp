#include "engine/scene/Scene.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <queue>

#include "engine/base/Text.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/storage/DataFiles.h"

namespace {

struct Doomed {
    Ref<SceneObject> object;
    float due;
    /// Of those due together, the first doomed goes first.
    std::uint64_t order;
};

/// Puts the soonest due on top of the heap.
struct DueLater {
    bool operator()(const Doomed& a, const Doomed& b) const { return a.due > b.due; }
};

/// A scene being built. Its roots wait, switched off, under `staging`.
struct PendingLoad {
    std::string name;
    std::span<const DataNode> roots;
    SceneObject* staging;
    std::shared_ptr<SceneLoad> state = std::make_shared<SceneLoad>();
};

/// A heap, so that a frame looks only at those that are due.
std::priority_queue<Doomed, std::vector<Doomed>, DueLater> doomed;
std::uint64_t doomedSoFar = 0;
/// Those due in this frame, in the order they were doomed.
std::vector<Doomed> dueNow;
std::optional<PendingLoad> pending;
std::string currentName;

} // namespace

SceneObject& Scene::Create(std::string name, SceneObject* parent, bool active)
{
    return *new SceneObject(std::move(name), parent, active);
}

SceneObject& Scene::Instantiate(std::string_view file, SceneObject* parent)
{
    return Blueprint::Build(Description::OfFile(file), parent);
}

SceneObject& Scene::Instantiate(const DataNode& description, SceneObject* parent)
{
    return Blueprint::Build(Description::Resolve(description), parent);
}

void Scene::Load(std::string_view name)
{
    const std::shared_ptr<const SceneLoad> load = LoadAsync(name);
    while (!load->isDone)
        ContinueLoading();
}

std::shared_ptr<const SceneLoad> Scene::LoadAsync(std::string_view name)
{
    const DataNode& file = DataFiles::Load("scenes/" + ReplaceAll(ToLower(name), " ", "-"));
    if (pending)
        pending->staging->Destroy();
    pending = {std::string(name), file.Require("objects").Items(), &Create("(loading)", nullptr, false)};
    return pending->state;
}

const std::string& Scene::CurrentName()
{
    return currentName;
}

void Scene::ContinueLoading()
{
    const std::size_t built = pending->staging->Children().size();
    if (built == pending->roots.size())
        return FinishLoading();
    Blueprint::Assemble(Description::Resolve(pending->roots[built]), pending->staging);
    pending->state->progress = (built + 1.0f) / (pending->roots.size() + 1);
}

void Scene::FinishLoading()
{
    const PendingLoad load = *std::exchange(pending, std::nullopt);
    for (const Ref<SceneObject>& root : std::vector<Ref<SceneObject>>(_roots.begin(), _roots.end())) {
        if (root && root != load.staging && !root->_kept && !root->Parent())
            root->DestroyNow();
    }
    currentName = load.name;

    // Every root is bound and in place before the first one wakes.
    const std::vector<SceneObject*> roots = load.staging->_children;
    for (SceneObject* root : roots)
        root->SetParent(nullptr);
    load.staging->DestroyNow();
    for (SceneObject* root : roots)
        Blueprint::Bind(*root);
    for (SceneObject* root : roots)
        Blueprint::Release(*root);
    *load.state = {1, true};
}

SceneObject* Scene::Find(std::string_view path)
{
    const std::size_t slash = path.find('/');
    for (SceneObject* root : _roots) {
        if (root->Name() != path.substr(0, slash))
            continue;
        if (SceneObject* found = slash == path.npos ? root : root->Find(path.substr(slash + 1)))
            return found;
    }
    for (const SceneObject* root : _roots) {
        if (SceneObject* found = root->Find(path))
            return found;
    }
    return nullptr;
}

void Scene::RunFrame(double realNow)
{
    Time::BeginFrame(realNow);
    if (pending)
        ContinueLoading();
    Scheduler::RunFrame();
    DestroyWhatIsDue();
    Scheduler::Sweep();
}

void Scene::Reset()
{
    pending.reset();
    // All fall silent before any goes, since components reach across roots as they are disabled.
    for (SceneObject* root : std::vector(_roots))
        root->SetActive(false);
    while (!_roots.empty())
        _roots.back()->DestroyNow();
    doomed = {};
    currentName.clear();
    Scheduler::Sweep();
    Time::_clocks = {};
}

void Scene::DestroyLater(SceneObject& object, float delay)
{
    doomed.push({&object, Time::Now() + delay, doomedSoFar++});
}

void Scene::DestroyWhatIsDue()
{
    // Round after round, since one object's end may doom others at once; these come after all that were due before.
    while (!doomed.empty() && doomed.top().due <= Time::Now()) {
        while (!doomed.empty() && doomed.top().due <= Time::Now()) {
            dueNow.push_back(doomed.top());
            doomed.pop();
        }
        std::ranges::sort(dueNow, {}, &Doomed::order);
        for (const Doomed& entry : dueNow) {
            if (entry.object)
                entry.object->DestroyNow();
        }
        dueNow.clear();
    }
}
