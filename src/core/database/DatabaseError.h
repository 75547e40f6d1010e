#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// A fault in the database text, named by the section it is in.
struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;

    DatabaseError(std::string_view section, std::string_view problem)
        : std::runtime_error("Section: " + std::string(section) + " " + std::string(problem))
    {
    }
};
