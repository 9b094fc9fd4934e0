// Who is playing on this device: a guest made at the first start, or someone who signed in with a name and password.
// The server learns an id's secret at first sight and checks it ever after. The password itself is never kept, and
// the account file is kept twice, since for a guest it is the only key to their progress.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Type.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace device
{

class SocialAccount : public engine::Tracked
{
public:
    enum class SignInResult
    {
        SignedIn,
        BadName,
        ShortPassword,
        WrongPassword,
        // The server is making wrong passwords for that name, or from here, wait a little.
        TooManyTries,
        Unreachable
    };
    using OnSignIn = engine::Delegate<void(SignInResult)>;

    static constexpr int MinNameLength = 3;
    static constexpr int MaxNameLength = 32;
    static constexpr int MinPasswordLength = 6;

    static SocialAccount& Instance();
    SocialAccount();

    std::string Id() const { return state.current.id; }
    std::string AccessToken() const { return TokenOf(state.current); }
    bool IsGuest() const { return state.current.isGuest; }
    bool IsAuthenticated() const { return !IsGuest(); }
    std::string DisplayName() const { return state.current.displayName; }
    void SetDisplayName(const std::string& name);
    // The account before the current one; empty when there was none.
    std::string LastId() const { return state.lastId; }
    bool WasLastGuest() const { return state.lastWasGuest; }

    // A name that nobody has used yet becomes a new account. The game is told when the current account changes.
    void SignIn(const std::string& name, const std::string& password, OnSignIn onDone);
    // Goes on as a new guest.
    void SignOut();

    // The account file, when it is there but neither of its copies can be read, or when both are gone though saved
    // progress shows that the device had an account. Then no account is current and the file is never written, so
    // that whoever looks after the device may still rescue it.
    const std::optional<std::filesystem::path>& DamagedFile() const { return damagedFile; }
    // Asked when neither copy of the account file exists: whether progress saved elsewhere, such as in the local
    // server's store, shows that the device has held an account before, whose key is then lost rather than never
    // made. Set it before the account is first used; it holds until the run is reset.
    static void SetPastProgressCheck(std::function<bool()> holdsProgress);

    // Whether the current account was made or signed into here and the local server's store has not yet been seen
    // to hold it with its secret, so that a store without it may simply be too new. Any other account that the store
    // lacks has been lost with the store. A file from before this was kept counts as seen.
    bool IsNewToStore() const { return state.current.isNewToStore; }
    void NoteInStore();
    // Begins again on saved files that cannot be used. A damaged account file is set aside, and a new guest made; an
    // intact one is kept, but as new to the store, which is about to be set aside itself.
    void StartAfresh();

private:
    struct Identity
    {
        static void Describe(engine::Type<Identity>& type);

        std::string id;
        std::string secret;
        std::string displayName;
        bool isGuest = true;
        bool isNewToStore = false;
    };

    struct State
    {
        static void Describe(engine::Type<State>& type);

        // Tells the server which accounts this installation has held.
        std::string deviceKey;
        Identity current;
        std::string lastId;
        bool lastWasGuest = false;
    };

    static Identity NewGuest();
    std::string TokenOf(const Identity& identity) const { return identity.secret + "." + state.deviceKey; }
    void Verify(const Identity& identity, OnSignIn onDone);
    void SwitchTo(const Identity& identity);
    void Store(State newState);

    State state;
    std::optional<std::filesystem::path> damagedFile;
};

} // namespace device
