#pragma once

#include <string_view>

/// Throws a DatabaseError when the loaded tables lack a row that the game, or another table, takes for granted.
void CrossCheckTables(std::string_view adSection);
