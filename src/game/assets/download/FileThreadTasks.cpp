#include "game/assets/download/FileThreadTasks.h"

#include "engine/core/JsonText.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "game/assets/download/DownloadCacheDirectory.h"

namespace glimmets
{

void GetCRCThreadTask::Execute()
{
    try
    {
        result = GetCRC::FromFile(filePath);
    }
    catch (const IoError&)
    {
        result.reset();
    }
}

void InitCacheDirThreadTask::Execute()
{
    try
    {
        cacheDir->Initialize(log);
    }
    catch (const std::exception& exception)
    {
        error = exception.what();
    }
}

void LoadJsonFileThreadTaskBase::Execute()
{
    if (!Files::Exists(filePath))
        return SetError(fmt::format("File doesn't exist: \"{}\"", filePath.string()));
    try
    {
        const std::string text = Files::ReadText(filePath);
        hash = Digest::Md5(text);
        Take(ParseJsonWithComments(text, filePath.string()));
    }
    catch (const std::exception& exception)
    {
        SetError(std::string("Exception = ") + exception.what());
    }
}

void LoadJsonFileThreadTaskBase::SetError(const std::string& message)
{
    error = "Failed to load " + RecordName() + " from json. " + message;
}

} // namespace glimmets
