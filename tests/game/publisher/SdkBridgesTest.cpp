/*
 * Tests the bridges between the game and the native SDKs by intercepting native calls, so that no
 * real SDK runs. Each call is written down as text and answered with a value the test has set,
 * while messages from the native side are played by calling the handlers directly. The bridges
 * under test are mostly singletons, so a test sets up what it needs and reads the recorded calls
 * in order. Observers, JSON arguments, marketing placements, sign-up data and chat are covered.
 */
#include "engine/io/Digest.h"
#include "engine/io/Preferences.h"
#include "game/foundation/EventManager.h"
#include "game/publisher/chat/TarnwickChatClients.h"
#include "game/publisher/sdk/EngineMessageHandler.h"
#include "game/publisher/sdk/MarketingPlacementManager.h"
#include "game/publisher/sdk/NotificationCenter.h"
#include "game/publisher/sdk/TarnwickGameReportingManager.h"
#include "game/publisher/sdk/TarnwickSignUpData.h"
#include "game/publisher/sdk/tarnwickPurchase.h"
#include "game/publisher/sdk/tarnwickPurchaseAndroid.h"
#include "support/ChatLog.h"
#include "support/DataTest.h"

#include <gmock/gmock.h>

namespace glimmets
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// Records each native call as its method and its text arguments.
class SdkBridgesTest : public DataTest, public Tracked
{
public:
    void Hear(const std::string& arg) { heard.push_back(arg); }

protected:
    SdkBridgesTest()
    {
        // Numbers and other arguments that are not text are left out of the record, as is the
        // class name. The answer is read at the time of the call, so a test has to set result
        // before calling anything that uses it.
        NativeClass::Intercept([this](const std::string&, std::string_view method, const NativeArguments& arguments) {
            std::string call(method);
            for (const NativeValue& argument : arguments)
                if (const auto* text = std::get_if<std::string>(&argument))
                    call += " " + *text;
            calls.push_back(call);
            return result;
        });
    }

    // Empties the record as it returns it, so the next check sees just the calls made since.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    TarnwickChat& StartChat(const char* token = "token")
    {
        TarnwickChat& chat = TarnwickChat::Instance();
        // The room provider reads guildRoom whenever it is asked, so a test can change the room
        // between starts. The cache of two lines is kept small so that a third message overflows
        // it.
        chat.Initialize({.authToken = token,
                         .nickName = "Zed",
                         .globalRoomName = "all",
                         .maxCacheSize = 2,
                         .guildRoomNameProvider = [this] { return guildRoom; }});
        return chat;
    }

    std::vector<std::string> calls;
    std::vector<std::string> heard;
    NativeValue result;
    OptionalText guildRoom;
};

TEST_F(SdkBridgesTest, TheNativeSideHearsOfANamesFirstAndLastObserver)
{
    NotificationCenter& center = NotificationCenter::Instance();
    // Registered first and always throwing, it proves that one failing observer does not keep the
    // message from those after it.
    const NotificationHandler failing = [](const std::string&) { throw Error("skipped"); };
    center.AddObserver(failing, "N");
    center.AddObserver({this, &SdkBridgesTest::Hear}, "N");
    // The same handler added twice counts twice, so each message on N is heard twice.
    center.AddObserver({this, &SdkBridgesTest::Hear}, "N");
    center.HandleNativeMessage(R"({"name":"N","arg":"twice"})");
    // Names are compared with regard to case, so "n" reaches nobody.
    center.HandleNativeMessage(R"({"name":"n","arg":"never"})");
    EXPECT_THAT(heard, ElementsAre("twice", "twice"));

    // Only a receipt comes in Base64.
    center.AddObserver({this, &SdkBridgesTest::Hear}, "NOTIFICATION_PURCHASE_SUCCEEDED_WITH_RECEIPT");
    center.HandleNativeMessage(R"({"name":"NOTIFICATION_PURCHASE_SUCCEEDED_WITH_RECEIPT","arg":")" +
                               engine::Digest::ToBase64(R"({"mSignature":"é"})") + R"("})");
    // This text could pass for Base64, yet under an ordinary name it must arrive unchanged.
    center.HandleNativeMessage(R"({"name":"N","arg":"eyJ9"})");
    EXPECT_THAT(heard, ElementsAre("twice", "twice", R"({"mSignature":"é"})", "eyJ9", "eyJ9"));
    heard.clear();

    // Two of the three observers on N go, and one remains. So far the native side has heard of N
    // once, when the first was added, and it hears of the removal when the last one goes.
    center.RemoveObserver(failing, "N");
    center.RemoveObserver({this, &SdkBridgesTest::Hear}, "N");
    EXPECT_THAT(TakeCalls(), ElementsAre("AddObserver N", "AddObserver NOTIFICATION_PURCHASE_SUCCEEDED_WITH_RECEIPT"));
    center.RemoveObserver({this, &SdkBridgesTest::Hear}, "N");
    EXPECT_THAT(TakeCalls(), ElementsAre("RemoveObserver N"));
    // Valid JSON, but an array where an object with a name is expected.
    EXPECT_THROW(center.HandleNativeMessage("[]"), InvalidCastError);
}

