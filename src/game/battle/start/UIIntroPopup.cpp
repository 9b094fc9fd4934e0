/*
 * Presents the actors of a context one at a time in a single popup. Show stores the context and
 * starts at the first actor; OnClose steps heroNum forward and redraws until the list runs out,
 * while OnClick closes at once, whoever is left. ShowActor goes from the actor's tag to its texts,
 * its definition, its traits and finally its card. The context has one type for the whole list,
 * and it steers both the lookup and the name of the card.
 */
#include "game/battle/start/UIIntroPopup.h"

#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/units/GlimmetDataComponent.h"
#include "game/assets/VAMAPI.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/fx/audio/SoundManager.h"
#include "game/ui/UIUtils.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{
namespace
{

// By EIntroPopupType.
constexpr std::array cardPrefixes{"Hero_", "Enem_", "", "Obst_"};

// An obstacle has none of the three.
void ShowTrait(const std::string& trait, SpriteWidget& icon, std::string sprite, Label& label, std::string text)
{
    // The popup is reused from actor to actor, so an empty trait has to switch the icon off and
    // blank the label, or those of the actor before would stay. The caller works out sprite and
    // text even for an empty trait, as arguments are evaluated before the call.
    icon.GetObject().SetActive(!trait.empty());
    icon.SetSpriteName(std::move(sprite));
    label.SetText(trait.empty() ? "" : std::move(text));
}

} // namespace

REGISTER_TYPE(UIIntroPopupGraphic, Component);
REGISTER_MENU(UIIntroPopup, MenuBase, "UI/BattleStart/IntroPopup");

void UIIntroPopup::Describe(Type<UIIntroPopup>& type)
{
    type.Field("titleLabel", &UIIntroPopup::titleLabel);
    type.Field("introLabel", &UIIntroPopup::introLabel);
    type.Field("introPopupGraphicPrefabPath", &UIIntroPopup::introPopupGraphicPrefabPath);
    type.Field("locatorGraphic", &UIIntroPopup::locatorGraphic);
    type.Field("ElementIcon", &UIIntroPopup::elementIcon);
    type.Field("RoleIcon", &UIIntroPopup::roleIcon);
    type.Field("ClassIcon", &UIIntroPopup::classIcon);
    type.Field("Element", &UIIntroPopup::elementLabel);
    type.Field("Role", &UIIntroPopup::roleLabel);
    type.Field("Class", &UIIntroPopup::classLabel);
    type.Field("colorByElement", &UIIntroPopup::colorByElement);
    type.Method("OnClose", &UIIntroPopup::OnClose);
    type.Method("OnClick", &UIIntroPopup::OnClick);
}

void UIIntroPopup::Show(const MenuContext& contextData)
{
    // The cast gives null for a null context as well as for one of another type; OnClose then
    // closes without touching the list.
    context = std::dynamic_pointer_cast<UIIntroPopupContextData>(contextData);
    if (!context)
        return;
    heroNum = 0;
    ShowActor();
}

void UIIntroPopup::OnClose()
{
    // With two actors, the first call moves heroNum from 0 to 1 and shows the second; the next
    // makes it 2 and closes.
    if (context && ++heroNum < context->heroes.size())
        ShowActor();
    else
        MenuManager::Instance().Close(*this);
}

void UIIntroPopup::OnClick()
{
    SoundManager::Instance().PlayClick();
    MenuManager::Instance().Close(*this);
}

void UIIntroPopup::ShowActor()
{
    // An index outside the list makes at() throw, so a context needs at least one actor.
    const std::string tag = context->heroes.at(heroNum)->Tag();
    titleLabel->SetText(ActorUtils::GetLocalizedName(tag));
    introLabel->SetText(ActorUtils::GetLocalizedMediumDescription(tag));
    ShowTraits(Definition(tag));
    ShowCard(tag);
}

const ActorData& UIIntroPopup::Definition(const std::string& tag) const
{
    const auto& actors = Database::Instance().GetItem<ActorsDatabaseItem>();
    switch (context->type)
    {
    case EIntroPopupType::HERO:
        return Require(actors.FindActor(ActorCategory::Hero, tag), "hero definition");
    case EIntroPopupType::BOSS:
        return Require(actors.FindActor(ActorCategory::Villain, tag), "villain definition");
    default:
        // Enemies and obstacles are looked up by their own tag, so that they never show the traits of the actor
        // introduced before them.
        return actors.GetActor(tag);
    }
}

void UIIntroPopup::ShowTraits(const ActorData& definition)
{
    using namespace UIUtils;
    // An actor without one of these sets gets empty strings, which ShowTrait takes as having no
    // such trait.
    const auto* elementSet = definition.TryGet<ElementAttributeSet>();
    const auto* unit = definition.TryGet<GlimmetAttributeSet>();
    const std::string element = elementSet ? elementSet->originalElement : "";
    const std::string role = unit ? unit->role : "";
    const std::string type = unit ? unit->type : "";
    colorByElement->ShowColorType(element.empty() ? "none" : element);
    ShowTrait(element, *elementIcon, GetElementIconSpriteName(element), *elementLabel,
              GetElementLocalizedText(element));
    ShowTrait(role, *roleIcon, GetRoleIconSpriteName(role), *roleLabel, GetRoleLocalizedText(role));
    ShowTrait(type, *classIcon, GetTypeIconSpriteName(type), *classLabel, GetTypeLocalizedText(type));
}

void UIIntroPopup::ShowCard(const std::string& tag)
{
    std::string name = tag;
    name.front() = static_cast<char>(std::toupper(name.front()));
    // For an ENEMY with the tag "wolf" this is the path followed by "Enem_Wolf"; a BOSS card has
    // no prefix. The enum's value is the index, so cardPrefixes must keep the order of
    // EIntroPopupType.
    const std::string assetId =
        introPopupGraphicPrefabPath + cardPrefixes.at(static_cast<size_t>(context->type)) + name;
    const auto prefab = VAMAPI::GetAsset<SceneObject>(assetId);
    if (!prefab)
    {
        // Without a card the whole popup goes, even if its texts are already set and more actors
        // are waiting.
        Log::Error("No popup card prefab yet for " + assetId);
        return MenuManager::Instance().Remove(Handle<MenuBase>(this));
    }
    // The card of the actor before would otherwise stay beside the new one.
    UIUtils::ClearChildren(*locatorGraphic);
    UIUtils::AddChild(*locatorGraphic, prefab)->GetComponent<UIIntroPopupGraphic>()->Show();
}

} // namespace glimmets
