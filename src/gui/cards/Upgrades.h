#pragma once

struct ClientUnit;

/// Whether a card is below the top level and has the parts for the next one.
bool HasPartsToUpgrade(const ClientUnit& card);

/// How many of the player's battle cards could be upgraded now, each with the money at hand.
int CountAffordableUpgrades();
