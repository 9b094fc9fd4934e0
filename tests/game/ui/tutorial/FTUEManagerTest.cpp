/*
 * Runs the tutorial manager on step files written by the tests, or on the game's own, and checks
 * which steps complete and which cards appear. The fixture stands in for the asset reader for the
 * step file only, Build loads that file into the manager, and Post sends the events its hooks wait
 * for. Restart drops the running state and builds again from the same file, so that only what was
 * saved remains. The manager and the event registrations are shared by the whole process, which is
 * why tests that repeat a step in a loop reset the manager first.
 */
#include "game/ui/tutorial/FTUEManager.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"
#include "game/foundation/TextSource.h"
#include "game/net/NetworkManager.h"
#include "game/profile/ProfileDataManager.h"
#include "game/publisher/AmbServer.h"
#include "game/ui/tutorial/FTUEMenu.h"
#include "support/MenuTest.h"
#include "support/PlayerTest.h"

namespace glimmets
{

namespace
{

constexpr const char* stepFileId = "XML/Database/FTUESteps";

// An event's payload is compared by its text, so Number(2) matches a hook whose arg is "2".
struct Number : EventArgs
{
    explicit Number(int value) : value(value) {}
    std::string ToString() const override { return std::to_string(value); }

    int value;
};

struct Words : EventArgs
{
    explicit Words(std::string text) : text(std::move(text)) {}
    std::string ToString() const override { return text; }

    std::string text;
};

// A step with one hook, or several as a JSON list; the card shows the welcome texts.
std::string StepJson(std::string_view id, std::string_view hooks, std::string_view required = "[]", bool saved = true)
{
    // Text that starts with a bracket is taken as a finished list. Anything else becomes the
    // message of a single hook without an arg: arena.enter gives [{"message": "arena.enter"}].
    const std::string hookList =
        hooks.starts_with('[') ? std::string(hooks) : fmt::format(R"([{{"message": "{}"}}])", hooks);
    // Doubled braces come out as single ones in the format string. The id serves as both key and
    // ID, and the required steps must already be a JSON list.
    return fmt::format(R"("{0}": {{"ID": "{0}", "hooks": {1}, "requiredCompleteStepsByID": {2}, "isASavedStep": {3},
                           "ui": {{"header": "TUTORIAL_WELCOME_HEADER"}}}})",
                       id, hookList, required, saved);
}

std::string StepsJson(const std::vector<std::string>& steps)
{
    // No steps give an empty but valid file, {"stepsByID": {}}.
    return R"({"stepsByID": {)" + Strings::Join(", ", steps) + "}}";
}

class FTUETest : public WithMenus<PlayerTest>
{
protected:
    // The replacement reader refers to this fixture, so it has to be taken out before the
    // fixture's members are gone.
    ~FTUETest() override { TextSource::Assets().SetReader(realAssets); }

    // Builds the tutorial from this step file, as a start of the game does.
    void Build(std::optional<std::string> steps)
    {
        // Set before BuildSteps, which gets its text through the replaced reader.
        stepFile = std::move(steps);
        Tutorial().BuildSteps();
        Tutorial().LoadStepStates();
    }

    // A start of the game on the same player, with only what reached the server.
    void Restart()
    {
        // Saves still on their way must arrive first, or the new start would miss them. A failure
        // here leaves Restart only, not the test that called it.
        ASSERT_TRUE(AwaitIdle());
        // Drops the old hooks, which would otherwise listen beside those of the rebuilt steps.
        EventManager::ClearAllEventRegistration();
        Tutorial().Reset(SingletonResetMode::Zozi);
        StartAgain();
        // Build takes its argument by value, so passing the member that it then overwrites is
        // fine.
        Build(stepFile);
    }

    static FTUEManager& Tutorial() { return FTUEManager::Instance(); }
    static bool CardIsUp() { return bool(Menus().GetFirst<FTUEMenu>()); }

    static void Post(std::string_view name, std::optional<int> payload = {})
    {
        // An event without a payload is sent with no argument at all, since hooks treat that
        // differently from any payload.
        payload ? EventManager::NotifyEvent(name, Number(*payload)) : EventManager::NotifyEvent(name);
        Settle();
    }

    // Empty means that there is no step file. Declared before the reader that returns it, so it
    // exists for as long as the member below.
    std::optional<std::string> stepFile;
    // SetReader returns the reader it replaces, which is kept to serve every other asset and to be
    // put back at the end.
    TextSource::Reader realAssets = TextSource::Assets().SetReader(
        [this](const std::string& id) { return id == stepFileId ? stepFile : realAssets(id); });
};

struct HookCase
{
    const char* hook;
    // Null is written as a JSON null, which is a hook without an arg.
    const char* arg;
    const char* event;
    std::optional<int> payload;
    bool completes;
};

