#pragma once

#include <string>

#include "core/database/ServiceRecords.h"
#include "gui/navigation/CenteredPopup.h"

class Label;
class TextureWidget;

/// A carousel of the makers' other games, each with its prize for installing it.
class WidgetOurGames final : public CenteredPopup {
public:
    void UpdateGUIInfo() override;

private:
    void Bind(Binder& layout) override;

    void Turn(int entries);
    void Right_Clicked();
    void Left_Clicked();
    void btnInstall_Clicked();
    void texMain_Clicked();
    void LoadTexture(const std::string& imagePath);
    /// Null when the database lists no games.
    const OurGameData* Entry() const;

    Ref<TextureWidget> texMain;
    Ref<Label> lblName, lblPrize, lblInstall;
    Ref<SceneObject> waiting, btnInstallPrize, btnInstall, objInstalled;
    int ItemIndex = 0;
};
