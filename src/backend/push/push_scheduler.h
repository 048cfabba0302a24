// Keeps the back end in step while the device is the authority: once a minute, and on demand, it sends the whole save
// if that has changed, and then the oldest of the queued events. At most one of each is on its way at a time.
// What the back end sends in return is applied by user_state_appliers.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "backend/push/event_push.h"
#include "core/singleton.h"

namespace game {

struct UserStatePushV2Request;
struct UserStatePushV2Response;

class PushScheduler : public RunLongManager<PushScheduler> {
public:
    using ClaimCallback = std::function<void(bool accepted)>;

    static constexpr float DefaultTickIntervalSeconds = 60;  // game time
    static constexpr int MaxConsecutiveFailures = 10;        // then it stops until the next StartTicking

    static PushScheduler* EnsureInstance();

    // ---- The timer ----
    bool IsTicking() const { return _timer.IsRunning(); }
    void StartTicking(float intervalSeconds = DefaultTickIntervalSeconds);
    void StopTicking();
    void Tick();
    // Stops, and gives up on what is on its way: a request that was refused for its token never gets an answer.
    void OnTokenRejected();

    // ---- On demand ----
    void ForceFlush();           // nothing while a push is on its way
    void SendCoordinatedPush();  // now, or as soon as that push has ended
    // Answers true only when a push that began after this call was accepted.
    void SendCoordinatedPushWithCallback(ClaimCallback onDone);

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { ForceFlush(); }

private:
    // A snapshot on its way. Its answer is dropped when it is destroyed.
    struct Flight : base::Tracked {
        std::string dbName;
        std::int64_t revAtSend = 0;
        ClaimCallback claim;
        bool askedForReferral = false;
        int referralEpoch = 0;
        std::int64_t referralSequence = 0;
    };

    void TickSnapshotPush();
    void Send(UserStatePushV2Request request, std::int64_t revision);
    void TickForClaim();
    std::unique_ptr<Flight> Land();
    void OnPushSucceeded(const UserStatePushV2Response& answer);
    void OnPushFailure(std::string_view reason);
    ClaimCallback TakeClaimCallback() { return std::exchange(_pendingClaimCallback, {}); }

    engine::Job _timer;
    int _consecutiveFailures = 0;
    std::unique_ptr<Flight> _flight;
    bool _rePushPending = false;
    ClaimCallback _pendingClaimCallback;  // for the next push that is sent
    ClaimCallback _parkedClaimCallback;   // for the push after the one on its way
    EventPush _events;
};

}  // namespace game
