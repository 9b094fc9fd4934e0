// The game's whole interface with sound, local assets and no server, and short ways to work it as a player would.
#pragma once

#include "driver/Audit.h"
#include "engine/input/Input.h"
#include "engine/widgets/text/Label.h"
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

    // Touches the middle of the frontmost visible control of that name, and settles.
    static void Tap(std::string_view name)
    {
        std::optional<Vector2> place;
        for (const ShownItem& item : driver::VisibleItems())
            if (item.touchArea && item.object->Name() == name)
                place = item.ScreenRect().Center();
        ASSERT_TRUE(place) << "No control named " << name << " is in sight";
        Input::PostPress(*place);
        Input::PostRelease(*place);
        Settle();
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
