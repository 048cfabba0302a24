// Greets a player who has been away with a gift. It has been paid already: closing this only shows it in the top bar,
// and goes on to the daily reward board.
#include "core/economy/economy_port.h"
#include "core/player/economy_applier.h"
#include "core/player/held_rewards.h"
#include "core/player/user_data.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "menus/main_menu/daily_board_opener.h"
#include "menus/main_menu/menu_tutorial_handoff.h"
#include "menus/menu_common.h"
#include "ui/popups/system_popup.h"
#include "ui/views/ui_view_loader_manager.h"

namespace game {
namespace {

// Empty means that the gift has no such kind, which is not the same as an amount of 0.
std::optional<int> AmountOf(const WelcomeBackReward& gift, RewardList kind) {
    switch (kind) {
        case RewardList::CURRENCY_NECTAR: return gift.nectar;
        case RewardList::CURRENCY_GENES: return gift.genes;
        case RewardList::CURRENCY_AMBER: return gift.amber;
        case RewardList::CURRENCY_ENERGY: return gift.energy;
        case RewardList::CURRENCY_FLOWER: return gift.flower;
        default: return std::nullopt;
    }
}

}  // namespace

class RewardChildWelcomeBack : public engine::Component {
public:
    FIELDS(_txtAmount, _reward);

    void Show(const WelcomeBackReward& gift) {
        const std::optional<int> amount = AmountOf(gift, _reward);
        // An empty optional also compares unequal to 0. So 0 hides the cell, 5 shows it as "X5",
        // and a kind outside AmountOf leaves it visible with the text it had.
        GetNode()->SetActive(amount != 0);
        if (amount) UpdateReward(*amount);
    }
    void UpdateReward(int amount) { _txtAmount->SetText(fmt::format("X{}", amount)); }

private:
    Ref<engine::Label> _txtAmount;
    // Nothing in the class assigns it; it is filled in through FIELDS and decides which amount the
    // cell looks up.
    RewardList _reward{};
};

// Has two stages, switched by ShowCollected: the gift with its claim button, then the overlay,
// where a tap on either of two buttons dismisses the view.
class WelcomeBackView : public engine::Component {
public:
    FIELDS(_btnClaim, _btnTapSellect, _btnOverLay, _objContent, _objOverLayClaim, _listObjReward);

    void OnEnable() override {
        PlayPopupSound();
        // Back to the first stage, since an earlier showing may have ended on the overlay.
        ShowCollected(false);
        const WelcomeBackReward gift = Menus::Player()->WelcomeBackReward();
        for (const auto& cell : _listObjReward) cell->Show(gift);
        // A date of 0 stands for no gift. The view then closes itself, through After rather than
        // in the middle of being enabled, and the tutorial gets its turn without the daily board.
        if (gift.date != 0) return;
        After(0, [] {
            Hide();
            MenuTutorialHandoff::RequestAfterRewardPopupClosed();
        });
    }

    void Start() override {
        // Claiming just turns to the second stage; the reveal waits for Dismiss.
        _btnClaim->onClick.Subscribe(this, [this] {
            PlayButtonSound();
            ShowCollected(true);
        });
        _btnTapSellect->onClick.Subscribe(this, &WelcomeBackView::Dismiss);
        _btnOverLay->onClick.Subscribe(this, &WelcomeBackView::Dismiss);
    }

private:
    void ShowCollected(bool collected) {
        _objContent->SetActive(!collected);
        _objOverLayClaim->SetActive(collected);
    }

    // At once, so that it is never on the screen together with the board.
    static void Hide() { BrekUIViewLoaderManager::Instance()->HideView(BrekConstant::UIView::WelcomeBack, true); }

    // Reveals the gift, hides the view and resets its date before it asks for the board, so the
    // board opens after this view has gone.
    void Dismiss() {
        PlayButtonSound();
        Economy().RevealReward(HeldRewards::Kind::WelcomeBack, {.done = EconomyApplier::ApplyRevealed});
        Hide();
        Menus::Player()->ResetDateWelcomeBack();
        // The tutorial is asked for on both paths: directly when no board is due, otherwise
        // through the callback handed to the board's opener.
        if (!DailyBoardOpener::WillShow()) return MenuTutorialHandoff::RequestAfterRewardPopupClosed();
        DailyBoardOpener::Open(this, MenuTutorialHandoff::Request);
    }

    Ref<engine::Button> _btnClaim;
    Ref<engine::Button> _btnTapSellect;
    Ref<engine::Button> _btnOverLay;
    Ref<Node> _objContent;
    Ref<Node> _objOverLayClaim;
    std::vector<Ref<RewardChildWelcomeBack>> _listObjReward;
};

REGISTER_COMPONENT(RewardChildWelcomeBack);
REGISTER_COMPONENT(WelcomeBackView);

}  // namespace game
