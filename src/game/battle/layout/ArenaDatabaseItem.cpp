/*
 * Turns each arena's XML text into a stage layout, once at most. InitializeDerived queues a
 * low-priority task for every arena, and GetStageLayout does whatever work is left when a layout
 * is needed sooner. Both paths share the same ArenaData, whose settled state, built or malformed,
 * tells them that nothing remains to be done.
 */
#include "game/battle/layout/ArenaDatabaseItem.h"

#include "game/assets/VAMUtil.h"
#include "game/foundation/BackgroundTaskManager.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(ArenaDatabaseItem);

// Parses its file in one step and builds the layout in the next.
class ArenaDatabaseItem::ArenaLoadTask : public BackgroundTaskManager::Task
{
public:
    explicit ArenaLoadTask(std::shared_ptr<ArenaData> arena) : Task(EPriority::Low), arena(std::move(arena)) {}

    bool Update() override
    {
        // The first update parses and the second builds. If GetStageLayout has settled the arena
        // in between, neither branch runs and the task is done.
        if (arena->HasLoadedArenaXML())
            arena->StageData();
        else if (!arena->IsSettled())
            arena->TryGetArenaXml();
        return arena->IsSettled();
    }

private:
    std::shared_ptr<ArenaData> arena;
};

const XmlNode& ArenaDatabaseItem::ArenaData::TryGetArenaXml()
{
    // Callers check IsSettled first: once the layout is built the node is empty again, and a call
    // would parse the text anew.
    if (!arenaNode && !isMalformed)
        isMalformed = !Guarded([this] { arenaNode = XmlDocument::Parse(textAsset->Text(), name).Root(); });
    return arenaNode;
}

const std::shared_ptr<const StageLayoutData>& ArenaDatabaseItem::ArenaData::StageData()
{
    if (!IsSettled() && TryGetArenaXml())
    {
        // Moves the node out, so the parsed XML is not kept beside the finished layout. If
        // building fails, isMalformed prevents another attempt.
        const XmlNode root = std::exchange(arenaNode, {});
        isMalformed = !Guarded([&] { stageData = std::make_shared<StageLayoutData>(root, name); });
    }
    return stageData;
}

std::shared_ptr<const StageLayoutData> ArenaDatabaseItem::GetStageLayout(const std::string& arenaName)
{
    const auto* arena = arenas.Find(arenaName);
    return arena ? (*arena)->StageData() : nullptr;
}

Routine ArenaDatabaseItem::InitializeDerived()
{
    arenas.clear();
    for (const Handle<Object>& asset : VAMUtil::GetAllAssets(ArenaPath))
        arenas.Add(asset->Name(), std::make_shared<ArenaData>(asset->Name(), asset.As<TextAsset>()));

    const auto records = arenas.Values();
    // Queued from last to first: arenas A, B and C are enqueued as C, B, A.
    for (auto arena = records.rbegin(); arena != records.rend(); ++arena)
        BackgroundTaskManager::Instance().EnqueueTask(std::make_shared<ArenaLoadTask>(*arena));
    return {};
}

} // namespace glimmets
