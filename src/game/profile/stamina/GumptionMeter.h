#pragma once

#include "engine/widgets/text/Label.h"
#include "game/Prelude.h"

namespace glimmets
{

class GumptionManagerBase;

/// Shows the player's stamina and the countdown to its next recharge, which it also drives while it is shown.
class GumptionMeter : public Component
{
public:
    static void Describe(Type<GumptionMeter>& type);

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Null while there is none to show.
    virtual GumptionManagerBase* Stamina() const;

    Handle<Label> gumptionCountLabel;
    Handle<Label> gumptionRefreshTimeLabel;

private:
    /// Follows `Stamina`, which for an event is replaced from time to time.
    void Watch();
    void StopWatching();
    void RefreshCount();
    void UpdateText();

    Handle<GumptionManagerBase> watched;
};

} // namespace glimmets
