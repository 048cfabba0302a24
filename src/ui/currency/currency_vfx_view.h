// Throws a handful of a currency's icons at its counter, and tells the counters to refresh when all have landed.
// It changes no balance. A screen with counters uses the template "CurrencyFlights" and names them; anybody may then
//
//     Signals::CurrencyVfx.Send(CurrencyDataSender{static_cast<int>(CurrencyType::NECTAR), 25});
#pragma once

#include "engine/scene/signals.h"
#include "engine/widgets/image.h"

namespace game {

struct CurrencyDataSender {
    int currencyType = 0;  // a BrekConstant::CurrencyType
    int amount = 0;
};

class CurrencyVfxView : public engine::Component {
public:
    FIELDS(imgVfx, sprFlower, sprNectar, sprGene, sprEnergy, sprAmber, tsFlower, tsNectar, tsGene, tsEnergy, tsAmber);

    Ref<engine::Image> imgVfx;  // inactive; the icons are copies of it, and start where it is
    engine::Picture sprFlower, sprNectar, sprGene, sprEnergy, sprAmber;
    Ref<Node> tsFlower, tsNectar, tsGene, tsEnergy, tsAmber;  // the counters

    // One flight, not yet started. The icons of an unknown currency look like the last and fly to the origin.
    engine::Routine SetupData(int currencyType, int amount);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSignal(const engine::Signal& signal);
};

}  // namespace game
