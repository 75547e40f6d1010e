#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/DataNode.h"

/// The files under data/. Each YAML file is parsed once; a missing or malformed one throws a DataError.
class DataFiles {
public:
    /// A YAML file by its path without the ending, such as "screens/home/home".
    static const DataNode& Load(std::string_view name);
    static bool Exists(std::string_view name);
    /// The names of the YAML files in a folder and below it, sorted.
    static std::vector<std::string> List(std::string_view folder);
    /// Any file by its path, such as "database.txt".
    static std::string ReadText(std::string_view path);

    /// The entry of that name at the top of any YAML file in a folder, such as "styles", or nothing.
    static const DataNode& Find(std::string_view folder, std::string_view name);
    /// The entry that `name` holds the name of; fails at `name` when there is none.
    static const DataNode& Named(std::string_view folder, const DataNode& name);

    /// YAML from anywhere else; `file` names it in errors. Any thread may call it.
    static DataNode Parse(const std::string& yaml, std::string_view file);
    /// Begins parsing the YAML files of these folders on helper threads, in this order, for `Load` to take. Does
    /// nothing while helpers are still at it.
    static void ParseAhead(const std::vector<std::string>& folders);
    /// Waits for the helpers to finish the files they have begun, and leaves the rest to `Load`.
    static void StopParsingAhead();
    /// Searches another folder before data/, as the tests do for theirs.
    static void AddRoot(const std::filesystem::path& folder);
};

/// "#RRGGBB", "#RRGGBBAA", a name from data/colours/, or [colour, opacity].
void Read(const DataNode& node, Color& value);
