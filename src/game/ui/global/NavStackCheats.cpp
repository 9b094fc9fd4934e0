// Switches sample cards on and off, to see how the navigation stack lays them out.
#include "game/devtools/cheats/Cheat.h"

#if GLIMMETS_DEVELOPER

#include "engine/assets/Resources.h"
#include "game/ui/global/NavStack.h"

namespace glimmets
{
namespace
{

constexpr std::array cheatBanners = {"CollectReward",       "EventBanner_A",      "EventBanner_B",
                                     "GuildBank_Event_Off", "GuildBank_Event_On", "GuildButtons"};

// An empty Instance means the card is off. KillNav empties it, so the next Toggle loads the
// template and pushes a new copy.
struct CheatCard
{
    bool Active() const { return static_cast<bool>(Instance); }
    void Toggle()
    {
        if (Active())
            return NavStack::KillNav(Instance);
        // EventBanner_A, for example, is loaded from
        // UI_Reconstruction/NavStack/NavStack_EventBanner_A.
        const auto card = Resources::Load<NavStackCard>(fmt::format("UI_Reconstruction/NavStack/NavStack_{0}", Name));
        Instance = NavStack::InstantiateAndPushNav(card);
    }

    // Stays the first field, since CheatCard{name} fills the fields in order.
    std::string Name;
    Handle<NavStackCard> Instance;
};

Cheats::CheatItem::List CheatNavs()
{
    Cheats::CheatItem::List items;
    for (const char* name : cheatBanners)
    {
        // Shared by both callbacks, which outlive this function: one toggles the card, and the
        // other reads the same Instance to show its state.
        const auto card = std::make_shared<CheatCard>(CheatCard{name});
        items.push_back(std::make_shared<Cheats::CheatItem>(name, true, [card] { card->Toggle(); }));
        items.back()->SetValueExtractor([card] { return ToText(card->Active()); });
    }
    return items;
}

CHEAT_FOLDER("Test Modes/Navs", CheatNavs);

} // namespace
} // namespace glimmets

#endif
