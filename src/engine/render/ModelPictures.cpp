/*
 * Finds the framing declared for a picture name, plans a view of it and renders that to an image.
 * Names, sizes and drawing share the HasSubject test for whether a picture exists.
 */
#include "engine/render/ModelPictures.h"

#include "engine/render/Renderer.h"
#include "engine/render/model/PictureFraming.h"
#include "engine/storage/DataFiles.h"

namespace {

PictureFraming FramingOf(std::string_view name)
{
    constexpr std::string_view kInTeam = "-in-";
    const DataNode& entry = DataFiles::Find("pictures", name);
    const std::size_t cut = name.rfind(kInTeam);
    // An entry under the full name wins. Otherwise "knight-in-red" is cut at 6, giving the entry
    // "knight" and, from 6 + 4 = 10, the team "red".
    if (entry || cut == name.npos)
        return PictureFraming(entry);
    PictureFraming framing(DataFiles::Find("pictures", name.substr(0, cut)));
    framing.SetTeam(name.substr(cut + kInTeam.size()));
    return framing;
}

Image Draw(const PictureFraming& framing)
{
    if (!framing.HasSubject())
        return {};
    ViewPlan plan;
    // Pixel sizes must be whole: 50.3 by 40 units becomes 100.6 by 80, rounded to 101 by 80.
    framing.Plan(plan, glm::round(framing.Size() * ModelPictures::kPixelsPerUnit));
    return Renderer::Snapshot(plan);
}

} // namespace

std::vector<std::string> ModelPictures::Names()
{
    std::vector<std::string> names;
    for (const std::string& file : DataFiles::List("pictures"))
        for (const auto& [name, entry] : DataFiles::Load(file).Entries())
            if (PictureFraming(entry).HasSubject())
                names.push_back(name);
    return names;
}

std::optional<Vec2> ModelPictures::SizeOf(std::string_view name)
{
    const PictureFraming framing = FramingOf(name);
    return framing.HasSubject() ? std::optional(framing.Size()) : std::nullopt;
}

Image ModelPictures::Render(std::string_view name)
{
    return Draw(FramingOf(name));
}

Image ModelPictures::RenderEntry(const DataNode& entry)
{
    return Draw(PictureFraming(entry));
}
