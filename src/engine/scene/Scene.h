#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/SceneObject.h"

/// How far the loading of a scene has come.
struct SceneLoad {
    /// From 0 to 1.
    float progress = 0;
    bool isDone = false;
};

/// The world of objects: it makes them, loads scenes of them, runs their frame and destroys them.
class Scene {
public:
    /// Raised for the top of every description or clone that is built, once it is bound and before it wakes.
    static inline Signal<SceneObject&> Built;

    static SceneObject& Create(std::string name, SceneObject* parent = nullptr, bool active = true);
    /// Builds the object that a file under data/ describes, such as "effects/explosion".
    static SceneObject& Instantiate(std::string_view file, SceneObject* parent = nullptr);
    static SceneObject& Instantiate(const DataNode& description, SceneObject* parent = nullptr);

    /// Replaces all roots that are not kept with the `objects` of a file in data/scenes/: "Level 2" is level-2.yaml.
    static void Load(std::string_view name);
    /// The same over several frames, one root in each. A later load cancels it.
    static std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name);
    static const std::string& CurrentName();

    static std::span<SceneObject* const> Roots() { return _roots; }
    /// A root or anything below one, as SceneObject::Find.
    static SceneObject* Find(std::string_view path);
    /// Every component of that class, active or not, in tree order.
    template <class T>
    static std::vector<T*> FindAll()
    {
        std::vector<T*> found;
        for (const SceneObject* root : _roots)
            root->Collect(found);
        return found;
    }
    static int ObjectCount() { return _objectCount; }

    /// All of a frame between its input and its saving and drawing.
    static void RunFrame(double realNow);
    /// Destroys everything, kept or not, and sets the clocks back.
    static void Reset();

private:
    friend class SceneObject;

    static void DestroyLater(SceneObject& object, float delay);
    static void DestroyWhatIsDue();
    static void ContinueLoading();
    static void FinishLoading();

    static inline std::vector<SceneObject*> _roots;
    static inline int _objectCount = 0;
};
