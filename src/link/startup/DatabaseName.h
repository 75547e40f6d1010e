#pragma once

#include <string_view>

/// Whether the server may give the database this name. It names a file in the data folder and that file's stamp in
/// the key/value store, so it must collide with nothing that the game keeps in either.
bool IsSafeDatabaseName(std::string_view name);
