#pragma once

#include "server/core/Clock.h"
#include "server/http/Listener.h"

namespace server
{

/// How wrong secrets are slowed down, for one social id and for one address. Past `freeFailures`, each failure makes
/// the next try wait, twice as long as the last wait up to `longestWait`; `forgetAfter` without one starts the count
/// again.
struct GuessLimits
{
    int freeFailures = 5;
    Timestamp firstWait = Second;
    Timestamp longestWait = Minute;
    Timestamp forgetAfter = 15 * Minute;
};

/// At most `burst` at once, then one each `every`.
struct Rate
{
    int burst = 1;
    Timestamp every = Second;
};

/// What lands in a place that all players share: each account and each address at a rate of its own, and everyone
/// together at another, so that the store and what everyone sees grow by a known amount at most. Everyone's total is
/// shared among the addresses that use it, as `SharedThrottle` shares it.
struct SharedRate
{
    Rate perAccount;
    Rate perAddress;
    Rate total;
};

/// What one chat room carries from everyone together. While more than half of its burst is taken, one address says
/// only its share: the room's rate divided among the addresses heard in the last `heardFor` and one more, kept for an
/// address not heard yet; at most `burstPerAddress` at once. A few addresses that flood it thus leave room for
/// everyone else, while a crowd behind one address is bounded only by the room as long as the room is not busy.
struct ChatRoomLimits
{
    Rate lines{.burst = 40, .every = Second / 20};
    int burstPerAddress = 2;
    Timestamp heardFor = 10 * Second;
};

/// How the lines that say that a bound has acted are kept (`BoundLog`).
struct BoundLogLimits
{
    /// How long the repeats of one bound on one address are summed into one line.
    Timestamp interval = 10 * Second;
    /// What the log file and the older one beside it hold at most, together.
    size_t bytes = 8 << 20;
    /// The addresses of one interval that get lines of their own; the rest of each bound's are summed as one.
    size_t addresses = 1000;
};

/// What one account may keep, and send in one save, and what the store may hold in all.
struct StorageLimits
{
    /// What each record and item counts for besides its key and text.
    static constexpr int64_t EntryOverhead = 64;

    int64_t bytesPerAccount = 2 * 1024 * 1024;
    /// What a new account may keep beyond what the server gave it (its prepared profile, a copied account) until it
    /// has played, and the replies that its sessions keep for repeats: a newcomer's records take a few kB, so that a
    /// crowd of new accounts takes little of the disk.
    int64_t bytesPerNewAccount = 32 * 1024;
    /// An account has played once it has finished so many battles, each at least `battleSpacing` after the one
    /// counted before it, or after the account was made: what a player does in the first minutes, and what a crowd
    /// of new accounts can do only by spending that time on each of them.
    int battlesToHavePlayed = 3;
    Timestamp battleSpacing = Minute;
    /// The most that the store's file may take. Below that bound, and on the disk, the store keeps `keptFreeBytes`
    /// free: no account grows into that room and no new one is made in it, so that the server always starts again
    /// and the saves that make nothing larger go on.
    int64_t bytesInAll = int64_t(8) << 30;
    int64_t keptFreeBytes = 64 << 20;
    /// What is left above that room is shared as the store nears its bound: a save may leave one account holding at
    /// most an `accountsSharingRoom`-th of what the store would still have left, and the accounts that last grew from
    /// one address together at most an `addressesSharingRoom`-th (a wider network of an IPv6 address as many times
    /// that as it is worth addresses), a new account counting a new account's room for its address. So the account
    /// and the address that hold the most are refused first, and what is left stays for those who hold little and for
    /// new players: a crowd is refused while the store still has eight times what each of its addresses holds left
    /// for everyone else. With an 8 GB store, no account's 2 MB is refused before 32 MB are left, and no address
    /// before it holds an eighth of what is left.
    /// Either of 0 leaves its own part unshared.
    int accountsSharingRoom = 16;
    int addressesSharingRoom = 8;
    /// Item changes and records together.
    int entriesPerSave = 5'000;
    /// The replies that all of an account's sessions keep for the repeats of their last backend requests, at most, as
    /// much as its records: the account's newest reply is always kept, and the sessions in use keep theirs before
    /// those that have idled. They count in what the account holds of the pool above, and as the store nears its
    /// bound they keep no more than the account's part and its address's leave beside their records and items.
    int64_t replyBytesPerAccount = 2 * 1024 * 1024;
};

/// What may be sent to the developers in any 24 hours: so many messages, and so many bytes of them together, from
/// one account, from one address, and from everyone. Everyone's messages and bytes are shared among the addresses that
/// sent in those 24 hours, or were refused, as `Takers::ShareAllows` says, save that none keeps asking in vain.
struct FeedbackLimits
{
    int messagesPerDay = 20;
    int64_t bytesPerDay = 64 * 1024;
    int messagesPerAddress = 100;
    int64_t bytesPerAddress = 512 * 1024;
    int messagesInAll = 2'000;
    int64_t bytesInAll = 16 * 1024 * 1024;
};

/// What guilds and players may leave in each other's lists. A repeat of an invitation or application that is held
/// is no new one.
struct GuildRequestLimits
{
    /// The invitations that one player holds, and the applications that one guild holds: the newest, as the oldest
    /// give way to one more.
    int invitationsPerPlayer = 20;
    int applicationsPerGuild = 30;
    /// The invitations that one guild has out at once, as many as it has places; one more is refused.
    int invitationsPerGuild = 30;
    /// The invitations that one guild, one account and one address send, and the applications that one account and
    /// one address make: so many at once, then one more each `every`, so that a day gives back a whole burst.
    Rate invitationsByGuild{.burst = 30, .every = Day / 30};
    Rate invitationsByAccount{.burst = 30, .every = Day / 30};
    Rate invitationsByAddress{.burst = 100, .every = Day / 100};
    Rate applicationsByAccount{.burst = 5, .every = Day / 5};
    Rate applicationsByAddress{.burst = 50, .every = Day / 50};
};

/// The settings of one server.
struct ServerOptions
{
    static constexpr const char* DefaultProfile = "newcomer";

