/*
 * Answers a CurrencyVfx signal with a routine that throws copies of one pattern icon, waits for
 * them to land and then sends BalancesChanged. Every flight counts its own arrivals, so several
 * can overlap, though they share the pattern. Signals are heard only while the view is enabled,
 * and disabling it stops the routines, so a flight cut short sends nothing.
 */
#include "ui/currency/currency_vfx_view.h"

#include "base/log.h"
#include "base/progress_log.h"
#include "base/random.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "ui/currency/currency_vfx_comp.h"
#include "ui/messages.h"

namespace game {
namespace {

constexpr int kMostIcons = 10;
constexpr float kSecondsBetweenIcons = 0.02f;
constexpr float kLongestDrift = 0.2f;

// Holds pointers to members, so one constant table serves every view; SetupData applies them to
// its own instance.
struct Currency {
    const char* name;
    engine::Picture CurrencyVfxView::* icon;
    Ref<Node> CurrencyVfxView::* counter;
};

// By the currency's number.
constexpr Currency kCurrencies[] = {
    {"Flower", &CurrencyVfxView::sprFlower, &CurrencyVfxView::tsFlower},
    {"Nectar", &CurrencyVfxView::sprNectar, &CurrencyVfxView::tsNectar},
    {"Gene", &CurrencyVfxView::sprGene, &CurrencyVfxView::tsGene},
    {"Energy", &CurrencyVfxView::sprEnergy, &CurrencyVfxView::tsEnergy},
    {"Amber", &CurrencyVfxView::sprAmber, &CurrencyVfxView::tsAmber},
};

const Currency* FindCurrency(int type) {
    return type >= 0 && type < std::ssize(kCurrencies) ? &kCurrencies[type] : nullptr;
}

Vec2 RandomPointInUnitDisc() {
    // The square root spreads the points evenly over the area: a value of 0.25 gives radius 0.5,
    // and the disc within that radius is a quarter of the whole.
    const float radius = std::sqrt(base::CosmeticRandom().Value());
    return base::Rotated({radius, 0}, base::CosmeticRandom().Float(0, 360));
}

}  // namespace

REGISTER_COMPONENT(CurrencyVfxView);

void CurrencyVfxView::OnEnable() {
    Signals::CurrencyVfx.Stream().Subscribe(this, &CurrencyVfxView::OnSignal);
}

void CurrencyVfxView::OnDisable() {
    StopRoutines();
    Signals::CurrencyVfx.Stream().Unsubscribe(this);
}

void CurrencyVfxView::OnSignal(const engine::Signal& signal) {
    base::LogProgressAtErrorLevel("OnSignal Currency");
    if (!signal.Holds<CurrencyDataSender>()) return;
    const auto [type, amount] = signal.As<CurrencyDataSender>();
    if (FindCurrency(type)) Run(SetupData(type, amount));
}

engine::Routine CurrencyVfxView::SetupData(int currencyType, int amount) {
    const Currency* currency = FindCurrency(currencyType);
    const Vec2 target = currency ? (this->*currency->counter)->Position() : Vec2(0);
    // An amount of 25 throws 10 icons, an amount of 3 throws 3.
    const int count = std::min(amount, kMostIcons);
    // Shared with the icons' callbacks, which may outlive this routine.
    const auto arrivals = std::make_shared<int>(0);

    for (int thrown = 0; thrown < count; ++thrown) {
        if (currency) {
            // Set anew for each icon, because another flight may have changed the shared pattern
            // during the wait between two throws.
            imgVfx->picture = this->*currency->icon;
            imgVfx->GetNode()->SetName(currency->name);
        }
        Node* icon = engine::Clone(*imgVfx->GetNode(), GetNode());
        icon->SetPosition(imgVfx->GetNode()->Position());
        // The target has to be set before the copy is activated and starts to move. The drift
        // begins at 0.2 units a second at most, which is 8 canvas units.
        icon->Add<CurrencyVFXComp>()->Init(RandomPointInUnitDisc() * kLongestDrift, target, 1,
                                           [arrivals] { ++*arrivals; });
        icon->SetActive(true);
        co_await engine::GameSeconds(kSecondsBetweenIcons);
    }
    // With nothing to throw the refresh is still sent, but not before the next frame.
    if (count <= 0) co_await engine::NextFrame();
    co_await engine::Until([arrivals, count] { return *arrivals >= count; });
    Signals::BalancesChanged.Send();
}

}  // namespace game
