#pragma once

#include "engine/widgets/text/Label.h"
#include "game/Prelude.h"

namespace glimmets
{

/// Shows the player's stamina and the countdown to its next recharge, which it also drives while it is shown.
class GumptionMeter : public Component
{
public:
    static void Describe(Type<GumptionMeter>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshCount();
    void UpdateText();

    Handle<Label> gumptionCountLabel;
    Handle<Label> gumptionRefreshTimeLabel;
};

} // namespace glimmets
