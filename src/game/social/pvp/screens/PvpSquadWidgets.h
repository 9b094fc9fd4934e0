// The squads that the ladder's screens show: an opponent's, and the player's attackers and defenders.
#pragma once

#include "engine/widgets/text/Label.h"
#include "game/battle/hud/cards/CardPanel.h"
#include "game/heroes/SquadProfileData.h"
#include "game/social/pvp/PvpRecords.h"

namespace glimmets
{

class UIPvpOpponentWidget : public Component
{
public:
    static void Describe(Type<UIPvpOpponentWidget>& type);

    void AssignOpponent(const Opponent& newOpponent, const PvpSquad& newSquad);
    void OnSelected();

private:
    Handle<Label> nameLabel;
    Handle<Label> rankLabel;
    Handle<CardPanel> squadPanel;
    Opponent opponent;
    PvpSquad squad;
};

class UIPvpAttackingSquadWidget : public Component
{
public:
    static void Describe(Type<UIPvpAttackingSquadWidget>& type);

    void Show();
    void OnEditSquad();

protected:
    ESquadIndex squadIndex = ESquadIndex::PvPAttackers;

private:
    Handle<CardPanel> squadPanel;
};

/// An empty squad is filled from the player's heroes, so that there is always someone to defend them.
class UIPvpDefendingSquadWidget : public UIPvpAttackingSquadWidget
{
public:
    UIPvpDefendingSquadWidget() { squadIndex = ESquadIndex::PvPDefenders; }

private:
    void OnEnable() override;
};

} // namespace glimmets
