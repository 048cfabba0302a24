/*
 * Puts the login promotion on screen and remembers it while it is up. TryShow runs the pass with
 * DecideFace as its callback, opens the popup when the answer is Show, and records the popup and
 * the frame in one shared State, which HoldsTheScreen and IsOpening read. When the popup closes,
 * OnPopupClosed clears that record and runs the action given to SetAfterPopupClosed. Failures are
 * logged and swallowed in the functions that ask, show, navigate or close, so the caller carries
 * on.
 */
#include "shop/promotions/login_promotion_presenter.h"

#include "backend/session/shop_promotion_runtime.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "engine/scene/frame.h"
#include "engine/scene/signals.h"
#include "engine/time/clock.h"
#include "engine/widgets/popup.h"
#include "shop/promotions/login_promotion_popup_param.h"
#include "shop/promotions/popup_login_promotion.h"
#include "shop/promotions/promotion_popup_suppression_store.h"
#include "shop/shop_view.h"
#include "ui/messages.h"
#include "ui/popups/popup_manager.h"

namespace game::LoginPromotionPresenter {
namespace {

using PopupId = BrekConstant::Popup;

struct State {
    // Minus one means that no popup has opened since the last Reset.
    std::int64_t openedAtFrame = -1;
    Ref<engine::Popup> shown;
    Action afterClosed;
};

// The state is built on first use, so it is ready even for code that runs during static
// initialization.
State& Presenter() {
    static State state;
    return state;
}

void Reset() {
    Presenter().openedAtFrame = -1;
    Presenter().shown = nullptr;
}

const engine::StartUpHook kReset(engine::StartUp::SubsystemRegistration, "LoginPromotionPresenter", &Reset);

LoginPromotionSnapshot* Snapshot() {
    return ShopPromotionRuntime::LoginSnapshot().get();
}

std::vector<ShopLiveDiscount> LiveDiscountsOf(const ShopConfigDto* config) {
    return config ? ShopContent::ResolveSlots(config).LiveDiscounts : std::vector<ShopLiveDiscount>{};
}

// Called after ShowPopup has thrown, to learn whether the popup came up all the same. Visible,
// still showing or open content each count. A second exception yields null, so TryShow can finish
// its own failure path.
engine::Popup* ShownAfterAFailure() {
    try {
        engine::Popup* popup = BrekPopupManager::Instance()->GetPopup(PopupId::PopupLoginPromotion, false);
        if (!popup) return nullptr;
        const auto* content = popup->Get<BrekPopupLoginPromotion>();
        return popup->IsVisible() || popup->IsShowing() || (content && content->IsOpen()) ? popup : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

bool IsPending() {
    try {
        return LoginPromotionPass::IsPending(Snapshot());
    } catch (const std::exception& error) {
        base::LogWarning("{}Could not read the login pop-up latch; the menu goes on: {}", Tag, error.what());
        return false;
    }
}

// With OpeningFrames at 3, a popup opened on frame 100 counts as opening on frames 100 to 103 and
// no longer on 104. Closing does not clear the frame, so a popup closed at once still counts until
// then.
bool IsOpening() {
    const std::int64_t opened = Presenter().openedAtFrame;
    return opened >= 0 && engine::FrameCount() - opened <= OpeningFrames;
}

bool HoldsTheScreen() {
    return static_cast<bool>(Presenter().shown);
}

void SetAfterPopupClosed(Action action) {
    Presenter().afterClosed = std::move(action);
}

LoginPromotionDecision DecideFace(LoginPromotionSnapshot& snapshot, LoginPromotionKind face) {
    const BrekDataManager* data = BrekDataManager::Instance();
    const bool noAdsOwned = data && data->GetUserData() && data->GetUserData()->IsRemovedAds();
    const std::shared_ptr<const ShopConfigDto> held = ShopPromotionRuntime::Config();
    const std::vector<ShopLiveDiscount> atLogin = LiveDiscountsOf(snapshot.Config.get());
    // Pointers are compared, not contents: a config held in another object counts as newer, even
    // with equal values.
    const bool newer = held && held != snapshot.Config;
    const std::vector<ShopLiveDiscount> now = newer ? LiveDiscountsOf(held.get()) : std::vector<ShopLiveDiscount>{};
    std::optional<std::int64_t> nowMs;
    // Without a clock in the snapshot the time stays empty and is passed on to Decide that way.
    if (snapshot.Clock) {
        nowMs = snapshot.Clock->TryNow(ShopPromotionRuntime::RealtimeSec(), ShopPromotionRuntime::DeviceUtcNowMs());
    }
    // Null says there is no newer config, which differs from a newer config whose list of live
    // discounts is empty.
    const std::vector<ShopLiveDiscount> stillLive = LoginPromotionPass::StillLive(&atLogin, newer ? &now : nullptr);
    return LoginPromotionPass::Decide(&snapshot, face, held.get(), nowMs, ShopPromotionRuntime::BonusUsedThisSession(),
                                      ShopPromotionRuntime::EffectiveFirstPurchase(), noAdsOwned,
                                      PromotionPopupSuppressionStore::IsSuppressedToday(face), &stillLive);
}

bool TryShow(bool stageBlocked) {
    LoginPromotionSnapshot* snapshot = Snapshot();
    LoginPromotionPassResult result;
    try {
        result = LoginPromotionPass::Run(snapshot, stageBlocked, &DecideFace);
    } catch (const std::exception& error) {
        base::LogWarning("{}The login pop-up could not be decided; the menu goes on without it: {}", Tag, error.what());
        return false;
    }
    if (result.Step != LoginPromotionPassStep::Show) return false;

    const PromotionShopTab tab = result.Decision.Tab;
    engine::Popup* popup = nullptr;
    try {
        // The tab is captured by value because the button is pressed after this function, and its
        // local result, are gone.
        popup = BrekPopupManager::Instance()->ShowPopup(
            PopupId::PopupLoginPromotion,
            LoginPromotionPopupParam(result.Decision, [tab] { GoToShop(tab); }, &OnPopupClosed));
    } catch (const std::exception& error) {
        base::LogWarning("{}The login pop-up failed while opening: {}", Tag, error.what());
        // An exception can come after the popup is already on screen, and then it must still be
        // recorded as held.
        popup = ShownAfterAFailure();
    }
    if (!popup) {
        LoginPromotionPass::CloseRemaining(snapshot);
        base::LogWarning("{}The login pop-up could not be opened; the menu goes on without it.", Tag);
        return false;
    }
    Presenter().shown = popup;
    Presenter().openedAtFrame = engine::FrameCount();
    return true;
}

void GoToShop(PromotionShopTab tab) {
    try {
        BrekPopupManager* popups = BrekPopupManager::Instance();
        popups->HidePopup(PopupId::PopupLoginPromotion);
        popups->ShowPopup(PopupId::PopupShop);
        // The signal goes last, once the shop popup has been asked for; if either call above
        // throws, it is not sent.
        Signals::OpenShop.Send(LoginPromotionPass::ShopTabSignal(tab));
    } catch (const std::exception& error) {
        base::LogWarning("{}Could not open the Shop from the login pop-up: {}", Tag, error.what());
    }
}

void OnPopupClosed() {
    // Cleared before the action runs, so that a menu asking HoldsTheScreen from inside it gets
    // false, and a popup it opens through TryShow stays recorded.
    Presenter().shown = nullptr;
    if (engine::IsQuitRequested()) return;
    try {
        if (Presenter().afterClosed) Presenter().afterClosed();
    } catch (const std::exception& error) {
        base::LogWarning("{}Could not re-ask the menu after the login pop-up closed: {}", Tag, error.what());
    }
}

}  // namespace game::LoginPromotionPresenter
