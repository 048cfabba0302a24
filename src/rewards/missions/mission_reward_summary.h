// The panel that lists what a claim has paid: the currencies summed up, and then the towers.
#pragma once

#include "core/player/mission_data.h"
#include "engine/assets/picture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace game {

class MissionRewardSummary : public engine::Component {
public:
    FIELDS(_strip, _rowTemplate, _closeButtons);

    void Show(const std::vector<MissionData>& claimed);

    void OnCreate() override;

private:
    void AddRow(int amount, std::string_view name, engine::Picture picture);
    void FitStrip();

    Ref<engine::ScrollView> _strip;
    std::string _rowTemplate;
    std::vector<Ref<engine::Button>> _closeButtons;
};

}  // namespace game
