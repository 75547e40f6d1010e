#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class AIManager;

/// Lets an AI opponent that passes for a player say a ready-made line now and then, in a new temper each battle.
class ChatBot final : public Component {
public:
    /// Something the bot may remark on.
    struct ChatBotSituation {
        void Init();
        bool isOK() const;
        void ShowChat() const;

        std::string_view name;
        /// This battle's chance that the situation speaks when it applies.
        float value = 0;
        Vec2 MinMax{0};
        std::vector<int> ChatIds;
    };

    void ResetFromDB();

    /// The id of a chat template, to be sent in the opponent's name.
    static inline Signal<int> LineToSend;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    std::array<ChatBotSituation*, 8> Situations();
    void ScheduleCheck();
    void LogState() const;
    /// Null when the bot has nothing to say.
    const ChatBotSituation* ChooseSituation() const;

    Vec2 CheckInterval{0}; ///< seconds
    float CanChat = 0;
    Vec2 ChatProbability{0};
    ChatBotSituation PowerDiffUp{"PowerDiffUp"}, PowerDiffDown{"PowerDiffDown"};
    ChatBotSituation PlayerPowerJumpDown{"PlayerPowerJumpDown"}, AIPowerJumpDown{"AIPowerJumpDown"};
    ChatBotSituation LateStart{"LateStart"}, StartGame{"StartGame"}, EndGame{"EndGame"}, RandomChat{"RandomChat"};

    float chatProbability = 0;
    bool _canChat = false;
    float _interval = 0, _checkInterval = 0, _checkIntervalApprox = 0;
    /// As they were at the last check.
    float _oldPlayerPower = 0, _oldAiPower = 0;
    Ref<AIManager> _AImanager;
};
