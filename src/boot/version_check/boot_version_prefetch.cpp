/*
 * Sends the update check while the logo loads and gives its answer to the loading screen's
 * matching request. StartBoot decides whether to send, and Send arms the URL that TryServe looks
 * for among the client's GET calls. The first match either replays an answer that has come, adopts
 * one still on its way, or misses and goes to the network. Arrive takes the reply and passes it to
 * the adopter, if there is one. Loading a scene other than the logo or the login ends the boot and
 * disarms the URL.
 */
#include "boot/version_check/boot_version_prefetch.h"

#include "backend/client/api_utils.h"
#include "backend/records/account_records.h"
#include "base/global.h"
#include "base/strings.h"
#include "boot/boot_scenes.h"
#include "boot/logic/boot_version_prefetch_slot.h"
#include "boot/next_frame_driver.h"
#include "boot/timing/boot_timing.h"
#include "engine/scene/frame.h"
#include "engine/time/clock.h"
#include "platform/version_code.h"

namespace game {
namespace {

using Answer = BootVersionPrefetchAnswer;
using Kind = BootVersionPrefetchAnswerKind;
using Outcome = BootVersionPrefetchOutcome;

// Whatever can make two requests differ in sending or in reading the reply goes into the key:
// address, headers and both reply types.
BootVersionPrefetchKey KeyOf(const ApiCall& call) {
    return {call.url, call.headers, call.replyType, call.errorType};
}

// Through the client's own settling, so that the caller cannot tell the difference.
bool DeliverNextFrame(const ApiCall& consumer, const Answer& answer) {
    // Both are captured by value, because the lambda runs on a later frame, when the caller's
    // objects may be gone. A false result means nothing was posted, and the caller must find
    // another way to answer.
    return NextFrameDriver::Post([consumer, answer] {
        if (answer.Kind == Kind::NoResponse) return consumer.TimeOut();
        const std::string text = base::JsonText(answer.Body);
        answer.Succeeded() ? consumer.Respond("GET", text) : consumer.Fail("GET", text);
    });
}

class Prefetch : public base::Tracked {
public:
    void StartBoot(int bootId) {
        _slot.BeginBoot(bootId);
        // Clears what an earlier boot left armed before deciding anew.
        _armedUrl.clear();
        const auto decision =
            BootVersionPrefetchRule::Decide(APIConfig::Instance()->PrefetchVersionCheck(), bootId == 1,
                                            platform::Device().isNetworkReachable, APIUtils::IsLoggedIn(), _sent);
        if (decision == BootVersionPrefetchDecision::Send) Send();
    }

    void EndBoot() {
        _slot.EndBoot();
        _armedUrl.clear();
    }

