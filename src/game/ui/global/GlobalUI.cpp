#include "game/ui/global/GlobalUI.h"

#include "engine/widgets/Panel.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"
#include "game/battle/results/PostBattleQuickNav.h"
#include "game/profile/daily/ui/TrackerAnnouncer.h"
#include "game/ui/global/NavStack.h"
#include "game/ui/global/ShowGlobalUI.h"
#include "game/ui/hub/HamburgerMenu.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/menus/TransitionHandler.h"
#include "game/ui/widgets/SetActiveAnimated.h"

namespace glimmets
{

namespace
{

void Animate(const Handle<SceneObject>& piece, bool visible)
{
    if (piece)
        SetActiveAnimated(piece, visible);
}

} // namespace

REGISTER_TYPE(GlobalUI, Component);

void GlobalUI::Describe(Type<GlobalUI>& type)
{
    type.Field("portalStagePath", &GlobalUI::portalStagePath);
    type.Field("trackerAnnouncerPath", &GlobalUI::trackerAnnouncerPath);
    type.Field("staticBackgroundPath", &GlobalUI::staticBackgroundPath);
    type.Field("hamburgerMenuPath", &GlobalUI::hamburgerMenuPath);
    type.Field("navStackPath", &GlobalUI::navStackPath);
    type.Field("bankPath", &GlobalUI::bankPath);
    type.Field("landingPath", &GlobalUI::landingPath);
    type.Field("chatPath", &GlobalUI::chatPath);
    type.Field("postBattlePath", &GlobalUI::postBattlePath);
    type.Field("backPath", &GlobalUI::backPath);
}

Routine GlobalUI::Initialize()
{
    co_await AssetsRegistrar::LoadAssetsRoutine(this, {portalStagePath, trackerAnnouncerPath, staticBackgroundPath,
                                                       hamburgerMenuPath, navStackPath, bankPath, landingPath, chatPath,
                                                       postBattlePath, backPath});
    BuildPieces();
    CreateBrokers();
    BackNavChatSection().RequestShow(this);
    initialized = true;
}

void GlobalUI::BuildPieces()
{
    Build(portalStage, portalStagePath);
    Build(staticBackground, staticBackgroundPath);
    Build(navStack, navStackPath);
    navStack->SetActive(true);
    Build(bank, bankPath);
    Build(chat, chatPath);
    Build(postBattle, postBattlePath);
    Build(back, backPath);
    Build(landingHeader, landingPath);
    Build(hamburger, hamburgerMenuPath);
    Build(trackerAnnouncer, trackerAnnouncerPath);
}

void GlobalUI::Build(Handle<SceneObject>& piece, const std::string& path)
{
    if (piece || path.empty())
        return;
    piece = Instantiate(Require(VAMAPI::GetAsset<SceneObject>(path), path.c_str()), GetTransform());
    piece->SetActive(false);
}

void GlobalUI::CreateBrokers()
{
    using Setter = Delegate<void(bool)>;
    staticBackgroundBroker.emplace(Setter{staticBackground, &SceneObject::SetActive});
    bankBroker.emplace(Setter{this, [this](bool visible) { PlaceAtHead(bank, visible); }});
    landingHeaderBroker.emplace(Setter{this, [this](bool visible) { PlaceAtHead(landingHeader, visible); }});
    chatBroker.emplace(Setter{this, [this](bool visible) { Animate(chat, visible); }});
    postBattleBroker.emplace(Setter{this, [this](bool visible) { Animate(postBattle, visible); }});
    backBroker.emplace(Setter{this, &GlobalUI::SetBackVisible});
    backNavChatSectionBroker.emplace(Setter{this, &GlobalUI::SetBackChatGroupVisible});
}

void GlobalUI::PlaceAtHead(const Handle<SceneObject>& piece, bool visible)
{
    if (!piece)
        return;
    const auto card = piece->GetComponent<NavStackCard>();
    if (visible)
    {
        piece->SetActive(true);
        return GetNavStack()->InsertIfNoneExist(0, card);
    }
    GetNavStack()->Remove(card);
    piece->SetActive(false);
    piece->GetTransform().SetParent(GetTransform(), Keep::Local);
}

void GlobalUI::SetBackVisible(bool visible)
{
    Animate(back, visible);
    // The two share the foot of the screen.
    if (visible)
        Chat().TryRequestHide(this);
    else
        Chat().TryUnrequestHide(this);
}

// HubBackNav describes this method.
void GlobalUI::SetBackChatGroupVisible(bool visible)
{
    if (back)
        back->SendMessage("SetChatGroupVisible", visible);
}

VisibilityBroker* GlobalUI::Portal() const
{
    const auto stage = portalStage ? portalStage->GetComponent<ISelfBrokered>() : nullptr;
    return stage ? &stage->Broker() : nullptr;
}

Handle<NavStack> GlobalUI::GetNavStack() const
{
    return navStack ? navStack->GetComponent<NavStack>() : nullptr;
}

Handle<HamburgerMenu> GlobalUI::Hamburger() const
{
    return hamburger ? hamburger->GetComponent<HamburgerMenu>() : nullptr;
}

void GlobalUI::HoldBackWhileMenusChange()
{
    holdsBack = true;
    Back().TryRequestShow(this);
}

void GlobalUI::EnqueueTrackerMessage(const std::string& dailyMissionID) const
{
    if (trackerAnnouncer)
        trackerAnnouncer->GetComponent<TrackerAnnouncer>()->Show(dailyMissionID);
}

void GlobalUI::LateUpdate()
{
    if (!initialized)
        return;
    // While a push slides the screen beneath away, the bars and the side menu take no taps either: a mouse's second
    // click on what opened the new screen would open it again. Asked every frame, so nothing can leave them deaf.
    if (const auto panel = GetComponent<Panel>(); panel && MenuManager::Exists())
        panel->takesTouches = !MenuManager::Instance().IsPushUnderWay();
    // The post-battle bar goes with its screens; once hidden it runs no update of its own, so it is driven from here.
    if (const auto quickNav = postBattle ? postBattle->GetComponent<PostBattleQuickNav>() : nullptr)
        quickNav->FollowScreens(PostBattle());
    // Let go once the screens have settled, before the brokers decide: a hold with no screen to come changes nothing.
    if (holdsBack && !(MenuManager::Exists() && MenuManager::Instance().IsMenuComingIn()))
    {
        holdsBack = false;
        Back().TryUnrequestShow(this);
    }
    for (VisibilityBroker* broker :
         {&Bank(), &Chat(), &Back(), &PostBattle(), &LandingHeader(), &BackNavChatSection(), &StaticBackground()})
        broker->Update();
    // A bar on its way out acts on no tap: the chat strip, sinking as the chat comes in, would open a second chat. Nor
    // does a tap on it, while it still shows, reach what it uncovers: a click on a fading Back would open a hero's
    // page.
    for (const Handle<SceneObject>& piece : {chat, back, postBattle})
    {
        const auto panel = piece ? piece->GetComponent<Panel>() : nullptr;
        if (const auto handler = panel ? piece->GetComponent<TransitionHandler>() : nullptr)
            panel->goingOut = piece->ActiveSelf() && !handler->IsWanted();
    }
}

void GlobalUI::OnDestroyDerived()
{
    ShowGlobalUI::CancelCarryOverBackground();
}

} // namespace glimmets
