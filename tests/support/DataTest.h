// An EngineTest in which static data can be asked for without the asset library or a login. A text comes from
// `assets` or `configurations` when the test has put it there, and otherwise from the files under content/.
#pragma once

#include "engine/io/Files.h"
#include "game/data/Database.h"
#include "game/foundation/TextSource.h"
#include "support/EngineTest.h"

namespace glimmets
{
class DataTest : public EngineTest
{
protected:
    using Texts = std::map<std::string, std::string>;

    ~DataTest() override
    {
        TextSource::Assets().SetReader(realAssets);
        TextSource::Configurations().SetReader(realConfigurations);
    }

    template <class T>
    static T& Item()
    {
        return Database::Instance().GetItem<T>();
    }

    Texts assets;
    Texts configurations;

private:
    static TextSource::Reader ReaderOf(const Texts& texts, const std::string& folder)
    {
        return [&texts, folder](const std::string& name) -> std::optional<std::string> {
            if (texts.contains(name))
                return texts.at(name);
            for (const char* extension : {"", ".xml", ".json"})
            {
                const std::string file = GLIMMETS_SOURCE_DIR "/" + folder + name + extension;
                if (std::filesystem::is_regular_file(file))
                    return Files::ReadText(file);
            }
            return std::nullopt;
        };
    }

    TextSource::Reader realAssets = TextSource::Assets().SetReader(ReaderOf(assets, "content/"));
    TextSource::Reader realConfigurations =
        TextSource::Configurations().SetReader(ReaderOf(configurations, "content/server/config/"));
};
} // namespace glimmets
