// Put on a menu, it asks for shared pieces while the menu is enabled. Its background stays up after it, until the next
// menu that has one of these appears.
//     ShowGlobalUI: { background: Static, topNAV: Bank, bottomNAV: Back }
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class VisibilityBroker;

class ShowGlobalUI : public Component
{
public:
    enum class BackgroundType
    {
        None,
        Static,
        Portal
    };
    enum class TopNAVType
    {
        None,
        Bank,
        LandingHeader
    };
    enum class BottomNAVType
    {
        None,
        Chat,
        Back
    };

    static void Describe(Type<ShowGlobalUI>& type);
    // Forgets the carried background without withdrawing its request.
    static void CancelCarryOverBackground() { *carryOverType = BackgroundType::None; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<VisibilityBroker*> WantedBrokers() const;
    void CarryBackgroundOver() const;

    static inline RunState<BackgroundType> carryOverType;

    BackgroundType background = BackgroundType::None;
    TopNAVType topNAV = TopNAVType::None;
    BottomNAVType bottomNAV = BottomNAVType::None;
};

ENUM_NAMES(ShowGlobalUI::BackgroundType, None, Static, Portal)
ENUM_NAMES(ShowGlobalUI::TopNAVType, None, Bank, LandingHeader)
ENUM_NAMES(ShowGlobalUI::BottomNAVType, None, Chat, Back)

} // namespace glimmets
