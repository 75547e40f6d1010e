#include "core/language/GameLang.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/net/Json.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Files.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/RightToLeft.h"

namespace {

/// One section that a text file may have, and how its keys become names.
struct TextSection {
    std::string_view title;
    TextList GameLang::*list;
    std::string_view nameFormat;
};

constexpr TextSection kSections[] = {
    {"static", &GameLang::StTexts, "%{0}%"}, {"dynamic", &GameLang::DyTexts, "%{0}%"},
    {"database", &GameLang::DBTexts, "{0}"}, {"mission", &GameLang::MissionScripts, "%{0}%"},
    {"sprites", &GameLang::SpNames, "{0}"},
};

/// Marks an object that has been flipped, so that it is flipped only once.
class Mirrored final : public Component {};

void Mirror(SceneObject& object)
{
    if (object.Get<Mirrored>() != nullptr)
        return;
    object.Add<Mirrored>();
    object.SetLocalScale(object.LocalScale() * Vec3(-1, 1, 1));
}

} // namespace

void GameLang::LoadTexts()
{
    if (std::exchange(_loaded, true))
        return;
    for (const std::string& file : DataFiles::List("text/" + ToLower(EnumName(EnumLang)))) {
        for (const auto& [title, texts] : DataFiles::Load(file).Entries()) {
            const auto section = std::ranges::find(kSections, title, &TextSection::title);
            if (section == std::end(kSections))
                texts.Fail("'" + title + "' is not a section of a text file");
            for (const auto& [key, text] : texts.Entries()) {
                const std::string written = ReplaceAll(text.Text(), "\\n", "\n");
                (this->*section->list).Add({Format(section->nameFormat, key), ShapeRightToLeft(written), written});
            }
        }
    }
}

void GameLang::Init() const
{
    for (SceneObject* root : Scene::Roots())
        Apply(*root);
}

void GameLang::Apply(SceneObject& object) const
{
    if (std::ranges::count(MirrorObjects, object.Name()) > 0)
        Mirror(object);
    if (Label* label = object.Get<Label>())
        Apply(*label);
    // Ahead of its sprite, since the background is the button's normal look, which the button's own walk renames.
    if (Button* button = object.Get<Button>())
        Apply(*button);
    if (Sprite* sprite = object.Get<Sprite>()) {
        if (const LangText* swap = SpNames.Find(sprite->SpriteName()))
            sprite->SetSpriteName(swap->Written);
    }
    for (SceneObject* child : object.Children())
        Apply(*child);
}

void GameLang::SerialieDicFile(const std::filesystem::path& root) const
{
    std::string lines;
    for (const TextList* list : {&StTexts, &DyTexts, &DBTexts, &MissionScripts}) {
        Json texts = Json::array();
        for (const LangText& text : *list)
            texts.push_back({{"Name", text.Name}, {"Value", text.Written}});
        lines += WriteJson(texts) + '\n';
    }
    const std::filesystem::path file = root / Format("Assets/Resources/Dic{0}.txt", EnumName(EnumLang));
    std::filesystem::create_directories(file.parent_path());
    ReplaceFile(file, lines);
}

void GameLang::Apply(Label& label) const
{
    if (const auto swap = std::ranges::find(Fonts, label.Face(), &LangFont::SrcFont); swap != Fonts.end())
        label.SetFace(swap->DesFont);

    const std::vector<std::string> parts = Split(label.Text(), '$');
    if (parts.size() > 1 && (parts[1] == "Right" || parts[1] == "Left"))
        label.SetAlignment((parts[1] == "Right") == IsRightToLeft() ? TextAlign::Right : TextAlign::Left);
    if (const LangText* text = StTexts.Find(parts[0]))
        label.SetText(text->Value);
}

/// The swaps are taken in order, each renaming the normal or pressed look that bears its name, until the first one
/// that renames the disabled look.
void GameLang::Apply(Button& button) const
{
    const std::string oldNormal(button.NormalSprite()), oldPressed = button.PressedSprite();
    const std::string disabled(button.DisabledSprite());
    std::string normal = oldNormal, pressed = oldPressed;
    for (const LangText& swap : SpNames) {
        if (!normal.empty() && swap.Name == normal)
            normal = swap.Written;
        if (!pressed.empty() && swap.Name == pressed)
            pressed = swap.Written;
        if (!disabled.empty() && swap.Name == disabled) {
            button.SetDisabledSprite(swap.Written);
            break;
        }
    }
    if (normal == oldNormal && pressed == oldPressed)
        return;
    // The pressed look keeps its own name, which only a swap of that name changes.
    if (normal != oldNormal)
        button.SetNormalSprite(normal);
    button.SetPressedSprite(pressed);
}
