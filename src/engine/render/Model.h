#pragma once

#include <string_view>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/model/ModelLibrary.h"
#include "engine/scene/Ref.h"

/// Shows a model from data/models/, with an object below this one for each of its named groups.
/// A child that is described with the name of a group becomes that group, so it can carry components and children.
class Model final : public Component {
public:
    /// Replaces the model; for a component that was added by code, or one whose model is not known in advance.
    void Load(std::string_view name);
    void Load(ModelRequest request);

    /// A side in the palette: "blue" or "red".
    void SetTeam(std::string_view team);
    /// Recolours by a map of palette names, as `swap` does in a model.
    void SetSwap(const DataNode& swap);
    /// Multiplies the colours of every group.
    void SetTint(Color tint);
    /// Covers every group with a colour, by its alpha.
    void SetFlash(Color flash);

    /// The first group of that name, or null.
    SceneObject* Group(std::string_view name) const;
    /// Every copy of a repeated or mirrored group.
    std::vector<SceneObject*> Groups(std::string_view name) const;
    /// Around the groups that are showing, in the world.
    Bounds WorldBounds() const;

    /// Clips can drive "flash", the alpha of the flash.
    bool SetProperty(std::string_view name, float value) override;

private:
    struct Part {
        Ref<SceneObject> object;
        Ref<MeshRenderer> renderer;
    };

    void Bind(Binder& layout) override;
    void Build(const ModelNode& node, SceneObject& object, std::vector<SceneObject*>& described);
    void Recolour();
    void Unload();

    ModelRequest _request;
    MeshLook _look;
    std::shared_ptr<Material> _material;
    /// This object, then the groups in tree order.
    std::vector<Part> _parts;
};
