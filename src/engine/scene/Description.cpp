/*
 * Turns a short-hand object description into a plain one that Blueprint can build. Resolve looks
 * in its cache and otherwise calls Expand, which has Apply lay the description over an empty
 * object: first the include and the styles, then the description's own keys, then its children,
 * and last its changes to named descendants. Children go through Expand in turn, once for each
 * copy if they repeat. Nodes are not edited in place; each change makes a new map or list that
 * keeps the origin, so errors can still point at the source.
 */
#include "engine/scene/Description.h"

#include <algorithm>
#include <map>

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFiles.h"

namespace {

using Entries = std::vector<DataNode::Entry>;

// Apply goes one deeper for each base, level of children and `set` entry, so a file that includes
// itself ends in an error rather than a stack overflow.
constexpr int kDeepestNesting = 64;

DataNode Expand(const DataNode& description, int depth);

Entries EntriesOf(const DataNode& map)
{
    return {map.Entries().begin(), map.Entries().end()};
}

/// The map with one value replaced, added or, for nothing, removed.
DataNode With(const DataNode& map, std::string_view key, DataNode value)
{
    Entries entries = EntriesOf(map);
    // A replaced value keeps its place and a new key goes last. The order matters, as Blueprint
    // attaches components in the order of their keys.
    const auto entry = std::ranges::find(entries, key, &DataNode::Entry::key);
    if (entry == entries.end())
        entries.push_back({std::string(key), std::move(value)});
    else
        entry->value = std::move(value);
    std::erase_if(entries, [](const DataNode::Entry& each) { return !each.value; });
    return {std::move(entries), map.Where()};
}

/// Maps merge key by key; anything else is replaced.
DataNode Merge(const DataNode& base, const DataNode& over)
{
    // {a: 1, b: 2} under {b: 3, c: 4} gives {a: 1, b: 3, c: 4}. Lists are not joined: the upper
    // one wins whole.
    if (!base.IsMap() || !over.IsMap())
        return over;
    DataNode merged(EntriesOf(base), over.Where());
    for (const auto& [key, value] : over.Entries())
        merged = With(merged, key, Merge(base[key], value));
    return merged;
}

std::string SubstituteInText(std::string text, const DataNode& values)
{
    // Only text can go inside other text; the name of a list or a map stays as written, and so
    // does an unknown name.
    for (const auto& [name, value] : values.Entries()) {
        if (value.IsText() && text.find("$(") != text.npos)
            text = ReplaceAll(text, "$(" + name + ")", value.Text());
    }
    return text;
}

/// Puts the values in place of "$(name)". One that stands alone may be a list or a map.
DataNode Substitute(const DataNode& node, const DataNode& values)
{
    if (node.IsList()) {
        std::vector<DataNode> items;
        for (const DataNode& item : node.Items())
            items.push_back(Substitute(item, values));
        return {std::move(items), node.Where()};
    }
    if (node.IsMap()) {
        Entries entries;
        for (const auto& [key, value] : node.Entries())
            entries.push_back({key, Substitute(value, values)});
        return {std::move(entries), node.Where()};
    }
    const std::string& text = node.Text();
    if (text.find("$(") == text.npos)
        return node;
    // For "$(icon)", 7 long, substr(2, 4) gives "icon", and the value is returned as a node,
    // whatever its kind. In "$(a) of $(b)" the same cut gives "a) of $(b", which is no ordinary
    // name, so the text is filled in piece by piece below.
    if (const DataNode& whole = values[text.substr(2, text.size() - 3)]; whole && text.starts_with("$("))
        return whole;
    return {SubstituteInText(text, values), node.Where()};
}

bool IsNamed(const DataNode& object, std::string_view name)
{
    return object["name"].IsText() && object["name"].Text() == name;
}

DataNode WithChild(const DataNode& object, std::size_t index, DataNode child)
{
    const auto old = object["children"].Items();
    std::vector<DataNode> children(old.begin(), old.end());
    children.resize(std::max(children.size(), index + 1));
    children[index] = std::move(child);
    return With(object, "children", {std::move(children), object.Where()});
}

/// The object with its first descendant of that name changed, or nothing when it has none.
template <class Change>
DataNode ChangeDescendant(const DataNode& object, std::string_view name, const Change& change)
{
    // All direct children are tried before any is searched deeper. The second loop then goes
    // through one child's whole branch before the next, so a deep match under the first child
    // comes before a shallower one under the second.
    const auto children = object["children"].Items();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (IsNamed(children[i], name))
            return WithChild(object, i, change(children[i]));
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (DataNode changed = ChangeDescendant(children[i], name, change))
            return WithChild(object, i, std::move(changed));
    }
    return {};
}

