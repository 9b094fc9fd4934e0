/*
 * Builds the model that stands for a piece of gear and dresses it. Create instantiates the prefab
 * named by the token's metadata and hands the gear id to Show, which picks both emblems by the
 * gear's first modifier and colours worn gear by element. Code that made an icon, or another
 * component on an object of its own, gets rid of it with DiscardObjectOf.
 */
#include "game/items/gear/ui/GearIcon.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/assets/VAMAPI.h"
#include "game/items/gear/GearToken.h"
#include "game/items/gear/GearUtils.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

REGISTER_TYPE(GearIcon, Component);

void GearIcon::Describe(Type<GearIcon>& type)
{
    type.Field("GearGroup", &GearIcon::GearGroup);
    type.Field("filter", &GearIcon::filter);
    type.Field("ColorWidgets", &GearIcon::ColorWidgets);
    type.Field("IconAnimator", &GearIcon::IconAnimator);
}

Handle<GearIcon> GearIcon::Create(const GearToken& token, Transform& locator, bool equipped, const std::string& element)
{
    const auto object =
        Instantiate(VAMAPI::GetAsset<SceneObject>(GearUtils::GetPrefabLocationForGear(token.MetaData.Prefab)), locator);
    // The prefab brings its own layers. Children have to change as well, or parts of the icon
    // would stay on a layer that the locator's camera may not draw.
    object->SetLayerRecursively(locator.GetObject().Layer());
    const auto icon = object->GetComponent<GearIcon>();
    icon->Show(token.VirtualItemID, equipped, element);
    return icon;
}

void GearIcon::Show(const std::string& gearVirtualItemID, bool equipped, const std::string& element)
{
    if (equipped && !element.empty())
        SetColor(element);
    const auto* statMods = GearData::GetModifierInfoForGear(gearVirtualItemID);
    // Without a modifier there is no stat to stand for, so the emblems stay as the prefab has
    // them.
    if (!statMods || statMods->empty())
        return;
    // This one name is the key for both icon maps, so a stat that comes first on any gear needs an
    // entry in the group list and in the stat list, or the lookup throws.
    const std::string statName = EnumName(statMods->front().mod->applicableStat);
    SetGroup(statName);
    SetStat(statName);
}

void GearIcon::SetColor(const std::string& heroElement)
{
    ColorWidgets->ShowColorType(heroElement);
}

void GearIcon::SetIconSelectedAnimation(bool selected)
{
    IconAnimator->SetBool("selected", selected);
}

void GearIcon::SetGroup(const std::string& statName)
{
    GearGroup->texture = GearUtils::GetGearGroupTexture(statName);
}

void GearIcon::SetStat(const std::string& statName)
{
    filter->SetSharedMesh(GearUtils::GetGearStatMeshFilter(statName)->SharedMesh());
}

void DiscardObjectOf(const Handle<Component>& component)
{
    if (!component)
        return;
    component->GetObject().SetActive(false);
    Destroy(component->GetObject());
}

} // namespace glimmets
