#pragma once

#include <vector>

#include "engine/scene/Component.h"

struct QuestData;

/// Keeps the one quest of each category that the player is working on, and pays for it when it is claimed.
/// The profile's `quests` text holds one digit for each category: the number of that quest.
class QuestManager final : public Component {
public:
    static void RefreshQuests();
    static int LatestQuestNo(int category);
    static bool AnyQuestIsFinished();
    /// Pays and moves on. Refuses any quest but the current one, and one whose successor has no digit.
    static void Claim(int category, int questNo);

    static inline Ref<QuestManager> Me;
    static inline int Categories = 1;
    /// Rows of the database, by category; null where nothing is left to do.
    static inline std::vector<QuestData*> currentQuests;

private:
    /// The database must be loaded.
    void Awake() override;
    void OnDestroy() override;
};