DataNode Append(const DataNode& object, const std::vector<DataNode>& newcomers)
{
    const auto old = object["children"].Items();
    std::vector<DataNode> children(old.begin(), old.end());
    children.insert(children.end(), newcomers.begin(), newcomers.end());
    return With(object, "children", {std::move(children), object.Where()});
}

/// One copy for each count of `repeat` or each entry of `each`, moved on by `step` and set in rows of `columns`.
void ExpandCopies(const DataNode& description, int depth, std::vector<DataNode>& copies)
{
    const auto each = description["each"].Items();
    // A given `repeat` overrides the number of entries. With `repeat: 5` and three entries, the
    // last two copies get only "i" and "n".
    const int count = description.Get<int>("repeat", each.size());
    const int columns = description.Get("columns", 0);
    const Vec3 step = description.Get("step", Vec3(0));
    const DataNode::Origin origin = description.Where();
    const auto text = [&](auto number) { return DataNode(Format("{0}", number), origin); };

    // These keys have done their work here. Left in, they would reach the finished object, where
    // Blueprint refuses them.
    DataNode model = description;
    for (const char* key : {"repeat", "each", "step", "columns"})
        model = With(model, key, {});
    for (int i = 0; i < count; ++i) {
        DataNode values(Entries{{"i", text(i)}, {"n", text(i + 1)}}, origin);
        // The entries of a map become names of their own and may even replace "i" and "n"; any
        // other entry is called "item".
        if (std::cmp_less(i, each.size()))
            values = each[i].IsMap() ? Merge(values, each[i]) : With(values, "item", each[i]);
        const DataNode copy = Expand(Substitute(model, values), depth);
        // The copy's own place, which may come from a style, is the starting point. With a step of
        // (10, -20, 0) and 3 columns, copy 5 stands in column 2 of row 1 and moves by (20, -20,
        // 0); without columns it moves by (50, -100, 0).
        const Vec3 at = copy.Get("at", Vec3(0)) + step * (columns > 0 ? Vec3(i % columns, i / columns, 0) : Vec3(i));
        copies.push_back(With(copy, "at", {std::vector{text(at.x), text(at.y), text(at.z)}, origin}));
    }
}

std::vector<DataNode> ExpandChildren(const DataNode& list, int depth)
{
    std::vector<DataNode> children;
    for (const DataNode& child : list.Items()) {
        // Looked up in the child as written, before its styles are laid in, so a `repeat` that
        // stands in a style makes no copies.
        if (child["repeat"] || child["each"])
            ExpandCopies(child, depth, children);
        else
            children.push_back(Expand(child, depth));
    }
    return children;
}

