#pragma once

class DataNode;

/// Fills Game, GameDic and GameColors from the tree of data/settings.yaml. Throws a DataError when it is malformed.
void ApplyBuildSettings(const DataNode& settings);
