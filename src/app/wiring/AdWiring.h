#pragma once

class GameManager;

/// Tells the ad service of battles begun and ended, and the top bar whether there is a video to offer.
void ConnectAds(GameManager& game);
