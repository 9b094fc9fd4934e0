// A developer's menu of buttons and text boxes that named pages fill. One page drives the room client by hand.
#include "engine/core/Format.h"
#include "engine/net/WebSocket.h"
#include "engine/widgets/text/Label.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/devtools/cheats/CheatMenu.h"
#include "game/net/NetworkManager.h"
#include "game/services/rooms/GlimmetSocketClient.h"
#include "game/ui/menus/MenuManager.h"

#include <any>

namespace glimmets
{

using TestGridAction = std::function<void(const std::any& data)>;

// What a page asks for in one slot. The constructor is not explicit, so pages can list buttons as
// plain braces, and the data is handed to the action when the button is pressed.
struct TestGridButtonData
{
    TestGridButtonData(std::string label, TestGridAction action, std::any data = {})
        : Label(std::move(label)), BtnAction(std::move(action)), Data(std::move(data))
    {
    }

    std::string Label;
    TestGridAction BtnAction;
    std::any Data;
};

/// One slot of the grid: a button, or a box of text.
class UIDebugTestGridButton : public Component
{
public:
    static void Describe(Type<UIDebugTestGridButton>& type)
    {
        type.Field("button", &UIDebugTestGridButton::button);
        type.Field("text", &UIDebugTestGridButton::text);
        type.Method("OnClick", &UIDebugTestGridButton::OnClick);
    }

    /// Also shows the slot.
    void SetText(std::string value)
    {
        button->SetActive(true);
        text->SetText(std::move(value));
    }

    // Dropping the action and data matters as much as hiding: slots are reused from page to page,
    // and one filled again through SetText alone would otherwise keep the old page's action.
    void Clear()
    {
        button->SetActive(false);
        text->SetText("<unset>");
        onClickAction = nullptr;
        data.reset();
    }

    void SetButtonData(std::string label, TestGridAction action, std::any value)
    {
        SetText(std::move(label));
        onClickAction = std::move(action);
        data = std::move(value);
    }

    void SetButtonData(const TestGridButtonData& value) { SetButtonData(value.Label, value.BtnAction, value.Data); }

    void OnClick()
    {
        if (onClickAction)
            onClickAction(data);
    }

private:
    /// What is shown or hidden.
    Handle<SceneObject> button;
    Handle<Label> text;
    TestGridAction onClickAction;
    std::any data;
};

using TextBoxes = std::vector<Handle<UIDebugTestGridButton>>;

class UIDebugTestGridPage
{
public:
    UIDebugTestGridPage(std::string label, std::vector<TestGridButtonData> buttons)
        : Label(std::move(label)), ButtonDatas(std::move(buttons))
    {
    }
    virtual ~UIDebugTestGridPage() = default;

    /// Refreshes the text boxes now and then.
    virtual void OnUpdate(const TextBoxes&) {}

    std::string Label;
    std::vector<TestGridButtonData> ButtonDatas;
};

using Pages = OrderedMap<std::string, std::shared_ptr<UIDebugTestGridPage>>;

/// A button for every other page.
class UIDebugIndexPage : public UIDebugTestGridPage
{
public:
    static constexpr const char* INDEX_PAGE = "Index";

    UIDebugIndexPage(const Pages& pages, const TestGridAction& setPage)
        : UIDebugTestGridPage(INDEX_PAGE, ButtonsFor(pages, setPage))
    {
    }

private:
    // The list is a snapshot of pages taken in the constructor. Pages added later get no button,
    // and the index has none for itself because it is not in the map yet when first built. The
    // page's name travels as the button's data and comes back to SetPage as a std::string.
    static std::vector<TestGridButtonData> ButtonsFor(const Pages& pages, const TestGridAction& setPage)
    {
        std::vector<TestGridButtonData> buttons;
        for (const auto& [label, page] : pages)
            buttons.emplace_back(Format("GOTO -> {0}", label), setPage, label);
        return buttons;
    }
};

/// Steps the room client through its connection by hand, and shows what it has reached.
class UIDebugSocketTestPage : public UIDebugTestGridPage
{
public:
    // The base is initialised before the member, so ButtonsFor still reads the handle before it is
    // moved from.
    explicit UIDebugSocketTestPage(Handle<GlimmetSocketClient> client)
        : UIDebugTestGridPage("WebSocket", ButtonsFor(client)), client(std::move(client))
    {
    }

