/*
 * Measures silence in battle steps rather than seconds. Step advances the count, pings mark the
 * step at which each side was last heard, and Judge grades the gap between the two. Configure must
 * run first to set the thresholds.
 */
#include "link/realtime/LinkWatchdog.h"

#include <algorithm>

#include "core/database/CommonDB.h"
#include "engine/base/Math.h"

namespace {

constexpr int kHarmlessLead = 20;

int ToFrames(float seconds)
{
    return RoundToInt(seconds * CommonDB::FramePerSec);
}

} // namespace

void LinkWatchdog::Configure()
{
    // A period of no steps would send no pings, and so hold the battle for ever.
    _pingFrames = std::max(1, ToFrames(BattleParams::PingTime));
    _slowConFrames = ToFrames(BattleParams::SlowConnectionTimeout);
    _noConFrames = ToFrames(BattleParams::NoConnectionTimeout);
    _oppReadyTimeoutFrames = ToFrames(BattleParams::ReadyTimeout);
}

void LinkWatchdog::StartMatch()
{
    _frames = _lastMyPingFrame = _lastOppPingFrame = _stalledFrames = 0;
    // Below any real step, so that even a ping from step 0 counts as progress.
    _oppFrames = -1;
    _opponentIsThrough = false;
    _startTime.reset();
}

void LinkWatchdog::Step(double realTime, bool waiting)
{
    ++_frames;
    _stalledFrames = waiting ? _stalledFrames + 1 : 0;
    if (!_startTime)
        _startTime = realTime;
}

void LinkWatchdog::OpponentPinged(int theirFrames, int maxFrames)
{
    _lastOppPingFrame = _frames;
    // A ping that shows no new step proves the link but leaves the stall count running.
    if (theirFrames > _oppFrames) {
        _oppFrames = theirFrames;
        _stalledFrames = 0;
    }
    _opponentIsThrough = maxFrames - theirFrames <= _pingFrames;
}

void LinkWatchdog::OpponentFinished()
{
    // The mark lies 40 steps ahead, so the silence counts as negative until the battle gets there.
    _lastOppPingFrame = _frames + 2 * kHarmlessLead;
}

bool LinkWatchdog::FellBehind(double realTime) const
{
    const double stepped = static_cast<double>(_frames) / CommonDB::FramePerSec;
    return _startTime && realTime - *_startTime - stepped > BattleParams::NoConnectionTimeout;
}

std::optional<int> LinkWatchdog::CatchUpWait(int lead)
{
    // A lead of 30 steps gives a wait of 15, while a lead of 20 gives none.
    return lead > kHarmlessLead ? std::optional(lead / 2) : std::nullopt;
}

LinkWatchdog::Link LinkWatchdog::Judge(int silentFrames) const
{
    if (silentFrames <= 2 * _pingFrames)
        return Link::Sound;
    if (silentFrames <= _slowConFrames)
        return Link::Late;
    return silentFrames <= _noConFrames ? Link::Slow : Link::Lost;
}
