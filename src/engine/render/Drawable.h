#pragma once

#include <vector>

#include "engine/render/Layer.h"
#include "engine/scene/Component.h"

class ViewPlan;

/// A component that shows in the cameras which see its layer.
class Drawable : public Component {
public:
    /// Has every running drawable on these layers add itself, in the order they were enabled.
    static void AddAllTo(ViewPlan& plan, LayerMask layers);

    virtual void AddTo(ViewPlan& plan) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// An empty drawable is passed over without a look, which counts when thousands of effects wait for their turn.
    void SetEmpty(bool empty);

private:
    /// A frame reads these in a row, without going to each drawable, to find what it may draw.
    struct Entry {
        Drawable* drawable; ///< Null once disabled, until the list is next packed.
        LayerMask layers;
        bool empty;
    };

    static constexpr std::size_t kUnlisted = -1;

    static void Pack();

    static inline std::vector<Entry> _running;
    static inline std::size_t _vacant = 0;
    std::size_t _slot = kUnlisted;
    bool _empty = false;
};
