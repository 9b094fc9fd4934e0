// The HUD's "Round 2/5" or "Wave 1/3".
#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace glimmets
{

class ArenaData;

class UIArenaRoundCounter : public Component
{
public:
    enum class ERoundCounterMode
    {
        NONE,
        WAVES,
        ROUNDS
    };

    void AssignArenaData(std::shared_ptr<ArenaData> data) { arenaData = std::move(data); }
    void SetMode(ERoundCounterMode value);
    // Each acts only in its own mode. The wave never counts past the last stage.
    void SetRoundCount(int count);
    void SetWaveCount();
    void Show(bool show) { GetObject().SetActive(show); }

private:
    void ShowCount(std::string_view key, int count, int total);

    ERoundCounterMode mode = ERoundCounterMode::ROUNDS;
    std::shared_ptr<ArenaData> arenaData;
};

} // namespace glimmets