TEST_F(FTUETest, AHookMatchesItsEventInLowerCaseAndAPayloadByItsText)
{
    const HookCase cases[] = {
        {"Arena.Enter", nullptr, "ARENA.ENTER", {}, true},
        // With a payload the delivered name, which is in lower case, must equal the hook's.
        {"Transition Complete", "2", "Transition Complete", 2, false},
        {"transition complete", "2", "Transition Complete", 2, true},
        {"transition complete", "2", "Transition Complete", 1, false},
        {"transition complete", nullptr, "Transition Complete", 2, false},
        // Without a payload there is nothing to compare.
        {"transition complete", "2", "Transition Complete", {}, true},
    };
    for (const HookCase& each : cases)
    {
        // A payload of -1 in the trace stands for none.
        SCOPED_TRACE(fmt::format("{} / {} on {} {}", each.hook, each.arg ? each.arg : "none", each.event,
                                 each.payload ? *each.payload : -1));
        const std::string arg = each.arg ? fmt::format(R"("{}")", each.arg) : "null";
        // The hook is passed as a list because a plain message could not carry an arg.
        Build(StepsJson({StepJson("Step", fmt::format(R"([{{"message": "{}", "arg": {}}}])", each.hook, arg))}));
        // The cases share one step id, so a completion from an earlier case would otherwise be
        // loaded again by Build.
        Tutorial().Reset();
        Post(each.event, each.payload);
        EXPECT_EQ(Tutorial().IsStepComplete("Step"), each.completes);
        EXPECT_EQ(CardIsUp(), each.completes);
        // Closes the card so that the next case starts with none in sight.
        if (CardIsUp())
            Tap("GotIt");
    }
}

TEST_F(FTUETest, AStepCompletesOnceAndShowsOneCard)
{
    Build(StepsJson({StepJson("Welcome", "Arena.Enter")}));
    EXPECT_FALSE(Tutorial().IsComplete());
    Post("Arena.Enter");
    ASSERT_TRUE(CardIsUp());
    EXPECT_TRUE(Shows("Welcome!"));
    Tap("GotIt");
    EXPECT_FALSE(CardIsUp());

    // The step is done, so its event must not bring the card back.
    Post("Arena.Enter");
    EXPECT_FALSE(CardIsUp());
    EXPECT_TRUE(Tutorial().IsComplete());
}

TEST_F(FTUETest, EitherOfTwoHooksCompletesAStepButNotAnEventWithAPayload)
{
    const std::string hooks = R"([{"message": "arena.enter"}, {"message": "arena.exit"}])";
    for (const char* event : {"Arena.Enter", "Arena.Exit"})
    {
        Build(StepsJson({StepJson("Both", hooks)}));
        Tutorial().Reset();
        // Neither hook has an arg, so the event with payload 1 matches nothing; the same event
        // without one completes the step.
        Post(event, 1);
        EXPECT_FALSE(Tutorial().IsStepComplete("Both")) << event;
        Post(event);
        EXPECT_TRUE(Tutorial().IsStepComplete("Both")) << event;
        Tap("GotIt");
    }
}

TEST_F(FTUETest, AnEventBeforeTheRequiredStepIsNotRemembered)
{
    // The dependent step is written ahead of the one it requires, so a requirement may name a step
    // that comes later in the file.
    Build(StepsJson({StepJson("Second", "arena.exit", R"(["First"])"), StepJson("First", "arena.enter")}));
    Post("Arena.Exit");
    EXPECT_FALSE(Tutorial().IsStepComplete("Second"));
    EXPECT_FALSE(CardIsUp());

    Post("Arena.Enter");
    Tap("GotIt");
    // Completing the first step does not make up for the exit that came too early; only a new exit
    // event completes the second.
    EXPECT_FALSE(Tutorial().IsStepComplete("Second"));
    Post("Arena.Exit");
    EXPECT_TRUE(Tutorial().IsStepComplete("Second"));
}

TEST_F(FTUETest, ASavedStepSavesItsRequirementsAndAllOutlastARestart)
{
    // Only End is marked as saved. It requires Middle, which requires Start, so saving End has to
    // take both along, while Other stands apart and is lost.
    Build(StepsJson(
        {StepJson("Start", "arena.enter", "[]", false), StepJson("Middle", "arena.exit", R"(["Start"])", false),
         StepJson("End", "gamestate.endplayerturn", R"(["Middle"])"), StepJson("Other", "menu.heroes", "[]", false)}));
    for (const char* event : {"Arena.Enter", "Arena.Exit", "GameState.EndPlayerTurn", "Menu.Heroes"})
    {
        Post(event);
        Tap("GotIt");
    }
    EXPECT_TRUE(Tutorial().IsComplete());

    Restart();
    EXPECT_TRUE(Tutorial().IsStepComplete("Start"));
    EXPECT_TRUE(Tutorial().IsStepComplete("Middle"));
    EXPECT_TRUE(Tutorial().IsStepComplete("End"));
    // Not saved, so it comes again.
    EXPECT_FALSE(Tutorial().IsStepComplete("Other"));
    EXPECT_FALSE(Tutorial().IsComplete());
}

