/*
 * Builds sprite names and text keys from a fixed prefix and a word, tints costs, and fills,
 * empties and animates containers. The public name getters only choose a prefix: IconName and
 * Localized do the joining for them. OpenPage falls back on ShowMessage, which goes through
 * MenuManager, so that path needs the menu system to be up.
 */
#include "game/ui/UIUtils.h"

#include "engine/platform/Platform.h"
#include "engine/widgets/tween/Tweener.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/foundation/helpers/StringUtils.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/SimpleMessagePopup.h"

namespace glimmets
{

namespace
{
std::string IconName(std::string_view prefix, std::string_view word, bool largeVersion)
{
    // Only the word is recased, the prefix stays as written: "Element_" with a word that comes out
    // as "Fire" gives "Element_Fire", or "Element_Fire_Large" for the large version.
    return fmt::format("{}{}{}", prefix, StringUtils::ToCapitalizedWord(word), largeVersion ? "_Large" : "");
}

std::string Localized(std::string_view prefix, std::string_view word)
{
    // The word joins the key unchanged, so "ELEMENT_" and "fire" look up "ELEMENT_fire"; upper
    // case applies to the text found.
    return LocalizeUtils::GetUpperString(fmt::format("{}{}", prefix, word));
}

const char* CostColorType(bool enoughToPay)
{
    return enoughToPay ? "positive" : "negative";
}
} // namespace

std::string UIUtils::GetTypeIconSpriteName(std::string_view type, bool largeVersion)
{
    return IconName("heroType_", type, largeVersion);
}

std::string UIUtils::GetRoleIconSpriteName(std::string_view role, bool largeVersion)
{
    return IconName("heroRole_", role, largeVersion);
}

std::string UIUtils::GetElementIconSpriteName(std::string_view element, bool largeVersion)
{
    return IconName("Element_", element, largeVersion);
}

std::string UIUtils::GetTypeLocalizedText(std::string_view type)
{
    return Localized("GLIMMETTYPE_", type);
}

std::string UIUtils::GetTypeWeaknessLocalizedText(std::string_view type)
{
    return Localized("WEAKNESSTYPE_", type);
}

std::string UIUtils::GetRoleLocalizedText(std::string_view role)
{
    return Localized("GLIMMETJOB_", role);
}

std::string UIUtils::GetRoleWeaknessLocalizedText(std::string_view role)
{
    // Shares its prefix with the weaknesses of types, so a role and a type spelled alike get the
    // same text.
    return Localized("WEAKNESSTYPE_", role);
}

std::string UIUtils::GetElementLocalizedText(std::string_view element)
{
    return Localized("ELEMENT_", element);
}

void UIUtils::ColorizeAmount(const Handle<UIColorWidget>& colorWidget, bool enoughToPay)
{
    if (colorWidget)
        colorWidget->ShowColorType(CostColorType(enoughToPay));
}

void UIUtils::ColorizeAmount(const Handle<UIColorWidgetCollection>& colorWidget, bool enoughToPay)
{
    if (colorWidget)
        colorWidget->ShowColorType(CostColorType(enoughToPay));
}

Handle<SceneObject> UIUtils::AddChild(const Component& parent, const Handle<SceneObject>& prefab)
{
    const auto child = Instantiate(prefab, parent.GetTransform());
    child->GetTransform().SetLocalPosition({});
    child->SetLayerRecursively(parent.GetObject().Layer());
    return child;
}

void UIUtils::ClearChildren(const Component& parent)
{
    // The count is read afresh on each turn and falls because SetParent detaches the child;
    // Destroy alone is not relied on for that.
    while (parent.GetTransform().ChildCount() > 0)
    {
        const Handle<Transform> child = parent.GetTransform().Children().back();
        // Switched off before it leaves the parent, so that it does not show as a loose object
        // until it is destroyed.
        child->GetObject().SetActive(false);
        child->SetParent(nullptr);
        Destroy(child->GetObject());
    }
}

void UIUtils::ReplayTweens(const SceneObject& object)
{
    for (const auto& tween : object.GetComponentsInChildren<Tweener>(Inactive::Include))
    {
        // A tween that is halfway or finished has to be rewound first, or it would go on from
        // where it stands.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void UIUtils::OpenPage(const std::string& url)
{
    if (!Platform::OpenUrl(url))
        ShowMessage(LocalizeUtils::GetString("NO_BROWSER_TITLE"), LocalizeUtils::GetString("NO_BROWSER_INFO", url));
}

void UIUtils::ShowMessage(const std::string& title, const std::string& message)
{
    const auto context = std::make_shared<SimpleMessagePopup::Context>();
    context->okOnly = context->backMeansOk = true;
    context->title = title;
    context->message = message;
    MenuManager::Instance().Push<SimpleMessagePopup>(context, false);
}

} // namespace glimmets