/// The styles and the included file of a description, with their parameters filled in.
std::vector<DataNode> BasesOf(const DataNode& description)
{
    std::vector<DataNode> bases;
    if (const DataNode& file = description["include"]) {
        if (!DataFiles::Exists(file.Text()))
            file.Fail(Format("there is no data/{0}.yaml", file.Text()));
        bases.push_back(DataFiles::Load(file.Text()));
    }
    const DataNode& styles = description["style"];
    // The order of the bases is their precedence: Apply lays them down in turn, so a later style
    // covers an earlier one, and each style covers the include.
    for (const DataNode& style : styles.IsText() ? std::span(&styles, 1) : styles.Items())
        bases.push_back(DataFiles::Named("styles", style));

    const DataNode& given = description["with"];
    for (const auto& [name, value] : given.Entries()) {
        // One base that declares the name is enough; a misspelt name is declared by none and is
        // refused.
        if (std::ranges::none_of(bases, [&name = name](const DataNode& base) { return bool(base["params"][name]); }))
            value.Fail(Format("there is no parameter '{0}' to give", name));
    }
    for (DataNode& base : bases) {
        // The declared values are defaults. With params {w: 10, h: 5}, a given w of 20 leaves h at
        // 5, and a given name that this base does not declare is passed over.
        DataNode values = base["params"];
        for (const auto& [name, value] : given.Entries())
            values = values[name] ? With(values, name, value) : values;
        if (values)
            base = Substitute(With(base, "params", {}), values);
    }
    return bases;
}

/// Lays a description over an expanded object.
DataNode Apply(DataNode object, const DataNode& description, int depth)
{
    if (depth > kDeepestNesting)
        description.Fail("this includes itself");
    // Reached when a description brings params that nobody has filled in, such as a file that is
    // opened directly; its defaults then apply. The params are taken off first, so this recurses
    // only once.
    if (description["params"])
        return Apply(object, Substitute(With(description, "params", {}), description["params"]), depth);

    for (const DataNode& base : BasesOf(description))
        object = Apply(object, base, depth + 1);
    // Read after the bases but before the description's own keys: the children below go into the
    // slot that a base offers. A slot that the description itself names is meant for whoever uses
    // it as a base.
    const DataNode slot = object["slot"];

    for (const auto& [key, value] : description.Entries()) {
        if (key == "style" || key == "include" || key == "with" || key == "set" || key == "children")
            continue;
        // `Sprite: none` takes away a component that a base brought in, as With drops a key whose
        // value is nothing.
        const bool removed = key[0] >= 'A' && key[0] <= 'Z' && value.IsText() && value.Text() == "none";
        object = With(object, key, removed ? DataNode() : Merge(object[key], value));
    }

    const auto change = [&](std::string_view name, const DataNode& cause, const auto& how) {
        object = ChangeDescendant(object, name, how);
        if (!object)
            cause.Fail(Format("nothing in here is called '{0}'", name));
    };
    if (const DataNode& list = description["children"]) {
        const std::vector<DataNode> children = ExpandChildren(list, depth + 1);
        if (slot)
            change(slot.Text(), slot, [&](const DataNode& holder) { return Append(holder, children); });
        else
            object = Append(object, children);
    }
    // Comes after the children, so that it can change those just added as well as inherited ones.
    // The part is expanded already, so Apply lays the entry over it instead of starting from
    // nothing.
    for (const DataNode::Entry& entry : description["set"].Entries()) {
        change(entry.key, entry.value,
               [&](const DataNode& part) { return With(Apply(part, entry.value, depth + 1), "slot", {}); });
    }
    return object;
}

DataNode Expand(const DataNode& description, int depth)
{
    // The slot has served the layers inside Apply, and Blueprint knows no such key.
    return With(Apply({Entries(), description.Where()}, description, depth), "slot", {});
}

} // namespace

const DataNode& Description::OfFile(std::string_view file)
{
    return Resolve(DataFiles::Load(file));
}

const DataNode& Description::Resolve(const DataNode& description)
{
    // The source is kept beside its expansion, so that its identity is never given to another node.
    static std::map<const void*, std::pair<DataNode, DataNode>> expanded;
    auto known = expanded.find(description.Identity());
    // Expand runs before anything is stored, so a description that fails leaves no entry.
    // References into a std::map stay valid as it grows, which lets callers keep the result.
    if (known == expanded.end())
        known = expanded.try_emplace(description.Identity(), description, Expand(description, 0)).first;
    return known->second.second;
}
