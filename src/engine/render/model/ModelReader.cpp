/*
 * Reads model files into trees of groups. A part is another model, a group of parts or a shape; it
 * is then placed, repeated and mirrored. A model that extends another lists its parts as
 * replacements, which take the place of parts with the same name while the base is read. Read
 * starts a new reader each time, so depth and replacements never carry over from one model to the
 * next.
 */
#include "engine/render/model/ModelReader.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/render/model/ShapeReader.h"
#include "engine/storage/DataFiles.h"

namespace {

constexpr int kDeepestUse = 16;

// AddCopies rejects a part with any other key, so a new key has to be listed here as well.
constexpr auto kPartKeys = std::to_array<std::string_view>(
    {"box",   "cylinder", "cone",    "sphere", "dome",  "wedge",  "star",  "group", "use",    "name",
     "parts", "swap",     "at",      "rotate", "scale", "repeat", "turn",  "step",  "mirror", "colour",
     "cap",   "stripes",  "chamfer", "top",    "shift", "sides",  "bands", "axis"});

const std::map<std::string, std::string>& FilesByModel()
{
    static const auto files = [] {
        std::map<std::string, std::string> found;
        for (const std::string& path : DataFiles::List("models")) {
            // Models are known by file name alone: `models/a/tank` is found as `tank`, so a second
            // `tank` in another folder is an error.
            const auto [entry, isNew] = found.emplace(path.substr(path.rfind('/') + 1), path);
            if (!isNew)
                throw DataError(path + ".yaml: " + entry->second + ".yaml has the same name");
        }
        // The palette lies among the models but is not one.
        found.erase("palette");
        return found;
    }();
    return files;
}

std::string GroupNameOf(const DataNode& part)
{
    return part.Get<std::string>(part["group"] ? "group" : "name");
}

std::vector<ModelGroup> Repeated(const ModelGroup& original, const DataNode& part)
{
    // The original counts as the first copy, and a count of zero or less gives none.
    std::vector<ModelGroup> copies(std::max(part.Get("repeat", 1), 0), original);
    for (std::size_t i = 1; i < copies.size(); ++i) {
        const Quat turn = Euler(part.Get("turn", Vec3(0)) * static_cast<float>(i));
        copies[i].rotation = turn * original.rotation;
        // Turning the position too sends the copies round the parent's origin. Without a turn, a
        // part at (1, 0, 0) with a step of (2, 0, 0) and three copies lands at x 1, 3 and 5.
        copies[i].position = turn * original.position + part.Get("step", Vec3(0)) * static_cast<float>(i);
    }
    return copies;
}

void AddReflections(std::vector<ModelGroup>& copies, const DataNode& part)
{
    for (const char axis : part.Get<std::string>("mirror")) {
        if (axis < 'x' || axis > 'z')
            part["mirror"].Fail("a mirror is x, y, z or xz");
        // The loop runs over a snapshot, since `copies` grows inside it. Each axis doubles the
        // list, so one part with `xz` becomes four.
        for (ModelGroup& copy : std::vector(copies)) {
            copy.Reflect(axis - 'x');
            copies.push_back(std::move(copy));
        }
    }
}

} // namespace

std::vector<std::string> ModelReader::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, path] : FilesByModel())
        names.push_back(name);
    return names;
}

const DataNode& ModelReader::FileOf(const DataNode& name)
{
    const auto file = FilesByModel().find(name.Text());
    if (file == FilesByModel().end())
        name.Fail("there is no model '" + name.Text() + "'");
    return DataFiles::Load(file->second);
}

ModelGroup ModelReader::Read(const DataNode& model, const ModelPalette& palette)
{
    ModelGroup root;
    ModelReader().ReadFile(model, palette, root);
    return root;
}

void ModelReader::ReadFile(const DataNode& model, const ModelPalette& palette, ModelGroup& into)
{
    if (++_fileDepth > kDeepestUse)
        model.Fail("this model uses or extends itself");
    if (const DataNode& base = model["extends"]) {
        // Replacements from here on belong to this file and are dropped once it is read. Those of
        // models that extend it come before, which is how ReadPart knows the outermost.
        const std::size_t first = _replacements.size();
        for (const DataNode& part : model["parts"].Items())
            _replacements.push_back({part});
        ReadFile(FileOf(base), palette, into);

        // What replaced nothing is an addition.
        for (std::size_t i = first; i < _replacements.size(); ++i)
            if (!_replacements[i].used)
                ReadPart(DataNode(_replacements[i].part), palette, into);
        _replacements.resize(first);
    } else {
        ReadParts(model.Require("parts"), palette, into);
    }
    --_fileDepth;
}

void ModelReader::ReadParts(const DataNode& parts, const ModelPalette& palette, ModelGroup& into)
{
    for (const DataNode& part : parts.Items())
        ReadPart(part, palette, into);
}

void ModelReader::ReadPart(const DataNode& part, const ModelPalette& palette, ModelGroup& into)
{
    // The outermost model's replacement wins, and those that it overrules count as used too.
    const std::string name = GroupNameOf(part);
    std::optional<std::size_t> winner;
    // Parts without a name skip the search, so they can never be replaced.
    for (std::size_t i = 0; i < _replacements.size() && !name.empty(); ++i) {
        if (_replacements[i].beingRead || GroupNameOf(_replacements[i].part) != name)
            continue;
        _replacements[i].used = true;
        winner = winner.value_or(i);
    }
    if (winner)
        ReadReplacement(*winner, palette, into);
    else
        AddCopies(part, palette, into);
}

void ModelReader::ReadReplacement(std::size_t index, const ModelPalette& palette, ModelGroup& into)
{
    // The mark keeps a part of the same name inside this replacement from being replaced by it
    // again without end.
    _replacements[index].beingRead = true;
    AddCopies(DataNode(_replacements[index].part), palette, into);
    _replacements[index].beingRead = false;
}

void ModelReader::AddCopies(const DataNode& part, const ModelPalette& palette, ModelGroup& into)
{
    for (const auto& [key, value] : part.Entries())
        if (std::ranges::find(kPartKeys, key) == kPartKeys.end())
            value.Fail("a part has no '" + key + "'");

    ModelGroup group;
    // The swapped palette reaches only what is read inside this part.
    if (part["use"])
        ReadFile(FileOf(part["use"]), palette.Swapped(part["swap"]), group);
    else if (part["group"])
        ReadParts(part["parts"], palette.Swapped(part["swap"]), group);
    else
        group = ReadShape(part, palette);
    // Set after the contents, because ReadShape's result overwrites the whole group.
    group.name = GroupNameOf(part);
    group.position = part.Get("at", Vec3(0));
    group.rotation = Euler(part.Get("rotate", Vec3(0)));
    group.scale = part.Get("scale", Vec3(1));

    std::vector<ModelGroup> copies = Repeated(group, part);
    // Mirrors follow the placing and repeating, since a reflection flips the position of each copy
    // too.
    AddReflections(copies, part);
    for (ModelGroup& copy : copies) {
        // A group without a name cannot be addressed, so its contents merge into the parent at
        // once. Named copies each become a child, all under the same name.
        if (copy.name.empty())
            into.Absorb(std::move(copy));
        else
            into.children.push_back(std::move(copy));
    }
}
