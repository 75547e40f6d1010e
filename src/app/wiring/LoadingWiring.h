#pragma once

class GameManager;

/// Leads matches and restarts to the loading screen, and its requests to the game manager.
void ConnectLoadingScreen(GameManager& game);
