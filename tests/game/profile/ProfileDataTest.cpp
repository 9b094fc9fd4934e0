/*
 * Drives the store of profile records and the inventory through their whole round: records are
 * created or loaded from text, changed, and collected as the texts to be saved. Two small records,
 * one kept as JSON and one as XML, let the tests provoke failures that real records seldom show.
 * Most tests end in a collection, because what it returns, and what it leaves out, tells which
 * records were marked as changed. Collecting takes the marks off, so the order of changes and
 * collections within a test matters.
 */
#include "engine/core/Clock.h"
#include "game/maps/data/MissionProfileData.h"
#include "game/profile/ProfileDataManager.h"
#include "game/profile/VirtualItemManager.h"
#include "game/profile/daily/DailyMissionsProfileData.h"
#include "game/profile/records/UserProfileData.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace glimmets
{
namespace
{

using testing::ElementsAre;

struct Score
{
    static void Describe(Type<Score>& type) { type.Field("points", &Score::points); }

    int points = 0;
};

class ScoreTestRecord : public JsonProfileData<Score>
{
    // Starts at 7 rather than 0, so a test can tell a record built from its default from one whose
    // points were merely zeroed.
    Score ConstructDefaultData() override { return {7}; }
};

class VisitsTestRecord : public XmlProfileData
{
public:
    // The tests reach the private count through this name, by SetFieldValue, GetFieldValue and
    // FindField.
    static void Describe(Type<VisitsTestRecord>& type) { type.Field("_visits", &VisitsTestRecord::visits); }

    // Throws a standard error, not one of the engine's, for a count that is not a number.
    void LoadFromXML(const XmlNode& node) override { visits = std::stoi(node.RequireAttribute("visits")); }

    XmlNode WriteToXML() override
    {
        // A negative count is the tests' switch for a record that fails while it is written.
        if (visits < 0)
            throw InvalidOperationError("unwritable");
        const XmlNode element = CreateXmlElement();
        element.SetAttribute("visits", std::to_string(visits));
        return element;
    }

private:
    int visits = 0;
};

REGISTER_TYPE(ScoreTestRecord, ProfileData);
REGISTER_TYPE(VisitsTestRecord, XmlProfileData);

class ProfileDataTest : public EngineTest
{
protected:
    // Gives each pending change as its key, a space and its text, such as "ScoreTestRecord.1.2.3
    // {"points":8}". A second call straight after returns nothing unless a record could not be
    // written.
    std::vector<std::string> Collect()
    {
        std::vector<std::string> lines;
        for (const GameDataString& change : store.CollectChanges())
            lines.push_back(change.keyId + " " + change.data);
        return lines;
    }

    ProfileDataManager store;
};

TEST_F(ProfileDataTest, CollectsEachChangedRecordOnceInTheOrderOfFirstChange)
{
    const auto visits = store.GetOrCreateProfileData<VisitsTestRecord>();
    const auto score = store.GetOrCreateProfileData<ScoreTestRecord>("1.2.3");
    // The count is 0 already, so this marks nothing, and neither does the unknown field below. The
    // score record is therefore the first to change, although the visits record was created first.
    visits->SetFieldValue("_visits", 0);
    visits->SetFieldValue("_unknown", 1);
    // A write through Data() goes past SetFieldValue, so the record has to be marked by hand. The
    // default 7 becomes the 8 expected below.
    ++score->Data().points;
    score->MarkAsChanged();
    visits->SetFieldValue("_visits", 2);
    score->MarkAsChanged();

    EXPECT_THAT(Collect(),
                ElementsAre(R"(ScoreTestRecord.1.2.3 {"points":8})",
                            testing::StartsWith(
                                R"(VisitsTestRecord.Instance <ProfileData className="VisitsTestRecord" visits="2")")));
    EXPECT_THAT(Collect(), ElementsAre());
}

TEST_F(ProfileDataTest, LoadingSkipsWhatItCannotUseAndMarksNothing)
{
    ExpectError("ScoreTestRecord.bad");
    ExpectError("VisitsTestRecord.Instance");
    // Broken JSON, and below it a count on which std::stoi throws: both errors must be caught by
    // the store, or the later loads would never run.
    store.LoadProfileData("ScoreTestRecord.bad", "{", false);
    store.LoadProfileData("VisitsTestRecord.Instance", R"(<ProfileData visits="many"/>)", false);
    // A key without an id after the type, then one whose type is no profile record.
    store.LoadProfileData("ScoreTestRecord", "{}", false);
    store.LoadProfileData("NetworkManager.x", "{}", false);
    // The key is split at its first dot: the type is ScoreTestRecord and the id is "1.2". The
    // unknown member "other" is ignored.
    store.LoadProfileData("ScoreTestRecord.1.2", R"({"points":3,"other":1})", false);
    store.LoadProfileData("VisitsTestRecord.Instance", R"(<ProfileData visits="4"/>)", false);

    // Only "1.2" is there, so the text that failed to parse left no half-loaded record behind
    // under "bad".
    EXPECT_EQ(store.GetProfileDatasByType<ScoreTestRecord>().size(), 1u);
    EXPECT_EQ(store.GetProfileData<ScoreTestRecord>("1.2")->Data().points, 3);
    // The same key failed above with "many"; that failure must not block a later good text.
    EXPECT_EQ(store.GetProfileData<VisitsTestRecord>()->GetFieldValue<int>("_visits"), 4);
    EXPECT_THAT(Collect(), ElementsAre());
}

// Most fields keep what they had when the text lacks them; the last campaign and mission become none.
TEST_F(ProfileDataTest, AUserRecordReadAgainForgetsTheLastMissionThatItNoLongerNames)
{
    const auto user = store.CreateProfileData<UserProfileData>(UserProfileData::INSTANCE_ID);
    user->LoadFromString(R"(<ProfileData className="UserProfileData" maxGummies="70" lastCampaignPlayed="Campaign.A"
        lastMissionCompleted="Campaign.A.T1"/>)");
    user->LoadFromString(R"(<ProfileData className="UserProfileData" sessions="2"/>)");
    EXPECT_EQ(user->GetFieldValue<std::string>(UserProfileData::LAST_CAMPAIGN_PLAYED), "");
    EXPECT_EQ(user->GetFieldValue<std::string>(UserProfileData::LAST_MISSION_COMPLETED), "");
    EXPECT_EQ(user->GetFieldValue<int>(UserProfileData::MAX_GUMMIES), 70);
    EXPECT_EQ(user->GetFieldValue<int>(UserProfileData::SESSIONS), 2);
}

TEST_F(ProfileDataTest, ARecordThatChangesItselfWhileLoadingGoesIntoTheNextSave)
{
    // The date is counted back from today, so the test holds on whatever day it runs.
    const auto saved = [](int daysAgo) {
        return fmt::format(
            R"(<ProfileData campaignBattlesCompleted="4"><LevelUp completed="true" date="{}"/></ProfileData>)",
            Clock::Today().AddDays(-daysAgo).ToString());
    };
    store.LoadProfileData("DailyMissionsProfileData.DailyMissions", saved(0), false);
    EXPECT_THAT(Collect(), ElementsAre());

    // Saved yesterday, so the day starts afresh, and the fresh day must reach the server.
    store.LoadProfileData("DailyMissionsProfileData.DailyMissions", saved(1), true);
    // The saved count was 4; the 0 shows that the fresh day's state is collected and not the text
    // just loaded.
    EXPECT_THAT(Collect(), ElementsAre(testing::AllOf(testing::StartsWith("DailyMissionsProfileData.DailyMissions "),
                                                      testing::HasSubstr(R"(campaignBattlesCompleted="0")"))));
}

TEST_F(ProfileDataTest, ARecordReplacedByTheServerIsNeverSavedAgain)
{
    // This pointer outlives the record's place in the store. It is marked once before the
    // replacement and once after it, and neither mark may bring the old points into a save.
    const auto stale = store.GetOrCreateProfileData<ScoreTestRecord>();
    stale->MarkAsChanged();
    store.UpdateFromServer({GameDataString("ScoreTestRecord.Instance", R"({"points":50})")});
    stale->MarkAsChanged();

    EXPECT_THAT(Collect(), ElementsAre());
    ASSERT_EQ(store.GetProfileDatasByType<ScoreTestRecord>().size(), 1u);
    EXPECT_EQ(store.GetProfileDatasByType<ScoreTestRecord>()[0]->Data().points, 50);
}

TEST_F(ProfileDataTest, ARecordThatCannotBeWrittenStaysPending)
{
    ExpectError("unwritable");
    // Setting -1 marks the record, but WriteToXML then throws. The collection leaves it out and
    // logs the error, and the mark has to remain.
    store.GetOrCreateProfileData<VisitsTestRecord>()->SetFieldValue("_visits", -1);
    EXPECT_THAT(Collect(), ElementsAre());
    // The field is set directly and not by SetFieldValue, so no new mark is made. What is
    // collected next can only come from the mark that the failed write left.
    FindField(*store.GetProfileData<VisitsTestRecord>(), "_visits")
        ->Set(store.GetProfileData<VisitsTestRecord>().get(), 1);
    EXPECT_EQ(Collect().size(), 1u);
}

TEST_F(ProfileDataTest, MissionStarsGoIntoTheSaveWithTheWinThatEarnedThem)
{
    const auto mission = store.GetOrCreateProfileData<MissionProfileData>("1.2.3");
    mission->EarnStars(true, false, false);
    // Stars alone do not make the record pending; the win counted next does.
    EXPECT_THAT(Collect(), ElementsAre());

    mission->IncrementWins();
    mission->EarnStars(false, false, true);
    EXPECT_THAT(Collect(), ElementsAre(testing::AllOf(testing::StartsWith("MissionProfileData.1.2.3 "),
                                                      testing::HasSubstr(R"("Wins":1)"))));
    // Stars add up over the calls: the first came from the call before the win and the third from
    // the one after it, and a false takes none away.
    EXPECT_EQ(mission->GetStarStatus().StarsCompleted, (std::array{true, false, true}));
}

TEST_F(ProfileDataTest, TheInventoryNotesEveryEffectiveLocalChange)
{
    using enum VirtualItemTransactionType;
    VirtualItemManager inventory;
    inventory.Initialize({{"HERO.b", 30, {}}, {"maxStamina", 1, {}}});
    // Taking 50 from 30 is refused as a whole, and setting 30 to 30 changes nothing, so neither is
    // noted. The first note is the step from 30 to 4, a subtraction of 26.
    inventory.DecrementAmount("HERO.b", 50, "too much");
    inventory.SetAmount("HERO.b", 30, "same");
    inventory.SetAmount("HERO.b", 4, "less");
    // An item not held before is noted as Initialize, even though it came by an increment; the
    // next increment of it is an Addition.
    inventory.IncrementAmount("HERO.C", 5, "new");
    inventory.IncrementAmount("HERO.C", 3, "more");
    // What comes from the server is held, as the prefix search below shows, but never noted as a
    // change to send back.
    inventory.UpdateFromServer(VirtualItem("HERO.a", 1, {}));

    EXPECT_THAT(inventory.CollectChanges(), ElementsAre(VirtualItemChange{"HERO.b", 26, "less", Subtraction},
                                                        VirtualItemChange{"HERO.C", 5, "new", Initialize},
                                                        VirtualItemChange{"HERO.C", 3, "more", Addition}));
    const auto id = [](const char* text) { return testing::Field(&VirtualItem::id, text); };
    // The order ignores case: plain byte order would put "HERO.C" before "HERO.a". Nor is it the
    // order of arrival, which was b, C, a.
    EXPECT_THAT(inventory.GetItemsByPrefix("HERO."), ElementsAre(id("HERO.a"), id("HERO.b"), id("HERO.C")));
}

} // namespace
} // namespace glimmets
