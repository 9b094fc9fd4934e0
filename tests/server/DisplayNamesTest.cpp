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

// Blanks that draw nothing and control characters hide what a name is; look-alikes of any script, in either case,
// are the same name.
TEST_F(ServerTest, HiddenCharactersAndLookAlikesDoNotMakeANewName)
{
    const Peer alice = LogInAs("alice");
    const auto setName = [&](const std::string& name) {
        return Send("/java06/v1/playerprofile/setMyDisplayName", name, alice.headers).body;
    };
    ASSERT_EQ(setName("Alice"), "Alice");
    for (const char* name :
         {"System\u2800", "Bob (CPU)\u2800", "\u2800\u2800\u2800", "Al\u3164ice", "Bo\u0085b", "\u009FBob",
          "\u0405\u0443\u0455\u0442\u0435\u043C", "\u0405\u0423\u0405\u0422\u0415\u041C"})
        EXPECT_EQ(setName(name), "Alice") << name;
    EXPECT_EQ(setName("\u0418\u0432\u0430\u043D"), "\u0418\u0432\u0430\u043D");

    // Bob disbands each guild that he founds here, so only the first two stand.
    const Peer bob = LogInAs("bob");
    const auto found = [&](const Peer& founder, const std::string& name) {
        const Json reply = Post(founder, "guilds/create", Json::Object{{"name", name}, {"joinPolicy", "Open"}});
        if (!reply.IsInteger())
            return reply.At("errorCode").AsString();
        if (&founder == &bob)
            Post(bob, "guilds/destroy", reply);
        return std::string("founded");
    };
    ASSERT_EQ(found(alice, "Glimmer Knights"), "founded");
    ASSERT_EQ(found(LogInAs("carol"), "Tempest"), "founded");
    const std::vector<std::pair<std::string, std::string>> guilds{
        {"Bots (CPU)\u2800", "BadName"},
        {"\u2800\u2800", "BadName"},
        {"Night\u2800Owls", "BadName"},
        {"Night\u0085Owls", "BadText"},
        {"\uFF27limmer Knights", "NameTaken"},                       // full-width G
        {"Glim\u200Bmer Knights", "BadName"},                        // zero-width space
        {"Glim\u00ADmer Knights", "BadName"},                        // soft hyphen
        {"Glimm\u0435r Kn\u0456ghts", "NameTaken"},                  // Cyrillic e and i
        {"Glimmer Knight\u017F", "NameTaken"},                       // long s
        {"GL\u0130MMER KNIGHTS", "NameTaken"},                       // dotted capital I
        {"\u0422\u0415\u041C\u0420\u0415\u0405\u0422", "NameTaken"}, // Cyrillic capitals
        {"glimmer knights", "NameTaken"},
        {"Glimmer Knights II", "founded"},
        {"Tempests", "founded"},
    };
    for (const auto& [name, outcome] : guilds)
        EXPECT_EQ(found(bob, name), outcome) << name;
}

