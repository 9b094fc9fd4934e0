/*
 * Holds two counters that are read directly but written by field name through the base class.
 */
#pragma once

#include "game/profile/ProfileData.h"

namespace glimmets
{

/// The player's progress in one challenge, whose id is the instance id.
class ChallengeProfileData : public XmlProfileData
{
public:
    // These names must be the ones that Describe registers, since the setters find the fields by
    // them.
    static constexpr const char* COMPLETED_COUNT = "_completedCount";
    static constexpr const char* CURRENT_BATTLE_ID = "_currentBattleID";

    static void Describe(Type<ChallengeProfileData>& type);

    int completedCount() const { return completed; }
    // Goes through SetFieldValue like the other setter; a plain assignment to the member would
    // bypass the base class.
    void SetCompletedCount(int value) { SetFieldValue(COMPLETED_COUNT, value); }
    int currentBattleID() const { return battle; }
    void SetCurrentBattleID(int value) { SetFieldValue(CURRENT_BATTLE_ID, value); }

    void LoadFromXML(const XmlNode& node) override;
    XmlNode WriteToXML() override;

private:
    int completed = 0;
    int battle = 0;
};

} // namespace glimmets
