#pragma once

class GameManager;

/// Connects each signal of a low layer to what answers it higher up, for as long as the game manager lives.
/// A screen that is itself the answer connects on its own.
void ConnectLayers(GameManager& game);