    // Needs at least three boxes: at throws when one is missing, and the grid's FixedUpdate
    // catches that and shows the error in its last box.
    void OnUpdate(const TextBoxes& boxes) override
    {
        boxes.at(0)->SetText("WEBSOCKET TEST!\n\\m/  \\m/");
        std::string state = "WSC State: " + EnumName(client->State()) + "\n";
        if (const engine::WebSocket* socket = client->GetSocketClient().GetWebSocket())
            state += "WSC SocketState: " + std::string(SocketStateName(socket->GetState())) + "\n";
        state += std::string("MatchFound: ") + (client->RoomFound() ? "True" : "False") + "\n";
        boxes.at(1)->SetText(state);
        std::string chat;
        for (const std::string& line : client->GetGameRoom().TempChatCache())
            chat += line + "\n";
        boxes.at(2)->SetText(chat);
    }

private:
    // Indexed by the number behind the state, so the names must stay in the enum's order; 2 reads
    // "Open". A value past the last name makes at throw.
    static const char* SocketStateName(engine::WebSocket::State state)
    {
        constexpr std::array names{"None", "Connecting", "Open", "Closing", "Closed"};
        return names.at(size_t(state));
    }

    static std::vector<TestGridButtonData> ButtonsFor(const Handle<GlimmetSocketClient>& client)
    {
        // The calls below capture nothing and so convert to a plain function pointer. The handle
        // is copied into each action, which lets it work apart from the page.
        const auto on = [client](void (*call)(GlimmetSocketClient&)) {
            return [client, call](const std::any&) { call(*client); };
        };
        return {{"Connect to EdgeServer", on([](GlimmetSocketClient& c) { c.ConnectToEdge(); })},
                {"QuickMatch", on([](GlimmetSocketClient& c) { c.Quickmatch({}); })},
                {"ConnectToRoom", on([](GlimmetSocketClient& c) { c.ConnectToRoom(); })},
                {"Send Chat: 'Hi' ", on([](GlimmetSocketClient& c) { c.SendChatMessage("Hi"); })},
                {"Send Chat: 'Hello' ", on([](GlimmetSocketClient& c) { c.SendChatMessage("Hello"); })},
                {"Leave Room", on([](GlimmetSocketClient& c) { c.LeaveRoom(); })}};
    }

    Handle<GlimmetSocketClient> client;
};

// Fills a fixed set of slots from one page at a time. Show builds the pages and opens the index,
// SetPage empties the slots and deals out the page's buttons, and FixedUpdate lets the current
// page rewrite the text boxes.
class UIDebugTestGrid : public MenuBase
{
public:
    struct Context : MenuContextData
    {
    };

    static void Describe(Type<UIDebugTestGrid>& type)
    {
        type.Field("label", &UIDebugTestGrid::label);
        type.Field("buttons", &UIDebugTestGrid::buttons);
        type.Field("textBoxes", &UIDebugTestGrid::textBoxes);
        type.Method("GotoIndexPage", &UIDebugTestGrid::GotoIndexPage);
        type.Method("CloseTestGrid", &UIDebugTestGrid::CloseTestGrid);
    }

    void Show(const MenuContext& contextData) override
    {
        // Null when the data is of another type; Hide gives back whatever is kept here.
        context = std::dynamic_pointer_cast<Context>(contextData);
        Clear();
        CreatePages();
        // An explicit std::string, because a const char* would convert equally well to std::any
        // and leave the overloaded call ambiguous.
        SetPage(std::string(UIDebugIndexPage::INDEX_PAGE));
    }