// Names are taken as they are drawn: what draws nothing and a pile of marks on one letter are refused, small
// capitals and struck-through letters read as the letters beneath, and a no-break space is kept as a plain one.
TEST_F(ServerTest, NamesAreReadAsTheyAreDrawn)
{
    // Alice and Bob rename many times over; how often names may change is not looked at here.
    const server::Rate often{.burst = 100, .every = server::Second};
    options.displayNames = options.guildNames = {often, often, often};
    const Peer alice = LogInAs("alice");
    const auto setName = [&](const std::string& name) {
        return Send("/java06/v1/playerprofile/setMyDisplayName", name, alice.headers).body;
    };
    ASSERT_EQ(setName("Alice"), "Alice");
    const auto create = [&](const Peer& founder, const std::string& name) {
        return Post(founder, "guilds/create", Json::Object{{"name", name}, {"joinPolicy", "Open"}});
    };
    ASSERT_TRUE(create(LogInAs("carol"), "Glimmer Knights").IsInteger());
    // Bob disbands each guild that he founds here, so only Carol's stands.
    const Peer bob = LogInAs("bob");
    const auto found = [&](const std::string& name) {
        const Json reply = create(bob, name);
        if (!reply.IsInteger())
            return reply.At("errorCode").AsString();
        const std::string stored = Post(bob, "guilds/getDetails", reply).At("name").AsString();
        Post(bob, "guilds/destroy", reply);
        return stored;
    };

    const auto marks = [](int count) {
        std::string piled = "x";
        for (int mark = 0; mark < count; ++mark)
            piled += "\u0301";
        return piled;
    };
    const std::string smallCapitals =
        "\u0262\u029F\u026A\u1D0D\u1D0D\u1D07\u0280 \u1D0B\u0274\u026A\u0262\u029C\u1D1B\uA731";
    const std::string struck = "G\u0336l\u0336i\u0336m\u0336mer Knights";
    const std::string thai = "\u0E2A\u0E21\u0E28\u0E31\u0E01\u0E14\u0E34\u0E4C";
    // The display name that the server keeps ("Alice" when it refuses one), and the guild name or the refusal.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"System\uFFFC", "Alice", "BadName"},
        {"\uFFFC\uFFFC\uFFFC", "Alice", "BadName"},
        {"Bob (\u1D04\u1D18\u1D1C)", "Alice", "BadName"},
        {"SYSTE\u1D0D", "Alice", "SYSTE\u1D0D"},
        {smallCapitals, smallCapitals, "NameTaken"},
        {"S\u0336y\u0336s\u0336t\u0336e\u0336m\u0336", "Alice", "S\u0336y\u0336s\u0336t\u0336e\u0336m\u0336"},
        {"System\u0336", "Alice", "System\u0336"},
        {struck, struck, "NameTaken"},
        {marks(19), "Alice", "BadName"},
        {marks(5), "Alice", "BadName"},
        {marks(4), marks(4), marks(4)},
        {thai, thai, thai},
        {"Sys\u00A0tem", "Sys tem", "Sys tem"},
        {"Night\u202FOwls\u00A0", "Night Owls", "Night Owls"},
    };
    for (const auto& [name, displayName, guild] : cases)
    {
        ASSERT_EQ(setName("Alice"), "Alice");
        EXPECT_EQ(setName(name), displayName) << name;
        EXPECT_EQ(found(name), guild) << name;
    }
}

// Characters that turn a name round or hide part of it are refused by the rules that cover them: bidirectional
// controls and other format characters, what may draw as nothing, noncharacters, and a mark of another script than
// the letter it follows (the Khitan filler on a Latin letter). Writing that needs its marks keeps them.
TEST_F(ServerTest, NamesRefuseBidirectionalControlsFormatCharactersAndNoncharacters)
{
    const Peer alice = LogInAs("alice");
    const auto setName = [&](const std::string& name) {
        return Send("/java06/v1/playerprofile/setMyDisplayName", name, alice.headers).body;
    };
    const Peer bob = LogInAs("bob");
    // Bob disbands each guild that he founds, so that every name stands alone.
    const auto found = [&](const std::string& name) {
        const Json reply = Post(bob, "guilds/create", Json::Object{{"name", name}, {"joinPolicy", "Open"}});
        if (!reply.IsInteger())
            return reply.At("errorCode").AsString();
        Post(bob, "guilds/destroy", reply);
        return std::string("founded");
    };

    for (const char* name :
         {"Ann\u202Ea",      "\u202Ena\u202CAnn", "\u061CAnn", "\u200EAnn",     "Ann\u200F",      "\u202AAnn",
          "\u2066Ann\u2069", "\u2067Ann",         "\u2068Ann", "An\u200Bn",     "An\u200Cn",      "An\u200Dn",
          "An\u2060n",       "An\u2064n",         "\uFEFFAnn", "An\u00ADn",     "Ann\U000E0041",  "Ann\U000E0000",
          "Ann\U000E007F",   "Ann\uFFFF",         "Ann\uFFFE", "Ann\uFDD0",     "Ann\uFDEF",      "Ann\U0001FFFF",
          "Ann\U0010FFFE",   "An\u034Fn",         "Ann\uFE0F", "Ann\U000E0100", "Ann\U00016FE4a", "\U00016FE4Ann",
          "Ann \u0E31"})
    {
        ASSERT_EQ(setName("Alice"), "Alice");
        EXPECT_EQ(setName(name), "Alice") << name;
        EXPECT_EQ(found(name), "BadName") << name;
    }

    const std::string devanagari = "\u0928\u092E\u0938\u094D\u0924\u0947";
    const std::string kana = "\u304B\u3099\u3093";
    const std::string khitan = "\U00018B00\U00016FE4";
    for (const std::string& name : {std::string("Zoe\u0308"), std::string("Ma\u0301ria"), devanagari, kana, khitan})
    {
        EXPECT_EQ(setName(name), name) << name;
        EXPECT_EQ(found(name), "founded") << name;
    }
}

