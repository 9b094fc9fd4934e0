/*
 * Exercises the menu stack from a menu that can push further copies of itself. Most handlers open
 * something through the menu manager, the alerts or the card stack, and several pass PushAnother
 * as the callback, so that an accepted dialog or a finished wait shows up as one more menu. The
 * status text is rebuilt each frame from the stack's depth and the time scale, which makes the
 * effect of a handler visible at once.
 */
#include "engine/widgets/text/Label.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/ui/global/NavStack.h"
#include "game/ui/help/HowToManual.h"
#include "game/ui/help/HowToPlaySlideShowMenu.h"
#include "game/ui/hub/PushNotificationRequestPopup.h"
#include "game/ui/menus/GlobalLoadScreen.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/ConnectionErrorPopup.h"
#include "game/ui/popups/GenericDialog.h"
#include "game/ui/popups/SystemErrorPopup.h"

namespace glimmets
{

// The screen of the scene "Menus", with a button for each thing that the menu stack can do.
class GalleryMenu : public MenuBase
{
public:
    static void Describe(Type<GalleryMenu>& type)
    {
        type.Field("status", &GalleryMenu::status);
        type.Field("cardTemplate", &GalleryMenu::cardTemplate);
        type.Method("OnPush", &GalleryMenu::OnPush);
        type.Method("OnReplace", &GalleryMenu::OnReplace);
        type.Method("OnWait", &GalleryMenu::OnWait);
        type.Method("OnDialog", &GalleryMenu::OnDialog);
        type.Method("OnAlerts", &GalleryMenu::OnAlerts);
        type.Method("OnManual", &GalleryMenu::OnManual);
        type.Method("OnSlides", &GalleryMenu::OnSlides);
        type.Method("OnNotice", &GalleryMenu::OnNotice);
        type.Method("OnCard", &GalleryMenu::OnCard);
        type.Method("OnPause", &GalleryMenu::OnPause);
    }

    void Show(const MenuContext&) override {}
    MenuContext Hide() override
    {
        // The card lives on NavStack rather than in this menu, so it has to be removed here or it
        // would outlast the menu.
        NavStack::KillNav(card);
        return MenuBase::Hide();
    }
    void OnNavigationBack() override
    {
        // The last menu stays, so going back cannot empty the stack.
        if (Menus().Count() > 1)
            Menus().Pop();
    }
    void Update() override
    {
        status->SetText(LocalizeUtils::GetString("GALLERY_MENUS_STATUS", Menus().Count(), Time::TimeScale()));
    }

private:
    static constexpr int deepest = 4;

    static MenuManager& Menus() { return MenuManager::Instance(); }
    // Counts real time, so the wait still ends while OnPause holds the time scale at 0.
    static Routine Dawdle() { co_await RealSeconds(0.5f); }
    static void PushAnother()
    {
        // With three menus open this pushes a fourth; with four it does nothing. Being static, it
        // can serve as a callback without holding a pointer to a menu that may be gone by then.
        if (Menus().Count() < deepest)
            Menus().Push<GalleryMenu>();
    }

    void OnPush() { PushAnother(); }
    void OnReplace() { Menus().Replace<GalleryMenu>(); }
    void OnWait() { GlobalLoadScreen::ExecuteWhenConditionReached(Dawdle(), PushAnother); }
    void OnDialog()
    {
        GenericDialog::Show(LocalizeUtils::GetString("GALLERY_MENUS_DIALOG"),
                            LocalizeUtils::GetString("GALLERY_MENUS_QUESTION"), {}, PushAnother, {}, nullptr);
    }
    void OnAlerts()
    {
        SystemAlerts::Instance().Push<SystemErrorPopup>();
        ConnectionErrorPopup::Open(PushAnother, [] { Log::Info("Cancelled"); });
    }
    void OnManual() { Menus().Push<HowToManual>(std::make_shared<HowToManual::Context>("summonHero")); }
    void OnSlides() { Menus().Push<HowToPlaySlideShowMenu>(); }
    void OnNotice()
    {
        const auto context = std::make_shared<PushNotificationRequestPopup::PushNotificationRequestContext>();
        context->BodyTag = "GALLERY_MENUS_NOTICE";
        context->QuestionTag = "GALLERY_MENUS_NOTICE_QUESTION";
        context->onAccept = PushAnother;
        Menus().Push<PushNotificationRequestPopup>(context, false);
    }
    void OnCard()
    {
        // A toggle. The handle is not reset after the kill, so it must test false once its card is
        // gone for the next press to open a new one.
        if (card)
            NavStack::KillNav(card);
        else
            card = NavStack::InstantiateAndPushNav(cardTemplate);
    }
    // Flips between running and paused: 1 - 1 gives 0, and 1 - 0 gives 1 again.
    void OnPause() { Time::SetTimeScale(1 - Time::TimeScale()); }

    Handle<Label> status;
    Handle<NavStackCard> cardTemplate;
    Handle<NavStackCard> card;
};

REGISTER_MENU(GalleryMenu, MenuBase, "Gallery/GalleryMenu");

} // namespace glimmets
