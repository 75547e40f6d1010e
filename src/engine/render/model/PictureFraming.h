#pragma once

#include "engine/base/DataNode.h"
#include "engine/render/frame/ViewPlan.h"

/// How a model is posed, lit and framed for a picture; docs/rendering.md describes each setting.
class PictureFraming {
public:
    /// Reads an entry of data/pictures/, on top of the entry that it is `like`.
    explicit PictureFraming(const DataNode& entry);

    /// False for an entry that only holds settings for others.
    bool HasSubject() const { return static_cast<bool>(_model); }
    Vec2 Size() const { return _size; }
    void SetTeam(std::string_view team) { _team = team; }
    void Plan(ViewPlan& plan, glm::ivec2 pixels) const;

private:
    void ReadSetting(const std::string& key, const DataNode& value);
    std::shared_ptr<const Mesh> PosedMesh() const;
    Viewpoint ViewOf(const Mesh& mesh, glm::ivec2 pixels) const;

    DataNode _model;
    DataNode _swap;
    DataNode _pose;
    std::vector<std::string> _hide;
    std::string _team = "blue";
    Color _tint;
    Vec2 _size{190, 200};
    Vec2 _fit{0.96f, 0.8f};
    Vec2 _offset{0};
    float _yaw = 45;
    float _pitch = 18;
    float _fieldOfView = 24;
    float _sunYaw = -30;
    float _sunPitch = 45;
    float _sunStrength = 0.6f;
    bool _groundShadow = true;
};
