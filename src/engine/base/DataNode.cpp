/*
 * Holds a tree of data whose nodes are text, a list or a map, and converts nodes to C++ values
 * through the Read overloads. A node without content stands for something absent: it has no items
 * or entries, and looking up a key in it gives another such node. Data of the wrong kind ends in
 * Fail, which throws an error with the file and line the node came from.
 */
#include "engine/base/DataNode.h"

#include <variant>

#include "engine/base/Format.h"
#include "engine/base/Text.h"

struct DataNode::Content {
    std::variant<std::string, std::vector<DataNode>, std::vector<Entry>> value;
    Origin origin;
};

namespace {

// Fail throws, so the value is only unwrapped when there is one.
template <class T>
T Parsed(const DataNode& node, std::optional<T> value, std::string_view expected)
{
    if (!value)
        node.Fail(Format("expected {0}, found '{1}'", expected, node.Text()));
    return *value;
}

// A single number fills the whole vector, so 2 becomes (2, 2, 2). A list may stop short of the
// full length but not of `fewest`: for a Vec3, [1, 2] becomes (1, 2, 0). An absent node counts as
// an empty list and fails.
template <class Vector>
void ReadVector(const DataNode& node, Vector& value, std::size_t fewest)
{
    if (node.IsText()) {
        value = Vector(node.As<float>());
        return;
    }
    const std::span<const DataNode> items = node.Items();
    if (items.size() < fewest || items.size() > std::size_t{Vector::length()})
        node.Fail(Format("expected {0} numbers", Vector::length()));
    value = Vector(0);
    for (std::size_t i = 0; i < items.size(); ++i)
        Read(items[i], value[i]);
}

} // namespace

DataNode::DataNode(std::string text, Origin origin)
    : _content(std::make_shared<Content>(Content{std::move(text), origin}))
{
}

DataNode::DataNode(std::vector<DataNode> items, Origin origin)
    : _content(std::make_shared<Content>(Content{std::move(items), origin}))
{
}

DataNode::DataNode(std::vector<Entry> entries, Origin origin)
    : _content(std::make_shared<Content>(Content{std::move(entries), origin}))
{
}

bool DataNode::IsText() const
{
    return _content && std::holds_alternative<std::string>(_content->value);
}

bool DataNode::IsList() const
{
    return _content && std::holds_alternative<std::vector<DataNode>>(_content->value);
}

bool DataNode::IsMap() const
{
    return _content && std::holds_alternative<std::vector<Entry>>(_content->value);
}

// Unlike Items and Entries, this fails on an absent node too, as there is no text to refer to.
const std::string& DataNode::Text() const
{
    if (!IsText())
        Fail("expected a single value");
    return std::get<std::string>(_content->value);
}

// An optional list can be looped over without a check, while text or a map in its place is an
// error. The span points into the node's content and must not outlive it.
std::span<const DataNode> DataNode::Items() const
{
    if (!_content)
        return {};
    if (!IsList())
        Fail("expected a list");
    return std::get<std::vector<DataNode>>(_content->value);
}

std::span<const DataNode::Entry> DataNode::Entries() const
{
    if (!_content)
        return {};
    if (!IsMap())
        Fail("expected keys with values");
    return std::get<std::vector<Entry>>(_content->value);
}

// Returns a reference, so a miss needs a lasting empty node to refer to. This lets lookups be
// chained: node["a"]["b"] is absent, not an error, when "a" is. Keys are searched in order, and
// the first of two equal ones wins.
const DataNode& DataNode::operator[](std::string_view key) const
{
    static const DataNode nothing;
    if (!IsMap())
        return nothing;
    for (const Entry& entry : Entries()) {
        if (entry.key == key)
            return entry.value;
    }
    return nothing;
}

const DataNode& DataNode::Require(std::string_view key) const
{
    const DataNode& node = (*this)[key];
    // The failure is reported at this node, since the absent one has no place of its own.
    if (!node)
        Fail(Format("'{0}' is missing", key));
    return node;
}

DataNode::Origin DataNode::Where() const
{
    return _content ? _content->origin : Origin{"(no data)", 0};
}

void DataNode::Fail(std::string_view problem) const
{
    throw DataError(Format("{0}:{1}: {2}", Where().file, Where().line, problem));
}

// Lets a value be kept as a node, to be read later.
void Read(const DataNode& node, DataNode& value)
{
    value = node;
}

void Read(const DataNode& node, std::string& value)
{
    value = node.Text();
}

void Read(const DataNode& node, bool& value)
{
    value = Parsed(node, ParseBool(node.Text()), "true or false");
}

void Read(const DataNode& node, int& value)
{
    value = Parsed(node, ParseInt(node.Text()), "a whole number");
}

void Read(const DataNode& node, float& value)
{
    value = Parsed(node, ParseFloat(node.Text()), "a number");
}

void Read(const DataNode& node, Vec2& value)
{
    ReadVector(node, value, 2);
}

// Two numbers are enough, and z is then 0.
void Read(const DataNode& node, Vec3& value)
{
    ReadVector(node, value, 2);
}

void Read(const DataNode& node, Vec4& value)
{
    ReadVector(node, value, 4);
}

// Takes the exact name or a lower-case one with hyphens anywhere: both "FadeOut" and "fade-out"
// name FadeOut, but "Fade-Out" doesn't, because only the member is lowered.
bool NamesEnumMember(std::string_view text, std::string_view member)
{
    return text == member || ReplaceAll(text, "-", "") == ToLower(member);
}
