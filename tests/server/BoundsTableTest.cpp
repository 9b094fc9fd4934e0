// The server page's table of bounds against the code: every bound that `ServerOptions` holds has a row there, and each
// row's default is what a default-constructed `ServerOptions` holds, so that the page cannot part from the code.
//
// The settings are found by reading the structs of the headers that declare them, so a setting added to any of them
// is found too: it must then be given a row and a reader below, or be named here as one that bounds nothing.
#include "engine/io/Files.h"
#include "server/core/ServerOptions.h"

#include <gtest/gtest.h>

#include <regex>

namespace server
{
namespace
{

// Set by the build. The headers and the page are read from the source tree when the test runs, so
// the tree must still be at that path.
const std::filesystem::path sourceDir = GLIMMETS_SOURCE_DIR;
// A setting whose struct is declared in a header that is not listed here is not opened up:
// Settings() then gives its bare name as one setting, which fails the check against Defaults() and
// NotBounds until the header is added.
const char* const Headers[] = {"src/server/core/ServerOptions.h", "src/server/http/Listener.h",
                               "src/server/http/AddressKey.h"};
/// The struct whose members are read as they are rather than as settings of their own.
const std::set<std::string> Leaves = {"Rate"};
/// What the server is told where to be and how to run, which bounds no player.
const std::set<std::string> NotBounds = {"dataFolder",
                                         "content",
                                         "timeSource",
                                         "durable",
                                         "profile",
                                         "developer",
                                         "maintenanceMode",
                                         "minimumVersion",
                                         "receiptKey",
                                         "demoAccounts",
                                         "seed",
                                         "expectedAccount",
                                         "knownItemsOnly",
                                         "listen.address",
                                         "listen.port",
                                         "listen.certificate",
                                         "listen.privateKey"};

std::string Thousands(int64_t value)
{
    // Commas go in from the right, so an insertion does not shift the places still to come:
    // 1048576 becomes 1048,576 at place 4 and 1,048,576 at place 1. Stopping before place 0 keeps
    // a comma from leading a number such as 100. The sign is left off until the end, so that it is
    // not counted as a digit.
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(size_t(at), ",");
    return value < 0 ? "-" + digits : digits;
}

std::string Bytes(int64_t bytes)
{
    // Largest first, and a unit is taken only when it divides the value exactly, so nothing is
    // rounded: 49,152 gives "48 kB", 1.5 MB gives "1,536 kB", and 1,000 gives "1,000 bytes". Zero
    // reaches no unit and gives "0 bytes".
    const std::pair<int64_t, const char*> units[] = {{int64_t(1) << 30, "GB"}, {1 << 20, "MB"}, {1 << 10, "kB"}};
    for (const auto& [size, unit] : units)
        if (bytes >= size && bytes % size == 0)
            return fmt::format("{} {}", Thousands(bytes / size), unit);
    return Thousands(bytes) + " bytes";
}

/// In the largest unit that gives at least one, with one decimal where it needs it.
std::string Duration(Timestamp time)
{
    // A unit fits when ten times the value divides by it, that is, when one decimal is exact. 90 s
    // is "1.5 min", from 90,000 / 60,000 = 1 and 900,000 / 60,000 % 10 = 5. 100 s would need more
    // decimals in minutes and so stays "100 s". The unit's word does not change with the number:
    // one day is "1 days", and the page must write it so.
    const std::pair<Timestamp, const char*> units[] = {{Day, "days"}, {Hour, "h"}, {Minute, "min"}, {Second, "s"}};
    for (const auto& [size, unit] : units)
        if (time >= size && time * 10 % size == 0)
            return time % size == 0 ? fmt::format("{} {}", time / size, unit)
                                    : fmt::format("{}.{} {}", time / size, time * 10 / size % 10, unit);
    return fmt::format("{} ms", time);
}

std::string Duration(std::chrono::milliseconds time)
{
    // Timestamp counts milliseconds too, so the count passes over unchanged. Coarser chrono
    // durations, such as seconds or minutes, convert to this parameter by themselves.
    return Duration(time.count());
}

std::string RateText(const Rate& rate)
{
    // A burst of 1 with one every ten minutes reads "1, then one each 10 min". A rate is one cell
    // of the table, which is why `Leaves` keeps Settings() from splitting it into two settings.
    return fmt::format("{}, then one each {}", Thousands(rate.burst), Duration(rate.every));
}

/// Each bound by its name in the code, as the table writes its default.
std::map<std::string, std::string> Defaults()
{
    // Nothing is set on it, so what is read below are the defaults of the code. The references
    // point into this object and the map holds strings of its own, so nothing refers to it after
    // the return.
    const ServerOptions options;
    const ListenOptions& listen = options.listen;
    const StorageLimits& storage = options.storage;
    const FeedbackLimits& feedback = options.feedback;
    const GuildRequestLimits& requests = options.guildRequests;
    // A key must be spelt exactly as Settings() builds it, or as the page writes it, since the
    // tests match by name. The keys with "::" are static constants, which Settings() does not
    // find: a new constant of that kind must be added here by hand, as no test asks for it.
    return {
        {"listen.headLimit", Duration(listen.headLimit)},
        {"listen.handshakeShare", fmt::format("{}", listen.handshakeShare)},
        {"listen.handshakeBurst", Duration(listen.handshakeBurst)},
        {"listen.requestGrace", Duration(listen.requestGrace)},
        {"listen.slowestRequestRate", Bytes(int64_t(listen.slowestRequestRate))},
        {"listen.strangerTimeLimit", Duration(listen.strangerTimeLimit)},
        {"listen.strangerConnections", Thousands(int64_t(listen.strangerConnections))},
        {"listen.connectionsPerAddress", Thousands(int64_t(listen.connectionsPerAddress))},
        {"listen.strangerBytes", Bytes(int64_t(listen.strangerBytes))},
        {"listen.strangerBytesPerAddress", Bytes(int64_t(listen.strangerBytesPerAddress))},
        {"listen.playerConnectionsPerAccount", Thousands(int64_t(listen.playerConnectionsPerAccount))},
        {"listen.playerBytesPerAccount", Bytes(int64_t(listen.playerBytesPerAccount))},
        {"listen.playerBytesPerAddress", Bytes(int64_t(listen.playerBytesPerAddress))},
        {"listen.playerBytes", Bytes(int64_t(listen.playerBytes))},
        {"listen.outboxBytes", Bytes(int64_t(listen.outboxBytes))},
        {"listen.unsentBytes", Bytes(int64_t(listen.unsentBytes))},
        {"listen.descriptors", Thousands(int64_t(listen.descriptors))},
        {"listen.spareDescriptors", Thousands(int64_t(listen.spareDescriptors))},
        {"listen.networks.addressesPer56", Thousands(int64_t(listen.networks.addressesPer56))},
        {"listen.networks.addressesPer48", Thousands(int64_t(listen.networks.addressesPer48))},
        {"Listener::MaxBodyBytes", Bytes(Listener::MaxBodyBytes)},
        {"Listener::MaxFrameBytes", Bytes(Listener::MaxFrameBytes)},
        {"Listener::MaxFramingBytes", Bytes(Listener::MaxFramingBytes)},
        {"bodyBytes", Bytes(int64_t(options.bodyBytes))},
        {"guesses.freeFailures", Thousands(options.guesses.freeFailures)},
        {"guesses.firstWait", Duration(options.guesses.firstWait)},
        {"guesses.longestWait", Duration(options.guesses.longestWait)},
        {"guesses.forgetAfter", Duration(options.guesses.forgetAfter)},
        {"boundLog.interval", Duration(options.boundLog.interval)},
        {"boundLog.addresses", Thousands(int64_t(options.boundLog.addresses))},
        {"boundLog.bytes", Bytes(int64_t(options.boundLog.bytes))},
        {"accountsPerAddress", RateText(options.accountsPerAddress)},
        {"storage.bytesPerAccount", Bytes(storage.bytesPerAccount)},
        {"StorageLimits::EntryOverhead", Bytes(StorageLimits::EntryOverhead)},
        {"storage.entriesPerSave", Thousands(storage.entriesPerSave)},
        {"storage.bytesPerNewAccount", Bytes(storage.bytesPerNewAccount)},
        {"storage.battlesToHavePlayed", Thousands(storage.battlesToHavePlayed)},
        {"storage.battleSpacing", Duration(storage.battleSpacing)},
        {"storage.replyBytesPerAccount", Bytes(storage.replyBytesPerAccount)},
        {"storage.bytesInAll", Bytes(storage.bytesInAll)},
        {"storage.keptFreeBytes", Bytes(storage.keptFreeBytes)},
        {"storage.accountsSharingRoom", Thousands(storage.accountsSharingRoom)},
        {"storage.addressesSharingRoom", Thousands(storage.addressesSharingRoom)},
        {"displayNames.perAccount", RateText(options.displayNames.perAccount)},
        {"displayNames.perAddress", RateText(options.displayNames.perAddress)},
        {"displayNames.total", RateText(options.displayNames.total)},
        {"guildNames.perAccount", RateText(options.guildNames.perAccount)},
        {"guildNames.perAddress", RateText(options.guildNames.perAddress)},
        {"guildNames.total", RateText(options.guildNames.total)},
        {"migrations.perAccount", RateText(options.migrations.perAccount)},
        {"migrations.perAddress", RateText(options.migrations.perAddress)},
        {"migrations.total", RateText(options.migrations.total)},
        {"feedback.messagesPerDay", Thousands(feedback.messagesPerDay)},
        {"feedback.bytesPerDay", Bytes(feedback.bytesPerDay)},
        {"feedback.messagesPerAddress", Thousands(feedback.messagesPerAddress)},
        {"feedback.bytesPerAddress", Bytes(feedback.bytesPerAddress)},
        {"feedback.messagesInAll", Thousands(feedback.messagesInAll)},
        {"feedback.bytesInAll", Bytes(feedback.bytesInAll)},
        {"guildRequests.invitationsPerPlayer", Thousands(requests.invitationsPerPlayer)},
        {"guildRequests.applicationsPerGuild", Thousands(requests.applicationsPerGuild)},
        {"guildRequests.invitationsPerGuild", Thousands(requests.invitationsPerGuild)},
        {"guildRequests.invitationsByGuild", RateText(requests.invitationsByGuild)},
        {"guildRequests.invitationsByAccount", RateText(requests.invitationsByAccount)},
        {"guildRequests.invitationsByAddress", RateText(requests.invitationsByAddress)},
        {"guildRequests.applicationsByAccount", RateText(requests.applicationsByAccount)},
        {"guildRequests.applicationsByAddress", RateText(requests.applicationsByAddress)},
        {"queriesPerAccount", RateText(options.queriesPerAccount)},
        {"queriesPerAddress", RateText(options.queriesPerAddress)},
        {"chatLines", RateText(options.chatLines)},
        {"chatRoom.lines", RateText(options.chatRoom.lines)},
        {"chatRoom.burstPerAddress", Thousands(options.chatRoom.burstPerAddress)},
        {"chatRoom.heardFor", Duration(options.chatRoom.heardFor)},
        {"chatJoins", RateText(options.chatJoins)},
        {"roomUpdates", RateText(options.roomUpdates)},
    };
}

/// The members of each struct that the headers declare, by struct name, as (type, name) in their order. Static
/// members, which are no settings, are left out.
std::map<std::string, std::vector<std::pair<std::string, std::string>>> DeclaredStructs()
{
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> structs;
    for (const char* header : Headers)
    {
        // Comments are cut up to their line's end before anything is read, as a brace, a semicolon
        // or the word "static" in one would otherwise be taken for code. The text is a named
        // variable because the iterators below point into it.
        const std::string text =
            std::regex_replace(engine::Files::ReadText(sourceDir / header), std::regex("//[^\n]*"), "");
        // The brace must follow the name directly, so a forward declaration is passed over, and so
        // is a struct with a base.
        const std::regex opening(R"(\bstruct\s+(\w+)\s*\{)");
        for (std::sregex_iterator found(text.begin(), text.end(), opening), end; found != end; ++found)
        {
            auto& members = structs[(*found)[1]];
            std::string statement;
            // The match has already taken the opening brace, so the scan starts inside the struct
            // at depth 1 and ends when its closing brace brings the depth to 0.
            int depth = 1;
            for (size_t at = size_t(found->position() + found->length()); at < text.size() && depth > 0; ++at)
            {
                const char c = text[at];
                depth += c == '{' ? 1 : c == '}' ? -1 : 0;
                // A semicolon ends a member only at the struct's own level. Those inside a nested
                // body or initializer are at depth 2 or more and stay part of the statement.
                if (depth == 1 && c == ';')
                {
                    std::smatch parts;
                    // "Type name", before any initializer, a braced one or one after "=".
                    static const std::regex member(R"(^\s*([\w:<>, ]+?)\s+(\w+)\s*(\{|=|$))");
                    // For "size_t playerBytes = 1 << 20" the parts are "size_t" and "playerBytes".
                    // A function's declaration does not match, as a parenthesis follows its name
                    // where the pattern wants a brace, an equals sign or the end.
                    if (statement.find("static") == std::string::npos && std::regex_search(statement, parts, member))
                        members.emplace_back(parts[1], parts[2]);
                    // Cleared whether or not the statement was a member, since the pattern is
                    // anchored to the start of the next one.
                    statement.clear();
                }
                else if (depth >= 1)
                    statement += c;
            }
        }
    }
    return structs;
}

/// Every setting of `ServerOptions`, nested structs written out as "storage.bytesInAll".
std::vector<std::string> Settings()
{
    const auto structs = DeclaredStructs();
    std::vector<std::string> settings;
    // A std::function rather than a plain lambda, because it calls itself by name for nested
    // structs.
    const std::function<void(const std::string&, const std::string&)> add = [&](const std::string& type,
                                                                                const std::string& prefix) {
        // `at` throws for an unknown struct, so should ServerOptions be renamed or no longer be
        // recognized, the tests fail instead of passing with no settings.
        for (const auto& [memberType, name] : structs.at(type))
        {
            // The type is compared as the header spells it. A member `storage` of a struct type
            // found there leads to a call with the prefix "storage.", and its members come out as
            // "storage.bytesInAll"; `listen.networks.addressesPer48` takes two such steps.
            if (structs.contains(memberType) && !Leaves.contains(memberType))
                add(memberType, prefix + name + ".");
            else
                settings.push_back(prefix + name);
        }
    };
    add("ServerOptions", "");
    return settings;
}

/// The page's table of bounds: each row's first cell, a name in backticks, and its second, the default.
std::map<std::string, std::string> TableOnThePage()
{
    const std::string page = engine::Files::ReadText(sourceDir / "docs/server.md");
    // The line ends on both sides make this match the whole heading line, not a longer heading
    // that begins alike.
    const size_t start = page.find("\n## The bounds\n");
    std::map<std::string, std::string> rows;
    if (start == std::string::npos)
    {
        // This records a failure without leaving the function, hence the return. The caller then
        // also reports every bound as having no row.
        ADD_FAILURE() << "docs/server.md has no section \"## The bounds\"";
        return rows;
    }
    // The search starts one past the heading's own line end, or it would find that heading again.
    // Subheadings with three signs do not end the section. If it is the page's last, `end` is
    // npos, and substr stops at the end of the text.
    const size_t end = page.find("\n## ", start + 1);
    const std::string section = page.substr(start, end - start);
    // Heading and separator rows have no name in backticks and so do not match. Cells are parted
    // by exactly one space: further padding after the default would be captured with it and break
    // the comparison. The line end after a row is left unread, as the next row's match begins with
    // it.
    const std::regex row(R"(\n\| `([\w:.]+)` \| ([^|]*?) \|)");
    // The name is the key, so a second row for it fails to go in and is reported, and the first
    // row's default is the one kept.
    for (std::sregex_iterator found(section.begin(), section.end(), row), last; found != last; ++found)
        EXPECT_TRUE(rows.emplace((*found)[1], (*found)[2]).second) << "two rows for " << (*found)[1];
    return rows;
}

TEST(BoundsTableTest, TheSettingsAreAllFoundInTheirHeaders)
{
    // The reading of the headers finds what is known to be there, so that a change of their layout that hid the
    // settings from it fails here rather than passing with none.
    const std::vector<std::string> settings = Settings();
    // The names cover the shapes that the reading must handle: members of ServerOptions itself,
    // members one and two structs deep, and rates, which stay whole.
    for (const char* known :
         {"listen.playerBytes", "listen.networks.addressesPer48", "storage.keptFreeBytes", "displayNames.total",
          "guildRequests.invitationsByAddress", "chatRoom.heardFor", "accountsPerAddress", "dataFolder"})
        EXPECT_NE(std::ranges::find(settings, known), settings.end()) << known;
    // A static constant is no setting. Defaults() lists this one as `StorageLimits::EntryOverhead`
    // instead.
    EXPECT_EQ(std::ranges::find(settings, "storage.EntryOverhead"), settings.end());
}

TEST(BoundsTableTest, EverySettingIsABoundWithADefaultOrNamedAsNone)
{
    const auto defaults = Defaults();
    // This goes one way, from the settings to the two lists, so the constants in Defaults(), which
    // are no settings, do not fail here.
    for (const std::string& setting : Settings())
        EXPECT_TRUE(defaults.contains(setting) || NotBounds.contains(setting))
            << setting << " is a new setting: give it a row in the bounds of docs/server.md and a reader here";
}

TEST(BoundsTableTest, ThePageHasARowForEachBoundWithTheDefaultOfTheCode)
{
    const auto rows = TableOnThePage();
    // The values are compared as text, so the page must use the very form that the helpers above
    // write: "1,024 kB" would fail against "1 MB". The failures are not fatal, so one run names
    // every row that is missing or out of date, with the value to write.
    for (const auto& [name, value] : Defaults())
    {
        const auto row = rows.find(name);
        if (row == rows.end())
            ADD_FAILURE() << "docs/server.md has no row for `" << name << "` (" << value << ")";
        else
            EXPECT_EQ(row->second, value) << "the default of `" << name << "` in docs/server.md";
    }
    // The other direction: a row left on the page after its bound was removed or renamed in
    // Defaults() fails here.
    for (const auto& [name, value] : rows)
        EXPECT_TRUE(Defaults().contains(name)) << "docs/server.md has a row for `" << name << "`, which bounds nothing";
}

} // namespace
} // namespace server
