#pragma once

#include <string>

#include "core/language/AppStore.h"
#include "engine/scene/Component.h"

class Label;

/// One entry of the profile pop-up's language menu.
class GUILanguageMenuItem final : public Component {
public:
    /// The language's own name for itself.
    const std::string& Name() const;

    Signal<> Chosen;
    EnumLangs enumLang = EnumLangs::sys;

private:
    void Bind(Binder& layout) override;
    void btnMain_clicked();

    Ref<Label> lblMain;
};
