#include "engine/render/ModelPictures.h"

#include "engine/render/Renderer.h"
#include "engine/render/model/PictureFraming.h"
#include "engine/storage/DataFiles.h"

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
    const PictureFraming framing(DataFiles::Find("pictures", name));
    return framing.HasSubject() ? std::optional(framing.Size()) : std::nullopt;
}

Image ModelPictures::Render(std::string_view name)
{
    return RenderEntry(DataFiles::Find("pictures", name));
}

Image ModelPictures::RenderEntry(const DataNode& entry)
{
    const PictureFraming framing(entry);
    if (!framing.HasSubject())
        return {};
    ViewPlan plan;
    framing.Plan(plan, glm::round(framing.Size() * kPixelsPerUnit));
    return Renderer::Snapshot(plan);
}
