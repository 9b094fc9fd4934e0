// Unlocks a hero with its star shards and coins. The server decides; the summons then plays on the portal stage.
#pragma once

#include "game/assets/AssetsRegistrar.h"
#include "game/foundation/EventManager.h"
#include "game/heroes/summon/SummonSequence.h"
#include "game/ui/menus/MenuBase.h"

namespace engine
{
// Forward declarations are enough here, because the members below name these types only through
// Handle. Code that uses their members needs their own headers.
class Label;
class SpriteWidget;
} // namespace engine

namespace glimmets
{

class ActorPortraitBase;
class UIColorWidget;
class UIColorWidgetCollection;
struct VirtualItemAndGameDataChangeResponsePayload;

// DrawCosts() and RewardPlayer() are const, so neither can set the costs or goingToSummonSequence.
// They can still change the Context, because const covers the shared pointer and not the object it
// points to.
class SummonNewHero : public MenuBase
{
public:
    struct Context : MenuContextData
    {
        Context(std::string heroTag, bool fromAdvertMenu) : HeroTag(std::move(heroTag)), FromAdvertMenu(fromAdvertMenu)
        {
        }

        std::string HeroTag;
        /// The hero is a gift: the player gets its price, and the summons follows by itself.
        bool FromAdvertMenu;
        bool wasAdvertRedeemed = false;
    };

    struct ShowEvent : EventArgs
    {
        std::string ToString() const override { return id; }

        std::string id;
    };

    static void Describe(Type<SummonNewHero>& type);

    // Takes the choice in the form that SummonSequence hands to its OnDone. It is static, so it
    // gets the hero's tag as an argument and needs no open menu.
    static void GoToNextScreenAfterSummon(SummonCompletePopup::Request request, const std::string& heroTag);
#if GLIMMETS_DEVELOPER
    // Declared only where GLIMMETS_DEVELOPER is set, so each caller needs the same guard or other
    // builds fail to compile.
    static bool CheatSimulateMode(bool change);
#endif

    Routine OnPrepare(MenuContext menuContext, Callback doAbort) override;
    void Show(const MenuContext& menuContext) override;
    MenuContext Hide() override;
    void OnSummonClicked();
    void OnHelpClicked();

private:
    static constexpr float timeBeforePrepare = 1;

    void OnDestroy() override;
    void DrawHero();
    void DrawCosts() const;
    void RewardPlayer() const;
    void RequestUnlock();
    void OnSummonNewHeroComplete(const VirtualItemAndGameDataChangeResponsePayload& payload);
    void PlaySummonSequence();

    Handle<Label> displayName, elementName, roleName, typeName;
    Handle<ActorPortraitBase> actorPortrait;
    Handle<UIColorWidgetCollection> colorizer;
    Handle<SpriteWidget> elementIcon, roleIcon, typeIcon;
    Handle<Transform> shardIconLocator;
    Handle<Label> shardAmount, shardTotal, currencyAmount;
    Handle<UIColorWidget> shardAmountColor, currencyAmountColor;
    Handle<SceneObject> currencyParent;
    std::shared_ptr<Context> context;
    // Both costs are 0 until a non-const method fills them in, so that has to happen before
    // DrawCosts() has real prices to show.
    int costGummies = 0;
    int costCurrencies = 0;
    bool goingToSummonSequence = false;
};

} // namespace glimmets