// A guild named before these rules keeps its name, and its officers can still change what else it shows.
TEST_F(ServerTest, AGuildNamedBeforeTheRulesKeepsItsName)
{
    const Peer alice = LogInAs("alice");
    const Json guild = Post(alice, "guilds/create", Json::Object{{"name", "Night Owls"}, {"joinPolicy", "Open"}});
    ASSERT_TRUE(guild.IsInteger());
    Server().Transact([&](server::Context& context) {
        context.db.Execute("UPDATE guilds SET name = ? WHERE id = ?", "Night\u202EOwls", guild.AsInt());
    });
    const auto change = [&](const char* endpoint, const char* key, const std::string& value) {
        const Json body = Json::Object{{"guildId", guild}, {key, value}};
        return Send("/java06/v1/" + std::string(endpoint), body.Dump(), alice.headers).body;
    };
    EXPECT_EQ(change("guilds/changeDescription", "newDescription", "Up late"), "Up late");
    EXPECT_EQ(Post(alice, "guilds/getDetails", guild).At("name").AsString(), "Night\u202EOwls");
    EXPECT_EQ(Json::Parse(change("guilds/changeName", "newName", "Night\u200FOwls")).At("errorCode").AsString(),
              "BadName");
}

// Guilds are found by what their names look like through a key kept beside each guild; a store from before there were
// keys gains them as it opens, so its guilds' names stay taken.
TEST_F(ServerTest, AGuildOfAnOlderStoreKeepsItsNameTaken)
{
    const Peer alice = LogInAs("alice");
    const auto found = [&](const Peer& founder, const std::string& name) {
        return Post(founder, "guilds/create", Json::Object{{"name", name}, {"joinPolicy", "Open"}});
    };
    ASSERT_TRUE(found(alice, "Night Owls").IsInteger());
    Server().Transact([](server::Context& context) { context.db.Execute("DELETE FROM guild_name_keys"); });
    StopServer();

    const Peer bob = LogInAs("bob");
    EXPECT_EQ(found(bob, "NIGHT \u041EWLS")["errorCode"], "NameTaken");
    const Json owls = found(bob, "Day Owls");
    ASSERT_TRUE(owls.IsInteger());
    const auto rename = [&](const std::string& name) {
        const Json body = Json::Object{{"guildId", owls}, {"newName", name}};
        return Send("/java06/v1/guilds/changeName", body.Dump(), bob.headers).body;
    };
    EXPECT_EQ(Json::Parse(rename("night owls")).At("errorCode").AsString(), "NameTaken");
    EXPECT_EQ(rename("Dawn Owls"), "Dawn Owls");
    EXPECT_EQ(found(LogInAs("dave"), "dawn owls")["errorCode"], "NameTaken");
    EXPECT_TRUE(found(LogInAs("carol"), "Day Owls").IsInteger());
}

} // namespace
} // namespace engine
