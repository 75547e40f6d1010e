/*
 * Finds YAML files under a list of root folders, parses them into DataNode trees and keeps the
 * results. Load looks among the kept files, then asks for a tree that the helper threads have
 * parsed, and parses on the calling thread last. Find builds on Load: the first request for a
 * folder merges the top entries of its files into one map. The kept trees have no lock; helpers
 * share only `roots`, which they read, and `fileNames`, which has a mutex.
 */
#include "engine/storage/DataFiles.h"

#include <mutex>
#include <optional>
#include <set>

#include <yaml-cpp/yaml.h>

#include "engine/base/Format.h"
#include "engine/base/MadeAhead.h"
#include "engine/base/Paths.h"
#include "engine/base/Text.h"
#include "engine/storage/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kEnding = ".yaml";

struct Library {
    // Searched from front to back, so a file in an earlier root hides one of the same path in a
    // later root.
    std::vector<fs::path> roots{Paths::Data()};
    /// Guards `fileNames`, into which helpers parsing ahead write too.
    std::mutex fileNamesMutex;
    std::set<std::string, std::less<>> fileNames;
    TextMap<DataNode> files;
    // By folder, then by entry name. Find fills it one folder at a time, and AddRoot empties it.
    TextMap<TextMap<DataNode>> entriesByFolder;
    /// By the name that `Load` takes.
    std::optional<MadeAhead<std::string, DataNode>> ahead;
};

Library& TheLibrary()
{
    // Being a local static, it is built on first use and by one thread alone, which matters
    // because Parse may be the first caller from any thread.
    static Library library;
    return library;
}

std::optional<fs::path> Locate(std::string_view path)
{
    for (const fs::path& root : TheLibrary().roots) {
        if (std::error_code error; fs::is_regular_file(root / path, error))
            return root / path;
    }
    return std::nullopt;
}

DataNode Convert(const YAML::Node& node, DataNode::Origin origin)
{
    // An empty value becomes a map without entries. It keeps the line of its parent, since the
    // node's own mark is read only below.
    if (node.IsNull())
        return {std::vector<DataNode::Entry>(), origin};
    // yaml-cpp counts lines from zero. The origin is a copy, so the children start from this line
    // and the caller's origin stays as it was.
    origin.line = node.Mark().line + 1;
    if (node.IsScalar())
        return {node.Scalar(), origin};
    if (node.IsSequence()) {
        std::vector<DataNode> items;
        for (const YAML::Node& item : node)
            items.push_back(Convert(item, origin));
        return {std::move(items), origin};
    }
    std::vector<DataNode::Entry> entries;
    // These views point into the text of the YAML nodes, not into `entries`, whose strings may
    // move as the vector grows.
    std::set<std::string_view> keys;
    for (const auto& entry : node) {
        entries.push_back({entry.first.Scalar(), Convert(entry.second, origin)});
        if (!keys.insert(entry.first.Scalar()).second)
            entries.back().value.Fail(Format("'{0}' is given twice", entries.back().key));
    }
    return {std::move(entries), origin};
}

// Runs on helper threads too, so it must not touch `files` or `entriesByFolder`. Errors name the
// file as "data/..." whichever root it came from.
DataNode ParseFile(std::string_view name)
{
    const std::string path = std::string(name).append(kEnding);
    return DataFiles::Parse(DataFiles::ReadText(path), "data/" + path);
}

// Entry names must be unique across the whole folder. List is sorted, so of two files that define
// the same name, the later one by path gets the failure and the earlier one is named in it.
TextMap<DataNode> GatherEntries(std::string_view folder)
{
    TextMap<DataNode> entries;
    for (const std::string& file : DataFiles::List(folder)) {
        for (const auto& [name, value] : DataFiles::Load(file).Entries()) {
            if (const auto [other, added] = entries.emplace(name, value); !added)
                value.Fail(Format("'{0}' is already defined in {1}", name, other->second.Where().file));
        }
    }
    return entries;
}

} // namespace

const DataNode& DataFiles::Load(std::string_view name)
{
    TextMap<DataNode>& files = TheLibrary().files;
    if (const auto known = files.find(name); known != files.end())
        return known->second;
    if (TheLibrary().ahead) {
        if (std::optional<DataNode> parsed = TheLibrary().ahead->Take(std::string(name)))
            return files.emplace(name, std::move(*parsed)).first->second;
    }
    // A parse that throws adds nothing to `files`, so the next Load of that name tries again.
    return files.emplace(name, ParseFile(name)).first->second;
}

