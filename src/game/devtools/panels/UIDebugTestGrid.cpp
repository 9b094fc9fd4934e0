// A developer's menu of buttons and text boxes that named pages fill. One page drives the room client by hand.
#include "engine/widgets/text/Label.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/devtools/cheats/CheatMenu.h"
#include "game/net/NetworkManager.h"
#include "game/services/rooms/GlimmetSocketClient.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{
using TextBoxes = std::vector<Handle<Label>>;

struct TestGridButtonData
{
    std::string Label;
    Callback BtnAction;
};

struct UIDebugTestGridPage
{
    std::vector<TestGridButtonData> ButtonDatas;
    Delegate<void(const TextBoxes&)> OnUpdate;
};

void ShowSocketState(const TextBoxes& boxes)
{
    GlimmetSocketClient& client = *NetworkManager::SocketClient();
    std::string chat;
    for (const std::string& line : client.GetGameRoom().TempChatCache())
        chat += line + "\n";
    boxes.at(0)->SetText("WEBSOCKET TEST!\n\\m/  \\m/");
    boxes.at(1)->SetText(fmt::format("WSC State: {}\nMatchFound: {}\n", EnumName(client.State()),
                                     client.RoomFound() ? "True" : "False"));
    boxes.at(2)->SetText(chat);
}

UIDebugTestGridPage UIDebugSocketTestPage()
{
    const Handle<GlimmetSocketClient> client = NetworkManager::SocketClient();
    return {{{"Connect to EdgeServer", [client] { client->ConnectToEdge(); }},
             {"QuickMatch", [client] { client->Quickmatch({}); }},
             {"ConnectToRoom", [client] { client->ConnectToRoom(); }},
             {"Send Chat: 'Hi' ", [client] { client->SendChatMessage("Hi"); }},
             {"Send Chat: 'Hello' ", [client] { client->SendChatMessage("Hello"); }},
             {"Leave Room", [client] { client->LeaveRoom(); }}},
            ShowSocketState};
}
} // namespace

class UIDebugTestGrid : public MenuBase
{
public:
    static void Describe(Type<UIDebugTestGrid>& type)
    {
        type.Field("label", &UIDebugTestGrid::label);
        type.Field("buttons", &UIDebugTestGrid::buttons);
        type.Field("textBoxes", &UIDebugTestGrid::textBoxes);
        type.Method("GotoIndexPage", &UIDebugTestGrid::GotoIndexPage);
        type.Method("CloseTestGrid", &UIDebugTestGrid::CloseTestGrid);
    }

    void Show(const MenuContext&) override
    {
        if (pages.empty())
            CreatePages();
        GotoIndexPage();
    }

    void GotoIndexPage() { SetPage(INDEX_PAGE); }
    void CloseTestGrid() { MenuManager::Instance().RemoveFirst<UIDebugTestGrid>(); }

private:
    static constexpr const char* INDEX_PAGE = "Index";
    /// Fixed steps between two refreshes of the page.
    static constexpr int UPDATE_FRAME_RATE = 30;

    void CreatePages()
    {
        pages["WebSocket"] = UIDebugSocketTestPage();
        UIDebugTestGridPage index;
        for (const auto& [name, page] : pages)
            index.ButtonDatas.push_back({"GOTO -> " + name, [this, name] { SetPage(name); }});
        pages[INDEX_PAGE] = index;
    }

    void SetPage(const std::string& pageName)
    {
        const auto found = pages.find(pageName);
        currentPage = found != pages.end() ? found->second : UIDebugTestGridPage{};
        for (const auto& box : textBoxes)
            box->SetText("");
        for (size_t i = 0; i < buttons.size(); ++i)
        {
            buttons[i]->GetObject().SetActive(i < currentPage.ButtonDatas.size());
            if (i >= currentPage.ButtonDatas.size())
                continue;
            buttons[i]->GetComponentInChildren<Label>(Inactive::Include)->SetText(currentPage.ButtonDatas[i].Label);
            buttons[i]->onClick.Set(currentPage.ButtonDatas[i].BtnAction);
        }
        if (found == pages.end())
            textBoxes.front()->SetText("Couldn't find page: " + pageName);
        else
            label->SetText(pageName);
    }

    void FixedUpdate() override
    {
        if (updateFramesElapsed++ <= UPDATE_FRAME_RATE)
            return;
        updateFramesElapsed -= UPDATE_FRAME_RATE;
        try
        {
            currentPage.OnUpdate(textBoxes);
        }
        catch (const std::exception& error)
        {
            textBoxes.back()->SetText(std::string("Update Exception: ") + error.what());
        }
    }

    Handle<Label> label;
    std::vector<Handle<UIButton>> buttons;
    TextBoxes textBoxes;
    std::map<std::string, UIDebugTestGridPage> pages;
    UIDebugTestGridPage currentPage;
    int updateFramesElapsed = 0;
};

REGISTER_MENU(UIDebugTestGrid, MenuBase, "UI/CheatMenu/UIDebugTestGrid");

#if GLIMMETS_DEVELOPER
static void CheatWS_OpenTestGridMenu()
{
    CheatMenu::CloseIfOpen();
    MenuManager::Instance().PushIfNoneExist<UIDebugTestGrid>(nullptr, false);
}
CHEAT("TestGridMenu", CheatWS_OpenTestGridMenu);
#endif

} // namespace glimmets
