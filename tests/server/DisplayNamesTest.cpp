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

} // namespace
} // namespace engine
