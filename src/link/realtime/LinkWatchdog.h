#pragma once

#include <optional>

/// Counts the steps of a match and the silences in it, and says when the battle must wait or give up.
class LinkWatchdog {
public:
    enum class Link { Sound, Late, Slow, Lost };

    /// Takes the thresholds from the database.
    void Configure();
    void StartMatch();
    /// One fixed step has passed, at this real time in seconds, in which the battle waited or not.
    void Step(double realTime, bool waiting = false);

    void OwnPingReturned() { _lastMyPingFrame = _frames; }
    /// The opponent was heard from, its battle having counted so many steps of so many.
    void OpponentPinged(int theirFrames, int maxFrames);
    /// The opponent's battle is over and its pings have stopped. A device that trails gets the time to catch up.
    void OpponentFinished();

    Link OwnLink() const { return Judge(_frames - _lastMyPingFrame); }
    Link OpponentLink() const { return _opponentIsThrough ? Link::Sound : Judge(_frames - _lastOppPingFrame); }
    /// Judges how long this device has waited without a word of the opponent going forward. An opponent that pings but
    /// never moves would hold it for ever, though its link seems sound.
    Link OpponentProgress() const { return _opponentIsThrough ? Link::Sound : Judge(_stalledFrames); }
    /// Whether the steps lag too far behind real time, as they do after the application was paused.
    bool FellBehind(double realTime) const;
    bool ReadinessTimedOut() const { return _frames > _oppReadyTimeoutFrames; }
    bool PingIsDue() const { return _frames % _pingFrames == 0; }

    /// How many steps a device that leads by so many should wait; nothing while the lead is harmless.
    static std::optional<int> CatchUpWait(int lead);

private:
    Link Judge(int silentFrames) const;

    int _pingFrames = 1;
    int _slowConFrames = 0;
    int _noConFrames = 0;
    int _oppReadyTimeoutFrames = 0;

    int _frames = 0;
    int _lastMyPingFrame = 0;
    int _lastOppPingFrame = 0;
    /// The opponent's step as its last ping told it.
    int _oppFrames = -1;
    /// The steps waited in a row since the opponent last went forward.
    int _stalledFrames = 0;
    /// The opponent's last ping before the time runs out has come. A device that trails must not wait for another.
    bool _opponentIsThrough = false;
    std::optional<double> _startTime;
};