    bool TryServe(const ApiCall& call) {
        // The early request passes through this same interceptor with its own URL already armed.
        // The IsSending test keeps it from being answered by itself.
        if (_armedUrl.empty() || _slot.IsSending() || call.url != _armedUrl) return false;
        _armedUrl.clear();                // only the first such request is considered
        Outcome outcome = Outcome::Miss;  // a claim that fails leaves the request to the network
        BootTiming::Survive([&] { outcome = Claim(call); });
        // The outcome's name ends the mark, as in "prefetchAdopt".
        BootTiming::Mark("prefetch" + std::string(base::EnumName(outcome)));
        return outcome != Outcome::Miss;
    }

private:
    // It must be built exactly as the loading screen builds its own.
    void Send() {
        // Set before anything can fail, so an attempt that breaks off still counts as this run's
        // send.
        _sent = true;
        const double start = BootTiming::Now();
        const int version = platform::VersionCode::GetVersionCode();
        platform::HttpHeaders headers;
        if (!base::IsBlank(APIUtils::GetDeviceId())) headers[APIUtils::X_DEVICE_ID] = APIUtils::GetDeviceId();
        const ApiCall call = APIUtils::MakeCall<AppUpdateResponse, ErrorResponse>(
            this, nullptr, APIConfig::Instance()->GetURI(RequestString::GET_UPDATE_APP_V3 + std::to_string(version)),
            [this](const AppUpdateResponse& reply) { Arrive({Kind::Success, base::ToJson(reply)}); },
            [this] { Arrive({}); }, [this](const ErrorResponse& error) { Arrive({Kind::Error, base::ToJson(error)}); },
            headers);

        // The ticket is taken before the call goes out, so that a reply can be matched to it
        // however soon it comes.
        _ticket = _slot.BeginSend(KeyOf(call));
        if (_ticket == BootVersionPrefetchSlot::NoTicket) return;
        _armedUrl = call.url;
        _sentBuildNumber = APIUtils::BuildNumber();
        // BeginSend and EndSend enclose this call, which is the span in which TryServe stands
        // aside.
        const bool wasSent = BootTiming::Survive([&] { APIUtils::Get(call); });
        _slot.EndSend(_ticket);
        // No reply will follow a call that threw, so an empty answer settles the slot instead.
        if (!wasSent) return Arrive({});
        BootTiming::AddDuration("prefetch:sendCall", BootTiming::Now() - start);
        BootTiming::Mark("prefetchSent");
    }

    void Arrive(const Answer& answer) {
        const BootVersionPrefetchArrival arrival = _slot.Complete(_ticket, answer, engine::RealTime());
        if (arrival == BootVersionPrefetchArrival::Ignored) return;
        // The exchange empties _adopter before delivery, so a waiting request is answered once at
        // most.
        if (const auto adopter = std::exchange(_adopter, std::nullopt);
            adopter && !DeliverNextFrame(*adopter, answer)) {
            // TryServe has already told the client not to send this request, so it must go out
            // here or its caller would hear nothing. The URL was disarmed when it was claimed, so
            // it is not caught again.
            APIUtils::Get(*adopter);
        }
        BootTiming::Mark("prefetchAnswered");
    }

    Outcome Claim(const ApiCall& call) {
        // It would carry other headers than the early one did.
        if (call.body.text || APIUtils::IsLoggedIn() || APIUtils::BuildNumber() != _sentBuildNumber)
            return Outcome::Miss;
        // Replay means the answer is here and can be posted now; Adopt means it is still on its
        // way, and the call is kept for Arrive.
        const BootVersionPrefetchClaim claim = _slot.TryConsume(KeyOf(call), engine::RealTime());
        if (claim.Outcome == Outcome::Adopt) _adopter = call;
        // A replay that cannot be posted becomes a miss, which lets the client send the request
        // itself.
        return claim.Outcome == Outcome::Replay && !DeliverNextFrame(call, claim.Answer) ? Outcome::Miss
                                                                                         : claim.Outcome;
    }

    BootVersionPrefetchSlot _slot;
    int _ticket = BootVersionPrefetchSlot::NoTicket;
    // Empty except while an early request is waiting for its match.
    std::string _armedUrl;
    int _sentBuildNumber = 0;
    std::optional<ApiCall> _adopter;
    // Never reset, so it holds across later boots of the same run.
    bool _sent = false;
};

const engine::StartUpHook kInstaller(engine::StartUp::BeforeFirstScene, "BootVersionPrefetchInstaller", [] {
    APIUtils::SetGetInterceptor(&BootVersionPrefetchSeam::TryServe);
    Prefetch* prefetch = &base::Global<Prefetch>();
    BootScenes().onLogoLoaded.Subscribe(prefetch, [prefetch] { prefetch->StartBoot(BootScenes().boots); });
    BootScenes().onOtherLoaded.Subscribe(prefetch, &Prefetch::EndBoot);
});

}  // namespace

bool BootVersionPrefetchSeam::TryServe(const ApiCall& call) {
    return base::Global<Prefetch>().TryServe(call);
}

}  // namespace game
