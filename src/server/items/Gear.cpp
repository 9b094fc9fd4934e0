// Adding, wearing, upgrading and recycling gear. The gear ids are the "GEAR." entries of server/items/, and the amount
// of an item includes the units that heroes wear.
#include "server/accounts/Account.h"
#include "server/backend/ActionSet.h"
#include "server/core/Context.h"
#include "server/core/Refusal.h"
#include "server/core/Routes.h"
#include "server/pvp/Defenders.h"

#include <random>

namespace server
{

namespace
{
constexpr size_t SlotCount = 4;
constexpr const char* WornCountsKey = "UserGearProfileData.Instance";
constexpr double LuckyChance = 0.1;

class Gear
{
public:
    Gear(Context& context, std::string id) : context(&context), id(std::move(id)), definition(Find(context, this->id))
    {
        if (!definition)
            throw Refusal("NoSuchGear", "There is no such gear");
    }

    static const Json* Find(Context& context, const std::string& id)
    {
        return id.starts_with(prefix) ? context.content.Merged("items").Find(id) : nullptr;
    }

    const std::string& Id() const { return id; }
    size_t SlotIndex() const { return size_t(definition->At("slot").AsInt() - 1); }
    const ActionSet& Set(const char* operation) const { return ActionSet::Get(*context, SetName(operation)); }

    std::optional<Gear> Successor() const
    {
        const Json* next = definition->Find("successor");
        return next ? std::optional(Gear(*context, next->AsString())) : std::nullopt;
    }

    Json MetaData(bool isLucky = false) const
    {
        return Json::Object{{"virtualItemName", id},
                            {"level", definition->At("level")},
                            {"slot", definition->At("slot")},
                            {"starValue", definition->At("starValue")},
                            {"isLucky", isLucky},
                            {"addActionsetName", SetName("Add")},
                            {"sellActionsetName", SetName("Sell")},
                            {"upgradeActionsetName", SetName("Upgrade")}};
    }

private:
    static constexpr std::string_view prefix = "GEAR.";

    std::string SetName(const char* operation) const
    {
        return fmt::format("{}{}.{}", prefix, operation, id.substr(prefix.size()));
    }

    Context* context;
    std::string id;
    const Json* definition;
};

Gear Requested(Call& call, const char* member = "virtualItemName")
{
    return {call.context, call.Body().At(member).AsString()};
}

Json WornCounts(const Account& account)
{
    return account.RecordJson(WornCountsKey).ValueOr("equippedGearCount", Json::Object{});
}

int WornCount(const Account& account, const Gear& gear)
{
    return WornCounts(account).ValueOr(gear.Id(), 0).AsInt();
}

void RequireFreeUnit(const Account& account, const Gear& gear)
{
    if (account.Amount(gear.Id()) <= WornCount(account, gear))
        throw Refusal("NoFreeGear", "You have none of this gear to spare");
}

/// The slots of the hero that a request names.
class Wearer
{
public:
    explicit Wearer(Call& call) : account(call.account), tag(call.Body().At("heroID").AsString())
    {
        if (account.Amount("HERO." + tag) == 0)
            throw Refusal("HeroNotOwned", "You do not have this hero");
        slots = account.RecordJson(Key()).ValueOr("equippedGear", Json::Array{}).AsArray();
        slots.resize(SlotCount);
    }

    void PutOn(const Gear& gear)
    {
        RequireFreeUnit(account, gear);
        if (slots.at(gear.SlotIndex()).IsString())
            throw Refusal("SlotTaken", "This hero wears something there already");
        Change(gear, +1);
    }

    void TakeOff(const Gear& gear)
    {
        if (slots.at(gear.SlotIndex()) != Json(gear.Id()))
            throw Refusal("NotWorn", "This hero does not wear that gear");
        Change(gear, -1);
    }

private:
    std::string Key() const { return "GlimmetGearProfileData." + tag; }

    void Change(const Gear& gear, int step)
    {
        slots[gear.SlotIndex()] = step > 0 ? Json(gear.Id()) : Json();
        account.SetRecordJson(Key(), Json::Object{{"equippedGear", slots}});
        RefreshDefender(account, tag);
        Json counts = WornCounts(account);
        if (const int count = WornCount(account, gear) + step; count > 0)
            counts[gear.Id()] = count;
        else
            counts.Remove(gear.Id());
        account.SetRecordJson(WornCountsKey, Json::Object{{"equippedGearCount", counts}});
    }