TEST_F(FTUETest, ResetHasThePlayerStartAgain)
{
    Build(StepsJson({StepJson("Welcome", "arena.enter")}));
    Post("Arena.Enter");
    Tap("GotIt");
    // Nothing else here clears the completed step, so its return after the restart is the work of
    // these two calls and the save that follows them.
    EXPECT_TRUE(Tutorial().ActivateFTUE(false));
    EXPECT_FALSE(Tutorial().ActivateFTUE(true));

    // The record goes with the next save.
    ASSERT_TRUE(Save());
    Restart();
    EXPECT_FALSE(Tutorial().IsStepComplete("Welcome"));
}

TEST_F(FTUETest, ClosingACardLetsTheNextOneFollowAlsoByTheBackKey)
{
    // The second step waits for the event that closing a card sends, and requires the first step,
    // which must therefore count as complete by then.
    Build(StepsJson({StepJson("Next", "ftue step finished", R"(["First"])"), StepJson("First", "arena.enter")}));
    Post("Arena.Enter");
    ASSERT_TRUE(CardIsUp());
    // The back key has to close the card in the same way as its button, including the event that
    // brings the next one.
    Back();
    EXPECT_TRUE(Tutorial().IsStepComplete("Next"));
    ASSERT_TRUE(CardIsUp());
    Tap("GotIt");
    EXPECT_FALSE(CardIsUp());
}

TEST_F(FTUETest, BadStepFilesAndIdsAreRefused)
{
    // Sets the file directly instead of using Build, since BuildSteps alone has to throw: here for
    // a required step that does not exist, then for two steps that require each other.
    stepFile = StepsJson({StepJson("Lost", "arena.enter", R"(["Nowhere"])")});
    EXPECT_THROW(Tutorial().BuildSteps(), FormatError);
    stepFile = StepsJson({StepJson("Egg", "arena.enter", R"(["Hen"])"), StepJson("Hen", "arena.exit", R"(["Egg"])")});
    EXPECT_THROW(Tutorial().BuildSteps(), FormatError);

    Build(StepsJson({}));
    // A tutorial without steps counts as complete, yet asking for an unknown step is an error
    // rather than false.
    EXPECT_TRUE(Tutorial().IsComplete());
    EXPECT_THROW(Tutorial().IsStepComplete("Welcome"), ArgumentError);

    // A saved record may name a step only once. After the refusal the same object still loads a
    // good list.
    FTUEStateProfileData record;
    EXPECT_THROW(record.LoadFromString(R"([{"ID": "A", "isComplete": true}, {"ID": "A", "isComplete": true}])"),
                 FormatError);
    record.LoadFromString(R"([{"ID": "A", "isComplete": true}])");
    EXPECT_TRUE(record.IsCompleted("A"));
}

// The moments of the first missions that the game's own tutorial waits for.
struct Moment
{
    const char* event;
    // Empty sends the event without an argument; otherwise the text is wrapped in Words.
    std::optional<std::string> payload;
};

const Moment landing{"MenuManager.Show.LandingPage", {}};
const Moment heroPage{"MenuManager.Show.HeroDetailMenu", {}};
const Moment aiming{"Arena.HeroSelected", {}};
const Moment thirdMission{"BattleStartMenu.Show", "Campaign.Map1.T3"};
const Moment secondWave{"Transition Complete", "2"};

// Two new players: one looks at a hero's page after the first battle, the other only after the third mission.
struct Road
{
    const char* name;
    std::vector<Moment> moments;
};