TEST_F(SdkBridgesTest, ListsAndMapsCrossAsEscapedJson)
{
    result = true;
    tarnwickPurchaseAndroid::defineConsumableSKUs(std::nullopt);
    // A single product whose name holds quotes and a comma. Without escaping, the list would read
    // as two products.
    tarnwickPurchase::acquireProductInformationForProducts(std::vector<std::string>{R"(a","b)"});
    TextMap details{{"Hero", "Big.Viking"}};
    // Names are put in lower case with dots turned into underscores, so "Battle.Won" becomes
    // battle_won. Among the details just the key is lowered and the value keeps its form. The
    // numbers 1 and 2 are missing below because the interceptor records text alone.
    TarnwickGameReportingManager::Instance().logCustomEvent("Battle.Won", 1, 2, "A.B", "c", "D", details);
    EXPECT_THAT(calls, ElementsAre("defineConsumableSKUs []", R"(acquireProductInformationForProducts ["a\",\"b"])",
                                   R"(logCustomEvent battle_won a_b c d {"hero":"Big.Viking","tarnwickudid":"",)"
                                   R"("version":"","sessionid":"","device":"","viveru":"0"})"));

    // The native field names lose their leading "m" on the way in, and the number 2 comes out as
    // text.
    result = R"({"mPurchaseMap":{"p":{"count":2}},"mSkuMap":{}})";
    EXPECT_EQ(tarnwickPurchaseAndroid::getVolatileInventory().value().at("PurchaseMap").at("p").at("count"), "2");
    EXPECT_THROW(tarnwickPurchase::restorePurchases(), NotSupportedError);
}

TEST_F(SdkBridgesTest, AnEventInBothPlacementTablesPreparesBeforeItShows)
{
    // The event is spelled three ways, here and in the notification, and must match regardless of
    // case. The preload stands second in the data but has to be called first.
    assets["Data/Database/XML/MarketingPlacementData.xml"] =
        R"(<T><Placement event="Hero.Won" id="shown"/><Preload event="HERO.WON" id="prepared"/></T>)";
    MarketingPlacementManager::Instance().Initialize();
    // A second initialization must not subscribe again, or each call would be recorded twice.
    MarketingPlacementManager::Instance().Initialize();
    EventManager::NotifyEvent("hero.Won");
    EXPECT_THAT(calls, ElementsAre("preloadCustomPlacement prepared", "logCustomPlacement shown"));
}

TEST_F(SdkBridgesTest, SignUpDataToleratesMissingParts)
{
    TarnwickSignUpData data;
    // The type's name in angle brackets separates the parts, and the truth values are read in
    // either case.
    data.Deserialize("true<TarnwickSignUpData>False<TarnwickSignUpData>1990");
    EXPECT_EQ(std::tie(data.acceptedNewsletter, data.passedCoppaCheck, data.birthYear),
              std::tuple(true, false, "1990"));
    // The same object is used again, so this also shows that the earlier true and "1990" are
    // cleared.
    data.Deserialize("NULL");
    EXPECT_FALSE(data.acceptedNewsletter || data.birthYear);
}

TEST_F(SdkBridgesTest, ChatWithoutATokenNeverConnects)
{
    // An empty token must stop the start before the first native call, not merely make the
    // connection fail.
    EXPECT_EQ(StartChat("").StatusMessage(), "Chat System Unavailable");
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(SdkBridgesTest, ChatJoinsThePreferredRoomOrFallsBackToGlobal)
{
    // Each row gives the stored preference, the guild's room, the room to join and the preference
    // afterwards. A guild preference without a room falls back to the global room, as does any
    // value other than the exact "Guild", and the stored preference then becomes Global.
    const std::tuple<const char*, OptionalText, const char*, const char*> cases[] = {
        {"Guild", "Glimmets.Guild.x.1", "Glimmets.Guild.x.1", "Guild"},
        {"Guild", std::nullopt, "all", "Global"},
        {"None", "Glimmets.Guild.x.1", "all", "Global"},
        {"guild", "Glimmets.Guild.x.1", "all", "Global"},
    };
    for (const auto& [stored, guild, joins, storedAfter] : cases)
    {
        Preferences::SetString("PreferredChatRoomType", stored);
        guildRoom = guild;
        TarnwickChat& chat = StartChat();
        // Neither an error nor unreadable text may count as connected. The empty object is the
        // first answer that leads to joining a room.
        chat.ConnectCallbackHandler(R"({"error":"not yet"})");
        chat.ConnectCallbackHandler("junk");
        EXPECT_EQ(chat.StatusMessage(), "Connecting...");
        chat.ConnectCallbackHandler("{}");
        EXPECT_EQ(calls.back(), fmt::format("tarnwickChat_JoinRoom {} Zed", joins));
        // Word of a room the chat does not know must not disturb the preference.
        chat.RoomCallbackHandler(R"({"direction":"Joined","roomName":"unknown"})");
        EXPECT_EQ(Preferences::GetString("PreferredChatRoomType"), storedAfter);
    }
}

TEST_F(SdkBridgesTest, ALateChatScreenIsBriefedWithTheCurrentRoomsLastLines)
{
    TarnwickChat& chat = StartChat();
    chat.ConnectCallbackHandler("{}");
    // The host part after the @ is dropped, so this is the room "all" that the chat was set up
    // with.
    chat.RoomCallbackHandler(R"({"direction":"Joined","roomName":"all@conference.host"})");
    for (const char* body : {"1", "2", "3"})
        chat.MessageCallbackHandler(fmt::format(R"({{"nickname":"Amy","body":"{}","timestamp":"?"}})", body));

    ChatLog screen;
    // Registering replays the state so far: the connection, the room and the cached lines. Of
    // three messages the cache of two has kept "2" and "3".
    chat.Clients().RegisterClient(screen);
    chat.RoomCallbackHandler(R"({"direction":"Left","roomName":"all"})");
    EXPECT_THAT(screen.events, ElementsAre("connected", "joined all", "Amy: 2", "Amy: 3", "left all"));
    EXPECT_EQ(chat.StatusMessage(), "Joining Global...");

    ChatLog later;
    chat.Clients().RegisterClient(later);
    // After the room is left, a new screen hears of the connection but gets neither the old room
    // nor its lines.
    EXPECT_THAT(later.events, ElementsAre("connected"));
}

} // namespace
} // namespace glimmets