    Account& account;
    std::string tag;
    Json::Array slots;
};

Json AsTransferObject(const ActionSet& set)
{
    const Json info = Json::Object{{"name", set.name}, {"actions", set.Document().At("actionList")}};
    return Json::Object{{"AmbervaultActionSetInfo", info}};
}

Json NewGearReply(const Account& account, const Gear& gear, bool isLucky)
{
    Json reply = account.Changes();
    reply["ResultGearItem"] = gear.MetaData(isLucky);
    reply["UpgradeActionSetDTO"] = AsTransferObject(gear.Set("Upgrade"));
    reply["SellActionSetDTO"] = AsTransferObject(gear.Set("Sell"));
    return reply;
}

Json AddGear(Call& call)
{
    const Gear gear = Requested(call);
    gear.Set("Add").Apply(call.account);
    return NewGearReply(call.account, gear, false);
}

/// A lucky upgrade gains two levels for the price of one.
Json Upgrade(Call& call, std::optional<Wearer> wearer)
{
    const Gear gear = Requested(call);
    const std::optional<Gear> next = gear.Successor();
    if (!next)
        throw Refusal("AtMaximum", "This gear is fully upgraded");
    if (wearer)
        wearer->TakeOff(gear);
    RequireFreeUnit(call.account, gear);
    gear.Set("Upgrade").Apply(call.account);
    const bool isLucky = next->Successor() && std::bernoulli_distribution(LuckyChance)(call.context.dice);
    const Gear result = isLucky ? *next->Successor() : *next;
    result.Set("Add").Apply(call.account);
    if (wearer)
        wearer->PutOn(result);
    return NewGearReply(call.account, result, isLucky);
}

Json Recycle(Call& call, const char* operation)
{
    const Gear gear = Requested(call);
    RequireFreeUnit(call.account, gear);
    gear.Set(operation).Apply(call.account);
    return call.account.Changes();
}

/// Putting gear on changes no amount: the reply carries the changed records alone.
Json Equip(Call& call)
{
    Wearer(call).PutOn(Requested(call));
    return Json::Object{{"modifiedGameData", call.account.ModifiedGameData()}};
}

Json Unequip(Call& call)
{
    Wearer(call).TakeOff(Requested(call));
    return call.account.Changes();
}

Json Replace(Call& call, bool destroys)
{
    const Gear worn = Requested(call, "virtualItemNameToReplace");
    Wearer(call).TakeOff(worn);
    if (destroys)
        call.account.Spend(worn.Id(), 1);
    Wearer(call).PutOn(Requested(call));
    return call.account.Changes();
}

/// How long a list of gear ids may be. The game asks only for the gear that its player holds and whose metadata it
/// lacks, which is never more than all the gear of content; a longer list could only name ids again, or ids that no
/// game holds, and would cost a look for each while every other player waits.
struct GearLists
{
    explicit GearLists(Context& context)
    {
        size_t longest = 0;
        for (const auto& [id, item] : context.content.Merged("items").AsObject())
            if (id.starts_with("GEAR."))
            {
                ++most;
                longest = std::max(longest, id.size());
            }
        // Room for every id written out in escapes, each with its quotes, comma and a space, and for the envelope.
        mostBytes = 256 + most * (6 * longest + 4);
    }

    size_t most = 0;
    size_t mostBytes = 0;
};

/// An id that has been withdrawn is answered by its name alone. Each id is answered once, however often the list
/// names it, so that a list of repeats cannot make a reply many times its size while everyone else waits. A list
/// longer than the gear of content is refused before any of it is looked at, and a body larger than such a list could
/// be, before it is parsed.
Json RetrieveMetaData(Call& call)
{
    const GearLists& bounds = call.context.State<GearLists>();
    if (call.request.body.size() > bounds.mostBytes)
        throw Refusal("TooManyGear", "There is less gear than that");
    const Json request = call.Body();
    if (request.At("virtualItemNameList").Size() > bounds.most)
        throw Refusal("TooManyGear", "There is less gear than that");
    Json list = Json::Array();
    std::set<std::string> answered;
    for (const Json& id : request.At("virtualItemNameList").AsArray())
        if (answered.insert(id.AsString()).second)
            list.Append(Gear::Find(call.context, id.AsString()) ? Gear(call.context, id.AsString()).MetaData()
                                                                : Json::Object{{"virtualItemName", id}});
    return Json::Object{{"gearMetaDataList", std::move(list)}};
}

const Endpoint addGear{"gear/addgeartoken", AddGear};
const Endpoint upgradeWorn{"gear/upgradeGearTokenEquipped", [](Call& call) { return Upgrade(call, Wearer(call)); }};
const Endpoint upgradeSpare{"gear/upgradeGearTokenNotEquipped", [](Call& call) { return Upgrade(call, {}); }};
const Endpoint dismantle{"gear/dismantlegeartoken", [](Call& call) { return Recycle(call, "Dismantle"); }};
const Endpoint sell{"gear/sellgeartoken", [](Call& call) { return Recycle(call, "Sell"); }};
const Endpoint equip{"gear/equipGearToken", Equip};
const Endpoint equipAndDestroy{"gear/equipGearTokenAndDestroy", [](Call& call) { return Replace(call, true); }};
const Endpoint equipAndUnequip{"gear/equipGearTokenAndUnequip", [](Call& call) { return Replace(call, false); }};
const Endpoint unequip{"gear/unequipGearToken", Unequip};
const Endpoint retrieveMetaData{"gear/retrieveGearMetaData", RetrieveMetaData};
// A list longer than the gear of content is answered "TooManyGear" without being parsed; past this, not even read.
const BodyLimit gearLists{"/java06/v1/gear/retrieveGearMetaData", [](Context& context) {
                              return std::max<size_t>(128 << 10, context.State<GearLists>().mostBytes);
                          }};
} // namespace

} // namespace server
