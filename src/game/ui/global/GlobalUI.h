// The pieces that many screens share. They are built once, from the templates named in UI/MenuSystem, and live outside
// the menu stack. Screens never switch them: they ask the brokers, as a rule through a ShowGlobalUI.
#pragma once

#include "game/foundation/SingletonBehavior.h"
#include "game/ui/global/VisibilityBroker.h"

namespace glimmets
{

class HamburgerMenu;
class NavStack;

// A piece that keeps and updates a broker of its own, as the portal stage does.
class ISelfBrokered
{
public:
    virtual ~ISelfBrokered() = default;
    virtual VisibilityBroker& Broker() = 0;
};

class GlobalUI : public SingletonBehavior<GlobalUI>
{
public:
    static void Describe(Type<GlobalUI>& type);

    Routine Initialize();
    bool IsInitialized() const { return initialized; }

    // These throw until Initialize has run.
    VisibilityBroker& Bank() { return Require(bankBroker, "global UI"); }
    VisibilityBroker& LandingHeader() { return Require(landingHeaderBroker, "global UI"); }
    VisibilityBroker& Chat() { return Require(chatBroker, "global UI"); }
    VisibilityBroker& Back() { return Require(backBroker, "global UI"); }
    VisibilityBroker& PostBattle() { return Require(postBattleBroker, "global UI"); }
    VisibilityBroker& BackNavChatSection() { return Require(backNavChatSectionBroker, "global UI"); }
    VisibilityBroker& StaticBackground() { return Require(staticBackgroundBroker, "global UI"); }
    // Null without a portal stage.
    VisibilityBroker* Portal() const;

    Handle<NavStack> GetNavStack() const;
    // The piece of that class, shown or not: Piece<HamburgerMenu>().
    template <class T>
    Handle<T> Piece() const
    {
        return GetComponentInChildren<T>(Inactive::Include);
    }
    Handle<HamburgerMenu> Hamburger() const;
    // Keeps the back bar up, on the global UI's own request, until no menu is on its way in: a piece that lets go of
    // the bar as it opens a screen leaves no gap before that screen asks for the bar too.
    void HoldBackWhileMenusChange();
    // Announces a daily mission's progress.
    void EnqueueTrackerMessage(const std::string& dailyMissionID) const;

protected:
    void LateUpdate() override;
    void OnDestroyDerived() override;

private:
    void BuildPieces();
    void Build(Handle<SceneObject>& piece, const std::string& path);
    void CreateBrokers();
    void PlaceAtHead(const Handle<SceneObject>& card, bool visible);
    void SetBackVisible(bool visible);
    void SetBackChatGroupVisible(bool visible);

    // A piece without a path is left out.
    std::string portalStagePath, trackerAnnouncerPath, staticBackgroundPath, hamburgerMenuPath, navStackPath, bankPath,
        landingPath, chatPath, postBattlePath, backPath;
    bool initialized = false;
    bool holdsBack = false;
    Handle<SceneObject> portalStage, trackerAnnouncer, staticBackground, hamburger, navStack, bank, landingHeader, chat,
        postBattle, back;
    std::optional<VisibilityBroker> bankBroker, landingHeaderBroker, chatBroker, backBroker, postBattleBroker,
        backNavChatSectionBroker, staticBackgroundBroker;
};

} // namespace glimmets
