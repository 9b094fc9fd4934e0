/*
 * Renames the player and checks that the stored name reaches both the game server's copy and the
 * chat, although the object that asked has been destroyed by then. The chat is set up once under
 * the login name. For each rename the test sends the text, drops the listener, waits until the
 * game is idle and then reads the nickname from a fresh join of the global room.
 */
#include "engine/platform/NativeBridge.h"
#include "game/net/GlimmetServer.h"
#include "game/profile/name/PlayerProfileService.h"
#include "game/publisher/chat/TarnwickChat.h"
#include "support/OnlineTest.h"

namespace glimmets
{
namespace
{

using DisplayNameTest = OnlineTest;

// The rooms that the chat asks to join, with the nickname it gives.
std::vector<std::string> JoinsOfGlobalRoom(TarnwickChat& chat)
{
    std::vector<std::string> joins;
    NativeClass::Intercept([&](const std::string&, std::string_view method, const NativeArguments& arguments) {
        // A join carries the room as its first argument and the nickname as its second.
        if (method == "tarnwickChat_JoinRoom")
            joins.push_back(std::get<std::string>(arguments[0]) + " as " + std::get<std::string>(arguments[1]));
        return NativeValue();
    });
    chat.JoinGlobalRoom();
    // The interceptor holds a reference to the local list, so it has to be taken off before this
    // returns.
    NativeClass::Intercept(nullptr);
    return joins;
}

TEST_F(DisplayNameTest, TheNameTheServerStoredIsTheGamesOwnAtOnceEvenIfThePanelIsGone)
{
    const std::string atLogin = NetworkManager::GameServer()->UserDisplayName();
    ASSERT_FALSE(atLogin.empty());
    TarnwickChat& chat = TarnwickChat::Instance();
    chat.Initialize({.nickName = atLogin, .globalRoomName = "all"});
    ASSERT_EQ(JoinsOfGlobalRoom(chat), std::vector<std::string>{"all as " + atLogin});

    // The name is sent again with spaces round it, then a name that the server refuses: brackets would be markup.
    const std::pair<const char*, const char*> renames[] = {{"  Ada  ", "Ada"}, {"[Ada]", "Ada"}};
    for (const auto& [sent, stored] : renames)
    {
        auto panel = std::make_unique<Tracked>();
        std::string answered = "none";
        NetworkManager::playerProfileService()->SetMyDisplayName(
            sent, {panel.get(), [&answered](const std::string& name) { answered = name; }});
        // The listener goes before the answer is awaited, so its callback must stay silent and
        // "none" must survive.
        panel.reset();
        ASSERT_TRUE(AwaitIdle());

        EXPECT_EQ(answered, "none");
        EXPECT_EQ(NetworkManager::GameServer()->UserDisplayName(), stored);
        // The chat is not initialized again, so the new nickname can only have come to it through
        // the rename.
        EXPECT_EQ(JoinsOfGlobalRoom(chat), std::vector<std::string>{fmt::format("all as {}", stored)});
    }
}

} // namespace
} // namespace glimmets
