/*
 * Stands in for an ad network with a card that counts down on the screen. A load answers with a
 * CardAd; its Show opens an AdCard on the next frame, and the card raises the ad's events as it
 * opens, runs out or is closed. Loads and openings each read the "ads" setting at the moment they
 * happen, so a change between the two counts.
 */
#include "platform/ads/desktop_ads.h"

#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "platform/settings.h"

namespace platform {
namespace {

constexpr float kCardSeconds = 5;  // real time
constexpr char kNoService[] = "no ad service is connected";

// A delay of 0 puts the call off, so a caller has returned from Load or Show before an answer or
// event reaches it.
void NextFrame(base::Action call) {
    engine::DelayedCall(base::Owner::WholeRun(), 0, std::move(call));
}

class AdCard : public engine::Component {
public:
    FIELDS(_seconds, _bar, _close);

    void Play(std::shared_ptr<Ad> ad, bool pays) {
        _ad = std::move(ad);
        GetNode()->KeepAcrossScenes();
        _close->onClick.Subscribe(this, &AdCard::Close);
        Run(CountDown(pays));
    }

    // The button, the end of the countdown and Dismiss all lead here, and the check below keeps
    // onClosed from being raised again once the node is going.
    void Close() {
        if (GetNode()->IsBeingDestroyed()) return;
        GetNode()->SetActive(false);
        GetNode()->Destroy();
        _ad->onClosed.Raise();
    }

private:
    engine::Routine CountDown(bool pays) {
        _ad->onOpened.Raise();
        _ad->onImpression.Raise();
        for (float left = kCardSeconds; left > 0; left -= engine::RealDeltaTime()) {
            // Rounded up, so that with 4.2 seconds left it shows 5, while the bar stands at 1 -
            // 4.2 / 5 = 0.16.
            _seconds->SetNumber(base::CeilToInt(left));
            _bar->fillAmount = 1 - left / kCardSeconds;
            co_await engine::NextFrame();
        }
        // Raised before Close, so listeners hear of the reward ahead of onClosed.
        if (pays) _ad->onRewardEarned.Raise();
        Close();
    }

    base::Ref<engine::Label> _seconds;
    base::Ref<engine::Image> _bar;
    base::Ref<engine::Button> _close;
    std::shared_ptr<Ad> _ad;
};

REGISTER_COMPONENT(AdCard);

class CardAd : public Ad, public std::enable_shared_from_this<CardAd> {
public:
    explicit CardAd(AdFormat format) : _format(format) {}

    bool CanShow() const override { return !_shown; }
    std::string ResponseInfo() const override { return "a card, because " + std::string(kNoService); }

    void Show() override {
        // Marked as shown before it opens, so an ad that then fails to open cannot be shown again
        // either.
        if (std::exchange(_shown, true)) throw std::runtime_error("the ad has been shown already");
        // The call holds a reference, which keeps the ad alive until it opens even if the caller
        // lets go of it.
        NextFrame([self = shared_from_this()] { self->Open(); });
    }

    void Dismiss() override {
        if (_card) _card->Close();
    }

private:
    void Open() {
        if (Settings().ads == AdSupply::Fail) return onFailedToShow.Raise(kNoService);
        _card = engine::Instantiate<AdCard>("AdCard");
        _card->Play(shared_from_this(), _format == AdFormat::Rewarded);
    }

    AdFormat _format;
    bool _shown = false;
    base::Ref<AdCard> _card;
};

}  // namespace

void CardAdNetwork::Initialize(const Consent&, std::function<void(const AdapterStates&)> done) {
    NextFrame([done] { done({{"Desktop", true}}); });
}

void CardAdNetwork::Load(const AdLoadRequest& request, Loaded done) {
    NextFrame([done, format = request.format] {
        Settings().ads == AdSupply::NoFill ? done(nullptr, "no fill") : done(std::make_shared<CardAd>(format), "");
    });
}

void AbsentAudienceNetwork::Initialize(const Consent&, std::function<void(const AdapterStates&)> done) {
    NextFrame([done] { done({}); });
}

void AbsentAudienceNetwork::Load(const AdLoadRequest&, Loaded done) {
    NextFrame([done] { done(nullptr, kNoService); });
}

}  // namespace platform