TEST_F(FTUETest, TheGamesTutorialGoesOnWhereItWasLeftAfterAQuitAtAnyCard)
{
    const Road roads[] = {
        {"hero page first", {landing, aiming, aiming, heroPage, thirdMission, secondWave}},
        {"missions first", {landing, aiming, aiming, thirdMission, secondWave, heroPage}},
    };
    const std::vector<std::string> cards{"Welcome!",    "Pull and let go", "Use the walls", "Snack time",
                                         "New friends", "Elements",        "Abilities"};
    // Read through the reader that was replaced, so this is the game's real step file, which Build
    // then serves like any other.
    const std::string gameSteps = *realAssets(stepFileId);
    for (const Road& road : roads)
        for (size_t quitAt = 0; quitAt < cards.size(); ++quitAt)
        {
            SCOPED_TRACE(fmt::format("{}, quitting at card {}", road.name, quitAt + 1));
            Build(gameSteps);
            Tutorial().Reset();
            // The cleared record has to reach the server as well, because Restart loads the player
            // from there and would otherwise bring back the steps of the run before.
            ASSERT_TRUE(Save());
            std::vector<std::string> seen;
            const auto post = [](const Moment& moment) {
                moment.payload ? EventManager::NotifyEvent(moment.event, Words(*moment.payload))
                               : EventManager::NotifyEvent(moment.event);
                Settle();
            };
            // Answers each card as it comes, by quitting at the chosen one and closing the others. The game starts
            // again on the hub.
            const auto answerCards = [&] {
                // Closing a card or starting again can bring up another, so this goes on until
                // none is left.
                while (const Handle<FTUEMenu> card = Menus().GetFirst<FTUEMenu>())
                {
                    const auto shown = std::ranges::find_if(cards, [](const std::string& text) { return Shows(text); });
                    ASSERT_NE(shown, cards.end());
                    seen.push_back(*shown);
                    // The card just seen is already counted: with quitAt 0 the first card makes
                    // the size 1 and quits. The list only grows, so this happens once per run.
                    if (seen.size() != quitAt + 1)
                    {
                        Tap("GotIt");
                        continue;
                    }
                    // Takes the card away without answering it. Its step must be saved by then, or
                    // the card would come again and appear twice in the list.
                    Menus().PopAll();
                    Restart();
                    post(landing);
                }
            };
            for (const Moment& moment : road.moments)
            {
                post(moment);
                answerCards();
            }
            // The two roads bring the cards in different orders, so both lists are sorted. A
            // missing or repeated card still shows as a difference.
            std::ranges::sort(seen);
            std::vector<std::string> expected = cards;
            std::ranges::sort(expected);
            EXPECT_EQ(seen, expected);
            EXPECT_TRUE(Tutorial().IsComplete());
        }
}

// The step file is written below the working folder, where it is authored.
class FTUEAuthoringTest : public FTUETest
{
protected:
    // The working folder belongs to the whole process, so the destructor puts it back, and does so
    // before the temporary folder is removed as a member.
    FTUEAuthoringTest() { std::filesystem::current_path(folder.Path()); }
    ~FTUEAuthoringTest() override { std::filesystem::current_path(previous); }

    // The path is relative, so it finds the file only while the temporary folder is the working
    // folder.
    static Json Written() { return Json::Parse(Files::ReadText("Assets/Resources/XML/Database/FTUESteps.json")); }

    // Initialised before the constructor's body changes the folder, so it holds the one to return
    // to.
    std::filesystem::path previous = std::filesystem::current_path();
    TemporaryFolder folder;
};

TEST_F(FTUEAuthoringTest, AMissingStepFileMakesAnEmptyTutorialAndIsWritten)
{
    // No value makes the reader report that there is no step file.
    Build(std::nullopt);
    EXPECT_TRUE(Tutorial().IsComplete());
    EXPECT_TRUE(Written().At("stepsByID").AsObject().empty());
}

TEST_F(FTUEAuthoringTest, RemovedStepsLeaveTheRequirementsAndNewOnesAreSaved)
{
    Build(StepsJson({StepJson("A", "arena.enter"), StepJson("B", "arena.exit", R"(["A"])"),
                     StepJson("C", "menu.heroes", R"(["B", "A"])")}));
    // Step C required B and A; after the removal it must ask for A alone, or it would wait for a
    // step that no longer exists.
    Tutorial().RemoveSteps({"B"});
    FTUE::StepData added = FTUE::StepData::MakeNew();
    // Copied first, because the step is moved into the manager.
    const std::string id = added.ID;
    Tutorial().AddStep(std::move(added));
    Tutorial().SaveSteps();

    EXPECT_EQ(id.size(), 32u);
    // The new id is 32 hexadecimal digits in lower case.
    EXPECT_TRUE(std::ranges::all_of(id, [](char c) { return std::isxdigit(c) && !std::isupper(c); })) << id;
    const Json steps = Written().At("stepsByID");
    std::vector<std::string> ids;
    for (const auto& [key, step] : steps.AsObject())
        ids.push_back(key);
    // The kept steps come in their old order, with the added one last.
    EXPECT_EQ(ids, (std::vector<std::string>{"A", "C", id}));
    EXPECT_EQ(FromJson<std::vector<std::string>>(steps.At("C").At("requiredCompleteStepsByID")),
              std::vector<std::string>{"A"});

    // The removed step no longer listens.
    Post("Arena.Exit");
    // Only the removed step B waited for this event, so a card here could come from nothing else.
    EXPECT_FALSE(CardIsUp());
}

} // namespace

} // namespace glimmets