bool DataFiles::Exists(std::string_view name)
{
    return TheLibrary().files.contains(name) || Locate(std::string(name).append(kEnding));
}

std::vector<std::string> DataFiles::List(std::string_view folder)
{
    // The set sorts the names and merges a file that several roots have into one name.
    std::set<std::string> names;
    for (const fs::path& root : TheLibrary().roots) {
        std::error_code missingFolder;
        // With the error code, a root that lacks the folder gives an empty iteration instead of an
        // exception.
        for (const fs::path& file : fs::recursive_directory_iterator(root / folder, missingFolder)) {
            // Names are relative to the root, not to the folder, so that Load takes them as they
            // are: "screens/home/home.yaml" in a root becomes "screens/home/home".
            if (file.extension() == kEnding)
                names.insert(file.lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {names.begin(), names.end()};
}

std::string DataFiles::ReadText(std::string_view path)
{
    const std::optional<fs::path> file = Locate(path);
    std::optional<std::string> text = file ? ReadFile(*file) : std::nullopt;
    if (!text)
        throw DataError(Format("data/{0} is missing", path));
    return std::move(*text);
}

const DataNode& DataFiles::Find(std::string_view folder, std::string_view name)
{
    // Static, because callers get a reference to it. Named recognises it by its testing false.
    static const DataNode nothing;
    auto& folders = TheLibrary().entriesByFolder;
    auto entries = folders.find(folder);
    if (entries == folders.end())
        entries = folders.emplace(folder, GatherEntries(folder)).first;
    const auto entry = entries->second.find(name);
    return entry == entries->second.end() ? nothing : entry->second;
}

const DataNode& DataFiles::Named(std::string_view folder, const DataNode& name)
{
    const DataNode& entry = Find(folder, name.Text());
    if (!entry)
        name.Fail(Format("there is no '{0}' in data/{1}/", name.Text(), folder));
    return entry;
}

DataNode DataFiles::Parse(const std::string& yaml, std::string_view file)
{
    const std::string& fileName = [&]() -> const std::string& {
        // The lock covers just the insertion. A std::set never moves its elements, so the
        // reference stays valid while other threads add names.
        const std::scoped_lock lock(TheLibrary().fileNamesMutex);
        return *TheLibrary().fileNames.emplace(file).first;
    }();
    try {
        return Convert(YAML::Load(yaml), {fileName, 1});
    } catch (const YAML::Exception& error) {
        throw DataError(Format("{0}:{1}: {2}", file, error.mark.line + 1, error.msg));
    }
}

void DataFiles::ParseAhead(const std::vector<std::string>& folders)
{
    Library& library = TheLibrary();
    // `ahead` stays set until StopParsingAhead, so another call before then is ignored, even for
    // other folders.
    if (library.ahead)
        return;
    std::vector<std::string> names;
    for (const std::string& folder : folders) {
        for (std::string& name : List(folder)) {
            if (!library.files.contains(name))
                names.push_back(std::move(name));
        }
    }
    library.ahead.emplace(names, MadeAhead<std::string, DataNode>::FewHelpers(),
                          [] { return [](const std::string& name) { return ParseFile(name); }; });
}

void DataFiles::StopParsingAhead()
{
    TheLibrary().ahead.reset();
}

void DataFiles::AddRoot(const fs::path& folder)
{
    Library& library = TheLibrary();
    if (std::ranges::find(library.roots, folder) != library.roots.end())
        return;
    // What was parsed ahead may come from a file that the new folder hides.
    StopParsingAhead();
    // The helpers read `roots` without a lock, which is a second reason to stop them before this
    // insertion.
    library.roots.insert(library.roots.begin(), folder);
    library.entriesByFolder.clear();
}

void Read(const DataNode& node, Color& value)
{
    // In [red, 0.5] the second item replaces the alpha of the first. Text that is no colour
    // literal is looked up in data/colours/, and the entry found there is read by the same rules.
    if (node.IsList() && node.Items().size() == 2)
        value = node.Items()[0].As<Color>().WithAlpha(node.Items()[1].As<float>());
    else if (const std::optional<Color> literal = Color::Parse(node.Text()))
        value = *literal;
    else
        Read(DataFiles::Named("colours", node), value);
}
