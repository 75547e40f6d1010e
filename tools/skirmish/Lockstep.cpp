#include "skirmish/Lockstep.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "skirmish/RandomPlayer.h"
#include "skirmish/Skirmish.h"

namespace {

constexpr int kStepsBetweenStalls = 100;
constexpr int kLongestStall = 60;

/// One player's device: its own battle, and the peer's drops that are still on the wire.
class Device {
public:
    Device(const Battlefield& field, bool isHost, std::uint64_t matchSeed, std::uint64_t seed)
        : _random(seed), _player(_random.Next())
    {
        _battle.Reset(field, EvenSetup(matchSeed, isHost));
        _battle.InAction = true;
    }

    bool IsPlaying() const { return _battle.InAction; }
    const std::vector<std::uint64_t>& Digests() const { return _digests; }

    void FixedStep(Device& peer)
    {
        if (!IsPlaying())
            return;
        while (const auto drop = _player.Decide(_battle, Team::Player)) {
            // As in the game, a drop that the rules refuse is no drop, and the peer never hears of it.
            if (const GameUnitController* unit = _battle.DropPlayerCard(drop->CardUid, drop->WayLine, drop->Point))
                peer.Post(*drop, unit->StartFrame);
        }
        TakeArrivals();
        Stall(peer);

        const int framesBefore = _battle.TotFrames;
        _battle.Step();
        if (_battle.TotFrames != framesBefore)
            _digests.push_back(_battle.StateDigest());
    }

private:
    struct Message {
        Drop Card;
        int StartFrame;
        int ArrivalFrame;
    };

    void Post(const Drop& drop, int startFrame)
    {
        _inbox.push_back({drop, startFrame, _random.Range(_battle.TotFrames, startFrame)});
    }

    /// Messages keep their order, as on the real link: one that is due waits for those sent before it.
    void TakeArrivals()
    {
        for (; !_inbox.empty() && _inbox.front().ArrivalFrame <= _battle.TotFrames; _inbox.pop_front()) {
            const auto& [card, startFrame, arrivalFrame] = _inbox.front();
            _battle.SpawnMovingUnit(card.CardUid, startFrame, Team::Opponent, card.WayLine, card.Point);
        }
    }

    void Stall(const Device& peer)
    {
        if (_random.Range(0, kStepsBetweenStalls) == 0)
            _battle.WaitFrames = _random.Range(1, kLongestStall);
        // One step further, and a card that the peer drops now could not arrive before its start.
        const int lead = _battle.TotFrames - peer._battle.TotFrames;
        if (peer.IsPlaying() && lead >= std::max(1, BattleParams::StartUnitDelay - 1))
            _battle.WaitFrames = std::max(_battle.WaitFrames, 1);
    }

    RandomSource _random;
    RandomPlayer _player;
    Battle _battle;
    std::deque<Message> _inbox;
    std::vector<std::uint64_t> _digests;
};

} // namespace

std::optional<int> FindDesync(const Battlefield& field, std::uint64_t seed)
{
    RandomSource seeds(seed);
    const std::uint64_t matchSeed = seeds.Next();
    Device host(field, true, matchSeed, seeds.Next());
    Device guest(field, false, matchSeed, seeds.Next());
    while (host.IsPlaying() || guest.IsPlaying()) {
        host.FixedStep(guest);
        guest.FixedStep(host);
    }

    if (host.Digests() == guest.Digests())
        return std::nullopt;
    return static_cast<int>(std::ranges::mismatch(host.Digests(), guest.Digests()).in1 - host.Digests().begin()) + 1;
}
