/*
 * Opens the android store page that the backend's "AppStoreURLS" config lists, and does nothing
 * without a data server or that config.
 */
#include "game/net/version/UIAppUpgradeBtn.h"

#include "game/net/NetworkManager.h"
#include "game/publisher/AmbServer.h"
#include "game/ui/UIUtils.h"

namespace glimmets
{

REGISTER_TYPE(UIAppUpgradeBtn, Component);

void UIAppUpgradeBtn::OnClick()
{
    const Handle<AmbServer> dataServer = NetworkManager::DataServer();
    const XmlNode stores = dataServer ? dataServer->Configs().GetXMLConfigData("AppStoreURLS") : XmlNode();
    if (!stores)
        return;
    for (const XmlNode& device : stores.SelectNodes(".//Device"))
    {
        // The id is tested first, so entries for other devices need no url.
        if (device.Attribute("id") == "android")
            UIUtils::OpenPage(device.RequireAttribute("url"));
    }
}

} // namespace glimmets
