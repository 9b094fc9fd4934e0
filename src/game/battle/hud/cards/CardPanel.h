// A row of cards on fixed positions. A position's own object marks a slot that could still be filled.
#pragma once

#include "engine/scene/Component.h"
#include "game/battle/hud/cards/CardData.h"
#include "game/social/pvp/PvpRecords.h"

namespace glimmets
{

class SquadProfileData;

class CardPanel : public Component
{
public:
    static void Describe(Type<CardPanel>& type);

    // One card for each placement, in the order of CardData::Sorter.
    static std::vector<CardData> GetEnemies(const BaseTileData& missionData, const BattleLayoutData& battleData);
    // As many as the first stage has places for.
    static std::vector<CardData> GetSquadList(SquadProfileData& squad, const BattleLayoutData& battleData);
    static std::vector<CardData> GetSquadList(SquadProfileData& squad, int maximumAllowedHeroes);
    static std::vector<CardData> GetSquadList(const PvpSquad& squad, bool asPvPEnemies);

    // A card that does not fit is passed over.
    void Show(const std::vector<CardData>& cardData, int allowedCardCount, bool isAlertIconActive);
    size_t PositionCount() const { return cardPositions.size(); }

private:
    void PlaceCard(const CardData& card, const Transform& first, const Transform& last);

    std::vector<Handle<Transform>> cardPositions;
    std::vector<Handle<SceneObject>> cardAlertIcons;
    Handle<SceneObject> singleWidthCardPrefab;
    Handle<SceneObject> doubleWidthCardPrefab;
};

} // namespace glimmets
