#pragma once

#include <list>

#include "engine/render/Layer.h"
#include "engine/scene/Component.h"

/// A component of a kind T that is listed while it runs, so that a frame need not search the scene for it.
template <class T>
class Listed : public Component {
public:
    /// In the order they were enabled.
    static const std::list<T*>& Running() { return _running; }

    /// The last one enabled on any of these layers, or null.
    static T* Newest(LayerMask layers = {})
    {
        for (auto entry = _running.rbegin(); entry != _running.rend(); ++entry)
            if ((*entry)->IsOn(layers))
                return *entry;
        return nullptr;
    }

    bool IsOn(LayerMask layers) const { return _layer.Overlaps(layers); }

protected:
    void OnEnable() override
    {
        _layer = Layer::Of(Object());
        _place = _running.insert(_running.end(), static_cast<T*>(this));
    }

    void OnDisable() override { _running.erase(_place); }

private:
    static inline std::list<T*> _running;
    typename std::list<T*>::iterator _place;
    LayerMask _layer;
};
