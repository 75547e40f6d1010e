#pragma once

#include "core/database/Enumerations.h"

/// What kind of opponent the server should look for, and for how long.
struct SearchTerms {
    /// From the player's trophies and the database.
    static SearchTerms For(OperationKind kind);

    int score = 0;
    int scoreRange = 0;
    float timeout = 0; ///< seconds
};