    MenuContext Hide() override { return context; }

    void GotoIndexPage() { SetPage(std::string(UIDebugIndexPage::INDEX_PAGE)); }
    void CloseTestGrid() { MenuManager::Instance().RemoveFirst<UIDebugTestGrid>(); }

private:
    /// Fixed steps between two refreshes of the page.
    static constexpr int UPDATE_FRAME_RATE = 30;

    void Clear()
    {
        freeButtonIndex = 0;
        for (const auto& slot : buttons)
            slot->Clear();
        for (const auto& slot : textBoxes)
            slot->Clear();
    }

    void CreatePages()
    {
        AddPage(std::make_shared<UIDebugSocketTestPage>(NetworkManager::SocketClient()));
        // The index goes last, since it lists the pages present when it is built; add new pages
        // above it.
        AddPage(std::make_shared<UIDebugIndexPage>(pages, [this](const std::any& data) { SetPage(data); }));
    }

    /// The first page of a name stays.
    void AddPage(std::shared_ptr<UIDebugTestGridPage> page)
    {
        if (!pages.contains(page->Label))
            pages.Add(page->Label, std::move(page));
    }

    // The cast copies the name, which is needed: data may belong to the pressed slot, and Clear
    // resets it before the name is looked up. Data of another type than std::string makes the cast
    // throw.
    void SetPage(const std::any& data) { SetPage(std::any_cast<std::string>(data)); }

    void SetPage(const std::string& pageName)
    {
        Clear();
        const auto* page = pages.Find(pageName);
        if (!page)
            return textBoxes.front()->SetText("Couldn't find page: " + pageName);
        for (const TestGridButtonData& button : (*page)->ButtonDatas)
            PushButton(button.Label, button.BtnAction, button.Data);
        label->SetText(pageName);
        currentPage = *page;
    }

    /// Nothing once every slot is taken.
    void PushButton(const std::string& buttonLabel, const TestGridAction& action, const std::any& data)
    {
        if (freeButtonIndex >= int(buttons.size()))
            return;
        buttons[size_t(freeButtonIndex++)]->SetButtonData(buttonLabel, action, data);
    }

    void FixedUpdate() override
    {
        // With no page the count stands still. The check passes when the count before adding is
        // 31, so first on the 32nd step; taking off 30 then leaves 2, and the next pass comes
        // exactly 30 steps later.
        if (!currentPage || updateFramesElapsed++ <= UPDATE_FRAME_RATE)
            return;
        updateFramesElapsed -= UPDATE_FRAME_RATE;
        // A page that throws a std::exception is reported in the last box and tried again at the
        // next refresh, instead of the exception leaving the step.
        try
        {
            currentPage->OnUpdate(textBoxes);
        }
        catch (const std::exception& error)
        {
            textBoxes.back()->SetText(std::string("Update Exception: ") + error.what());
        }
    }

    std::shared_ptr<Context> context;
    Handle<Label> label;
    std::vector<Handle<UIDebugTestGridButton>> buttons;
    TextBoxes textBoxes;
    Pages pages;
    int freeButtonIndex = 0;
    std::shared_ptr<UIDebugTestGridPage> currentPage;
    int updateFramesElapsed = 0;
};

REGISTER_TYPE(UIDebugTestGridButton, Component);
REGISTER_MENU(UIDebugTestGrid, MenuBase, "UI/CheatMenu/UIDebugTestGrid");

#if GLIMMETS_DEVELOPER
// Present only where GLIMMETS_DEVELOPER is set, unlike the grid and its registration above.
static void CheatWS_OpenTestGridMenu()
{
    CheatMenu::CloseIfOpen();
    MenuManager::Instance().PushIfNoneExist<UIDebugTestGrid>(std::make_shared<UIDebugTestGrid::Context>(),
                                                             MenuManager::Options::Animated);
}
CHEAT("TestGridMenu", CheatWS_OpenTestGridMenu);
#endif

} // namespace glimmets
