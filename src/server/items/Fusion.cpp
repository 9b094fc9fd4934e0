// Fusing evolution materials of one grade into one of the next, at the price that the game shows.
#include "server/accounts/Account.h"
#include "server/backend/ActionSet.h"
#include "server/core/Context.h"
#include "server/core/Refusal.h"
#include "server/core/Routes.h"

namespace server
{

namespace
{
Json Fuse(Call& call)
{
    const std::string source = "EVOMATERIALS." + call.Body().At("evoMaterialID").AsString();
    const Json* material = call.context.content.Merged("items").Find(source);
    if (!material || !material->Find("successor"))
        throw Refusal("NoFusion", "This material cannot be fused");
    for (const Json& cost : call.context.content.Table("config/EvoFusions.json").At("EvoFusions").AsArray())
    {
        // Grades count from 1 here and from 0 there, where they are those of the result.
        if (cost.At("FromGrade").AsInt() != material->At("grade").AsInt())
            continue;
        call.account.Spend(source, cost.At("Materials").AsInt());
        call.account.Spend("INVENTORY.CURRENCY", cost.At("Currencies").AsInt());
        call.account.Add(material->At("successor").AsString(), 1);
        return Json::Object{{"Items", call.account.ModifiedItems()}};
    }
    throw Refusal("NoFusion", "This fusion has no price");
}

const Endpoint fuse{"evomaterial/evoMaterialFusion", Fuse};
} // namespace

} // namespace server
