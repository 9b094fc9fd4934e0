// The game's whole interface with sound, local assets and no server, and short ways to work it as a player would.
#pragma once

#include "driver/Audit.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "game/ui/global/GlobalUI.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/menus/SystemAlerts.h"
#include "support/GameTest.h"

namespace glimmets
{

// Adds the menus to any fixture that has the asset library, such as WithAssets<OnlineTest>.
template <class Fixture>
class WithMenus : public Fixture
{
protected:
    WithMenus()
    {
        Instantiate(Resources::Load<SceneObject>("Audio/SoundManager"));
        Instantiate(Resources::Load<SceneObject>("UI/MenuSystem"));
        GlobalUI& global = GlobalUI::Instance();
        global.StartRoutine(global.Initialize());
        EXPECT_TRUE(Fixture::RunUntil([&] { return global.IsInitialized(); }));
    }

    static MenuManager& Menus() { return MenuManager::Instance(); }
    static SystemAlerts& Alerts() { return SystemAlerts::Instance(); }
    // Long enough for an outro and the intro after it.
    static void Settle() { Fixture::RunFor(0.6f); }

    // Pushes a menu and waits until it is at rest. Empty if it never showed.
    template <class T>
    static Handle<T> Open(MenuContext context = {}, MenuManager::PushOptions options = true)
    {
        Menus().template Push<T>(std::move(context), options);
        Fixture::RunUntil([] { return !Menus().Transition().IsMenuPreparing(); });
        Settle();
        return Menus().template GetFirst<T>();
    }

    // Touches the middle of the frontmost visible control of that name as a finger would, and settles. Fails, naming
    // what the finger would meet instead, when the control is covered, clipped away or still on its way in.
    static void Tap(std::string_view name)
    {
        const ShownItem* control = nullptr;
        const std::vector<ShownItem> items = driver::VisibleItems();
        for (const ShownItem& item : items)
            if (item.touchArea && item.object->Name() == name)
                control = &item;
        ASSERT_TRUE(control) << "No control named " << name << " is in sight";
        const Rect area =
            control->Clipped(control->ScreenRect()).Intersection({0, 0, Screen::Size().x, Screen::Size().y});
        ASSERT_TRUE(TouchRouter::CanReach(*control->object))
            << control->object->Path() << " is in sight, but a touch on its middle reaches " << Reached(area.Center());
        Input::PostPress(area.Center());
        Input::PostRelease(area.Center());
        Settle();
    }

    // What takes a touch at the pixel, for a message.
    static std::string Reached(Vector2 pixel)
    {
        const Handle<SceneObject> hit = TouchRouter::HitAt(pixel);
        return hit ? hit->Path() : "no control";
    }

    static void Back()
    {
        Input::PostKey(Key::Escape);
        Settle();
    }

    // Whether a visible label contains the text.
    static bool Shows(std::string_view text)
    {
        return std::ranges::any_of(driver::VisibleItems(), [&](const ShownItem& item) {
            const auto* label = dynamic_cast<const Label*>(item.widget);
            return label && label->Text().find(text) != std::string::npos;
        });
    }
};

using MenuTest = WithMenus<GameTest>;

} // namespace glimmets
