// The world, map and tile definitions that the game downloads, from server/battle/<world>/: world.json,
// maps/<id>.json and tiles/<id>.json.

#include "engine/io/Digest.h"
#include "server/core/Routes.h"

namespace server
{
namespace
{

constexpr std::array WorldNames{"Campaign", "Guilds", "Towers"};

/// Changes whenever any definition does, which makes the game download them again.
struct DataVersion
{
    explicit DataVersion(Context& context)
    {
        constexpr size_t DigitsOfAPositiveInt = 7;
        std::string everything;
        for (const std::string& path : context.content.List("battle"))
            everything += path + context.content.Text(path);
        number = 1 + std::stoi(engine::Digest::Sha256(everything).substr(0, DigitsOfAPositiveInt), nullptr, 16);
    }

    int number = 0;
};

/// `file` is relative to the world's folder; "{}" in it stands for the id asked for.
Endpoint::Handler Download(std::string file)
{
    return [file](Call& call) {
        const Json body = call.Body();
        const int world = body.At("worldType").AsInt();
        const std::string id = body.At("id").AsString();
        if (world < 0 || world >= std::ssize(WorldNames))
            throw Refusal("BadRequest", "No such world type");

        const Content& content = call.context.content;
        const std::string path = fmt::format("battle/{}/{}", WorldNames[world], fmt::format(fmt::runtime(file), id));
        const bool exists = content.Exists(path);
        return Json::Object{{"isSuccess", exists},
                            {"worldType", world},
                            {"id", id},
                            {"result", exists ? Json(content.Text(path)) : Json()}};
    };
}

const Endpoint getVersion{"battle/getVersion",
                          [](Call& call) { return Json(call.context.State<DataVersion>().number); }};
const Endpoint getWorld{"battle/getWorld", Download("world.json")};
const Endpoint getMap{"battle/getMap", Download("maps/{}.json")};
const Endpoint getTile{"battle/getTile", Download("tiles/{}.json")};

} // namespace
} // namespace server