    /// Holds the store. Only one process can use it at a time.
    std::filesystem::path dataFolder;
    /// The packer's output folder.
    std::filesystem::path content;
    ListenOptions listen;
    Clock::Source timeSource;
    /// Whether a change reaches the disk before it is answered.
    bool durable = true;
    /// The prepared account, from server/profiles/, that new accounts start as. Without one they start with nothing.
    std::string profile = DefaultProfile;
    /// Whether the endpoints that are for developers answer.
    bool developer = false;
    bool maintenanceMode = false;
    /// The oldest game version that may connect; empty for any.
    std::string minimumVersion;
    /// The key with which the billing service signs its receipts.
    std::string receiptKey = "glimmets-sandbox-receipts";
    /// The accounts that any player may copy over their own, for demonstrations.
    std::vector<int> demoAccounts;
    /// Where the server's draws (lucky upgrades, opponents) start; without one they cannot be foretold.
    std::optional<std::uint64_t> seed;
    GuessLimits guesses;
    /// The largest body of a request, but for the routes that register a `BodyLimit` of their own. What the game
    /// sends them, ids, names, a guild's description, a few scores, stays under 2 kB even written in escapes; a body
    /// past this is refused with HTTP 413 before it is read, so that junk costs the thread nothing to parse.
    size_t bodyBytes = 16 << 10;
    /// The social id of an account that the store must already hold, such as the one that the device names; empty
    /// for none. A store without it is taken as damaged and left as it is.
    std::string expectedAccount;
    /// Whether every item in the store must be one that this build's game and server can give, as holds for the server
    /// inside the game. A store with another is taken as damaged and left as it is. A server of its own keeps whatever
    /// items the games that reach it save, since they may come from other builds.
    bool knownItemsOnly = false;
    StorageLimits storage;
    BoundLogLimits boundLog;
    /// The new accounts that one address may make. A player refused one is told by the game to try again in 3
    /// minutes, as one comes free each `every`.
    Rate accountsPerAddress{.burst = 20, .every = 3 * Minute};
    /// The lines that one player may say in the chat rooms, and in the rooms of a match.
    Rate chatLines{.burst = 5, .every = 2 * Second};
    /// The rooms that one player may join in the chat, and the connections that it may connect, counted together: the
    /// game connects once and joins a room or two for each tab that is tapped, far less than this. What comes faster
    /// waits, unread, until it is due.
    Rate chatJoins{.burst = 8, .every = Second};
    /// The binary frames (updates of synchronised objects, keep-alives) that one player may send in the rooms of a
    /// match: the game's pace, 10 a second, with 3 seconds' worth at once, so that frames held up on the way catch up.
    /// What comes faster waits, unread, until it is due.
    Rate roomUpdates{.burst = 30, .every = Second / 10};
    /// The leaderboards and searches (of guilds, and of PvP opponents) that one account may ask for, and all the
    /// accounts behind one address together: far more than the game's screens ask, even for a crowd behind one address.
    Rate queriesPerAccount{.burst = 30, .every = Second};
    Rate queriesPerAddress{.burst = 300, .every = Second / 10};
    ChatRoomLimits chatRoom;
    FeedbackLimits feedback;
    GuildRequestLimits guildRequests;
    /// The display names that players give themselves, which everyone who meets them sees.
    SharedRate displayNames{.perAccount = {.burst = 10, .every = Hour},
                            .perAddress = {.burst = 60, .every = Minute},
                            .total = {.burst = 600, .every = Second}};
    /// The moves of a player's progress to another id, each of which binds that id for good, as a new account does.
    SharedRate migrations{.perAccount = {.burst = 3, .every = Hour},
                          .perAddress = {.burst = 20, .every = 3 * Minute},
                          .total = {.burst = 200, .every = 6 * Second}};
    /// The names that guilds are founded with or renamed to, each of which no other guild may take.
    SharedRate guildNames{.perAccount = {.burst = 5, .every = 10 * Minute},
                          .perAddress = {.burst = 20, .every = 3 * Minute},
                          .total = {.burst = 200, .every = 6 * Second}};
};

} // namespace server
