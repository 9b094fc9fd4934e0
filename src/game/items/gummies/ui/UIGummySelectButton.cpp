/*
 * Shows one gummy, or a free slot, in a cell that can be filled again and again, and builds the
 * names by which lists of gummies are ordered. Init and InitEmptyButton both start from Reset, and
 * Init then loads the model's template and adds the model when it arrives. The id ties these steps
 * together: it is empty for a free slot, and it tells a late load whether its gummy is still the
 * one wanted. SortParameter serves the grid's groups, HeroSortName a list made for one hero.
 */
#include "game/items/gummies/ui/UIGummySelectButton.h"

#include "engine/widgets/text/Label.h"
#include "engine/widgets/touch/TouchArea.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/data/Database.h"
#include "game/foundation/EventManager.h"
#include "game/items/gummies/GummiesDatabaseItem.h"
#include "game/items/gummies/GummyManager.h"
#include "game/items/gummies/ui/UIGummyInfoPopup.h"
#include "game/ui/displays/ShowAsset.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(UIGummySelectButton, Component);

void UIGummySelectButton::Describe(Type<UIGummySelectButton>& type)
{
    type.OptionalField("border", &UIGummySelectButton::border);
    type.OptionalField("selectedBG", &UIGummySelectButton::selectedBG);
    type.OptionalField("bonusEffect", &UIGummySelectButton::bonusEffect);
    type.Field("orbLocator", &UIGummySelectButton::orbLocator);
    type.Field("shardLocator", &UIGummySelectButton::shardLocator);
    type.Field("nameLabel", &UIGummySelectButton::nameLabel);
    type.OptionalField("infoLabel", &UIGummySelectButton::infoLabel);
    type.Method("ShowGummyInfoPopup", &UIGummySelectButton::ShowGummyInfoPopup);
    type.Method("OnClicked", &UIGummySelectButton::OnClicked);
}

void UIGummySelectButton::Reset(bool isFreeSlot)
{
    id.clear();
    // Nulls the member along with destroying the model, since the load callback takes a set model
    // to mean that its work is done.
    Destroy(std::exchange(model, nullptr));
    GetComponent<TouchArea>()->SetEnabled(!isFreeSlot);
    ShowBorder(false);
    ShowSelectedBG(false);
    nameLabel->GetObject().SetActive(!isFreeSlot);
    if (infoLabel)
        infoLabel->GetObject().SetActive(isFreeSlot);
}

void UIGummySelectButton::InitEmptyButton()
{
    Reset(true);
}

void UIGummySelectButton::ShowGummyInfoPopup() const
{
    MenuManager::Instance().PushIfNoneExist<UIGummyInfoPopup>(std::make_shared<UIGummyInfoPopup::Context>(id));
}

void UIGummySelectButton::Init(const std::string& gummyId, bool)
{
    Reset(false);
    const auto* gummy = Database::Instance().GetItem<GummiesDatabaseItem>().GetGummy(gummyId);
    // An undefined gummy removes the whole cell, and the id stays empty.
    if (!gummy)
        return Destroy(GetObject());

    id = gummyId;
    nameLabel->SetText(gummy->LocalizedName());
    LoadShared(*this, GummyManager::Instance().GetPrefabPath(id), [this, gummy] {
        // The cell may have been given another gummy while the template loaded. Going from A to B
        // makes A's load arrive for nothing; going from A to B and back to A makes two loads for
        // A, of which the second finds the model in place.
        if (gummy->Id != id || model)
            return;
        model = GummyManager::Instance().InstantiateGummy(id);
        model->GetTransform().SetParent(gummy->IsHero() ? shardLocator : orbLocator, Keep::Local);
        model->SetLayerRecursively(GetObject().Layer());
    });
}

UIGummySelectButton::SortPlace UIGummySelectButton::SortParameter(const std::string& gummyId,
                                                                  UIGummySelect::ESort order)
{
    using ESort = UIGummySelect::ESort;
    const auto* gummy = Database::Instance().GetItem<GummiesDatabaseItem>().GetGummy(gummyId);
    if (!gummy)
        return {"", "b"};
    // Names sort upwards, so the Xp is subtracted to bring the largest first, and padded so that
    // text order matches number order. If mostXp were 999999, an Xp of 500 would give 999499 and
    // one of 20 would give 999979. It relies on no Xp being above mostXp.
    const std::string xp = fmt::format("{:06}", mostXp - gummy->Xp);
    const std::string label = gummy->LocalizedName();
    // Breaks ties by Xp, then element, then name; "zzz" puts gummies without an element behind the
    // others.
    const std::string tail = "." + xp + "." + (gummy->IsElement() ? gummy->BonusElement : "zzz") + "." + label;
    switch (order)
    {
    case ESort::XP:
        return {"GUMMIES_SORT_TAG_XP", "a." + xp + tail};
    case ESort::NAME:
        return {"GUMMIES_SORT_TAG_ALPHABETICAL", "a." + label + tail};
    case ESort::ELEMENT:
        if (gummy->IsElement())
            return {"ELEMENT_" + gummy->BonusElement, "a." + gummy->BonusElement + tail};
        // Gummies that the order does not apply to fall through to the unsorted group, as do all
        // of them for TYPE and SPECIALTY.
        break;
    case ESort::HERO:
        if (gummy->IsHero())
            return {"GUMMIES_SORT_TAG_HERO", "a." + tail};
        break;
    default:
        break;
    }
    return {"GUMMIES_SORT_TAG_UNSORTED", "a." + tail};
}

void UIGummySelectButton::SetSortParameterForHero(const std::string& heroTag)
{
    // Free slots go last, because HeroSortName begins with "a" or "b".
    if (id.empty())
        return SetName("c");
    ShowBonusEffect(Database::Instance().GetItem<GummiesDatabaseItem>().DoesGummyGiveBonusToHero(id, heroTag));
    SetName(HeroSortName(id, heroTag));
}

std::string UIGummySelectButton::HeroSortName(const std::string& gummyId, const std::string& heroTag)
{
    const auto& gummies = Database::Instance().GetItem<GummiesDatabaseItem>();
    const auto* gummy = gummies.GetGummy(gummyId);
    if (!gummy)
        throw InvalidOperationError("No gummy " + gummyId + " to sort for " + heroTag);
    const bool hasBonus = gummies.DoesGummyGiveBonusToHero(gummyId, heroTag);
    // Gummies with a bonus for the hero come first, then those that give this hero more
    // experience, then by name.
    return fmt::format("{}.{:06}.{}", hasBonus ? 'a' : 'b', mostXp - gummies.GetXpForGummy(gummyId, heroTag),
                       gummy->LocalizedName());
}

void UIGummySelectButton::ShowBorder(bool show) const
{
    // The border, the selected background and the bonus effect are optional fields, so a prefab
    // may do without them.
    if (border)
        border->SetActive(show);
}

void UIGummySelectButton::ShowSelectedBG(bool show) const
{
    if (selectedBG)
        selectedBG->SetActive(show);
}

void UIGummySelectButton::ShowBonusEffect(bool show) const
{
    if (bonusEffect)
        bonusEffect->SetActive(show);
}

void UIGummySelectButton::OnClicked()
{
    onSelect(id, this);
    EventManager::NotifyEvent("Tutorial.StatIncreaseDescription");
}

void UIGummySelectButton::OnDestroy()
{
    // The bucket is held under this component, so it is let go together with the cell.
    AssetsRegistrar::UnloadBucket(this);
}

} // namespace glimmets
