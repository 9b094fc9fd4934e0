/*
 * Turns stage layouts and squads into lists of CardData, and lays such a list out over the panel's
 * fixed positions. Show clears the old cards, switches the markers of the positions, and then
 * places the cards in list order, so the caller's sorting decides who comes first and who is left
 * out when room runs short.
 */
#include "game/battle/hud/cards/CardPanel.h"

#include "game/battle/hud/cards/Card.h"
#include "game/foundation/helpers/ListSort.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/SquadProfileData.h"
#include "game/ui/UIUtils.h"

namespace glimmets
{

REGISTER_TYPE(CardPanel, Component);

using enum CardData::EWidth;

void CardPanel::Describe(Type<CardPanel>& type)
{
    type.Field("CardPositions", &CardPanel::cardPositions);
    type.OptionalField("cardAlertIcons", &CardPanel::cardAlertIcons);
    type.Field("SingleWidthCardPrefab", &CardPanel::singleWidthCardPrefab);
    type.Field("DoubleWidthCardPrefab", &CardPanel::doubleWidthCardPrefab);
}

// Collects the enemies of all stages into one list, with a card for each placement, so an actor
// placed twice appears twice. Bosses get double width, and the sort puts them in front.
std::vector<CardData> CardPanel::GetEnemies(const BaseTileData& missionData, const BattleLayoutData& battleData)
{
    std::vector<CardData> cards;
    for (int i = 0; i < battleData.StageCount(); ++i)
    {
        for (const auto& boss : battleData.Stage(i).bosses)
            cards.emplace_back(boss, missionData, Double);
        for (const auto& villain : battleData.Stage(i).villains)
            cards.emplace_back(villain, missionData, Single);
    }
    ListSort(cards, CardData::Sorter());
    return cards;
}

// The hero places of the first stage set the limit, so the layout must have at least one stage.
std::vector<CardData> CardPanel::GetSquadList(SquadProfileData& squad, const BattleLayoutData& battleData)
{
    return GetSquadList(squad, static_cast<int>(battleData.Stage(0).heroes.size()));
}

std::vector<CardData> CardPanel::GetSquadList(SquadProfileData& squad, int maximumAllowedHeroes)
{
    std::vector<CardData> cards;
    for (int slot = 0; slot < std::min(maximumAllowedHeroes, SquadProfileData::SlotCount); ++slot)
    {
        const std::string tag = squad.GetHeroInSlot(slot);
        // An empty slot is skipped without leaving a gap, so the list can be shorter than the
        // limit.
        if (tag.empty())
            continue;
        // The record is read without a check: each hero in the squad must have one.
        const auto record = GlimmetManager::Instance().GetGlimmetLevelData(tag);
        cards.emplace_back(tag, record->Level(), record->StarRating(), false, Single);
    }
    return cards;
}

std::vector<CardData> CardPanel::GetSquadList(const PvpSquad& squad, bool asPvPEnemies)
{
    std::vector<CardData> cards;
    // The evolution level is set on each of these cards, which keeps Card from looking the hero up
    // in the player's own records.
    for (size_t slot = 0; slot < std::min<size_t>(squad.size(), SquadProfileData::SlotCount); ++slot)
        if (const auto& hero = squad[slot])
            cards.emplace_back(hero->actorTag, hero->level, hero->starRating, asPvPEnemies, Single).evoLevel =
                hero->evoLevel;
    return cards;
}

void CardPanel::Show(const std::vector<CardData>& cardData, int allowedCardCount, bool isAlertIconActive)
{
    // Inactive cards are cleared too, so calling Show again replaces the cards instead of piling
    // them up.
    for (const Handle<Card>& card : GetComponentsInChildren<Card>(Inactive::Include))
        DestroyImmediate(card->GetObject());

    for (size_t i = 0; i < cardPositions.size(); ++i)
    {
        // A marker shows where a further card is allowed but the list has none: with 2 cards, 4
        // allowed and 5 positions, markers 2 and 3 are on and 4 is off. The comparison is
        // sign-aware, so a negative allowance turns all of them off.
        cardPositions[i]->GetObject().SetActive(i >= cardData.size() && std::cmp_less(i, allowedCardCount));
        // The icons are optional, and the list may be shorter than the positions or have empty
        // entries.
        if (i < cardAlertIcons.size() && cardAlertIcons[i])
            cardAlertIcons[i]->SetActive(isAlertIconActive);
    }

    size_t position = 0;
    for (const CardData& card : cardData)
    {
        const size_t next = position + static_cast<size_t>(card.width);
        // A card that does not fit is skipped, but a narrower one after it may still fit. With 3
        // positions, a double takes 0 and 1, a second double would need 4 and is passed over, and
        // a single then takes 2.
        if (next > cardPositions.size())
            continue;
        PlaceCard(card, *cardPositions[position], *cardPositions[next - 1]);
        position = next;
    }
}

void CardPanel::PlaceCard(const CardData& card, const Transform& first, const Transform& last)
{
    const auto object = UIUtils::AddChild(*this, card.width == Single ? singleWidthCardPrefab : doubleWidthCardPrefab);
    Transform& place = object->GetTransform();
    // The card sits midway between its first and last position: at x 0 and 100, a double lies at
    // 50. A single gets the same position twice and so lands right on it.
    place.SetLocalPosition((first.LocalPosition() + last.LocalPosition()) * 0.5f);
    place.SetLocalRotation(first.LocalRotation());
    place.SetLocalScale(first.LocalScale());
    object->GetComponent<Card>()->Show(card, true);
}

} // namespace glimmets
