/*
 * Runs the file jobs and turns what they throw into fields that can be read afterwards: an empty
 * result or an error text.
 */
#include "game/assets/download/FileThreadTasks.h"

#include "engine/core/JsonText.h"
#include "engine/io/Files.h"
#include "game/assets/download/DownloadCacheDirectory.h"

#include <fstream>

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
        std::ifstream stream = GetCRC::OpenStream(filePath);
        // The hash is stored before parsing, so malformed JSON leaves both a hash and an error.
        // Hashing and parsing share one open stream, which is why it is cleared and rewound in
        // between.
        hash = GetCRC::FromStream(stream);
        stream.clear();
        stream.seekg(0);
        Take(ParseJsonWithComments(stream, filePath.string()));
    }
    catch (const std::exception& exception)
    {
        SetError(std::string("Exception = ") + exception.what());
    }
}

// RecordName comes from the derived class, so the message names the type that was being loaded.
void LoadJsonFileThreadTaskBase::SetError(const std::string& message)
{
    error = "Failed to load " + RecordName() + " from json. " + message;
}

} // namespace glimmets
