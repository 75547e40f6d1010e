#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/language/AppStore.h"
#include "core/language/TextList.h"
#include "engine/ui/text/Font.h"

class Button;
class Label;
class SceneObject;

/// One language: its texts, and what it changes in the scene.
class GameLang {
public:
    using LangText = ::LangText;

    enum class Alignment { LeftToRight, RightToLeft };

    struct LangFont {
        Typeface SrcFont, DesFont;
    };

    /// Reads and shapes every file in the language's folder under data/text, unless that is done already.
    void LoadTexts();
    /// Applies the language to every object of the scene. Applying it again changes nothing.
    void Init() const;
    /// Applies the language to an object and all below it.
    void Apply(SceneObject& object) const;
    /// Writes the four text lists as the dictionary file that the server hands out.
    void SerialieDicFile(const std::filesystem::path& root = ".") const;

    bool IsRightToLeft() const { return LangAlign == Alignment::RightToLeft; }

    EnumLangs EnumLang = EnumLangs::En;
    Alignment LangAlign = Alignment::LeftToRight;
    std::vector<std::string> MirrorObjects; ///< object names
    std::vector<LangFont> Fonts;
    TextList StTexts, DyTexts, DBTexts, SpNames, MissionScripts;

private:
    void Apply(Label& label) const;
    void Apply(Button& button) const;

    bool _loaded = false;
};
