#include "support/ServerTest.h"

namespace engine
{
namespace
{

TEST_F(ServerTest, ADisplayNameIsCheckedAndThenShownToOthers)
{
    const Peer alice = LogInAs("alice");
    const auto setName = [&](const std::string& name) {
        return Send("/java06/v1//playerprofile/setMyDisplayName", name, alice.headers);
    };
    EXPECT_EQ(setName(" Ålice ").body, "Ålice");
    for (const char* name : {" ", "twenty-one characters", "[FF0000]Red", "two\nlines", "\xFF", "system", "Moss (CPU)"})
        EXPECT_EQ(setName(name).body, "Ålice") << name;
    EXPECT_EQ(
        Send("/java06/v1//playerprofile/getDisplayName", std::to_string(alice.account), LogInAs("bob").headers).body,
        "Ålice");
}

// Invisible characters, other scripts' letters and full-width forms must not let a name pass for a reserved one.
TEST_F(ServerTest, LookAlikesOfReservedNamesAreRefusedForPlayersAndGuilds)
{
    const Peer alice = LogInAs("alice");
    const auto setName = [&](const std::string& name) {
        return Send("/java06/v1/playerprofile/setMyDisplayName", name, alice.headers).body;
    };
    const auto found = [&](const std::string& name) {
        return Post(alice, "guilds/create", Json::Object{{"name", name}, {"joinPolicy", "Open"}});
    };
    ASSERT_EQ(setName("Alice"), "Alice");

    // Cyrillic "\u0405" and "\u0421" pass for S and C.
    for (const char* name : {"\u200BSystem", "System\u200B", "Sys\u00ADtem", "\u0405ystem", "\uFF33ystem"})
        EXPECT_EQ(setName(name), "Alice") << name;
    for (const char* name : {"\u200B\u200D", "Moss\u3000(CPU)\u200B", "Moss \uFF08CPU\uFF09", "Moss (\u0421PU)",
                             "Moss (cpu)", "Moss(CPU)"})
    {
        EXPECT_EQ(setName(name), "Alice") << name;
        EXPECT_EQ(found(name)["errorCode"], "BadName") << name;
    }

    EXPECT_EQ(setName("Systematic Zo\u00EB"), "Systematic Zo\u00EB");
    EXPECT_TRUE(found("CPU (fans)").IsInteger());
}

} // namespace
} // namespace engine
