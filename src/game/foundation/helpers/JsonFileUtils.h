// Records in JSON files, with failures reported as text rather than thrown. Safe to call from any thread.
#pragma once

#include "engine/core/JsonText.h"
#include "engine/io/Files.h"
#include "game/Prelude.h"

namespace glimmets
{
namespace JsonFileUtils
{
template <class T>
std::string LoadError(std::string_view msg)
{
    return fmt::format("Failed to load {0} from json: {1}", ReadableName(typeid(T)), msg);
}

template <class T>
std::string SaveError(std::string_view msg)
{
    return fmt::format("Failed to save {0} to json: {1}", ReadableName(typeid(T)), msg);
}

/// The text may hold comments. `error` is left empty on success.
template <class T>
std::optional<T> LoadFromStream(std::string_view text, std::string& error)
{
    error.clear();
    try
    {
        return FromJson<std::optional<T>>(ParseJsonWithComments(text));
    }
    catch (const Error& failure)
    {
        error = LoadError<T>(fmt::format("Exception = {}", failure.what()));
        return std::nullopt;
    }
}

/// Throws only when the file is there but cannot be read.
template <class T>
std::optional<T> LoadFromFile(const std::filesystem::path& path, std::string& error)
{
    if (Files::Exists(path))
        return LoadFromStream<T>(Files::ReadText(path), error);
    error = LoadError<T>(fmt::format("File doesn't exist: \"{}\"", path.string()));
    return std::nullopt;
}

/// A write that fails leaves the previous file as it was.
template <class T>
bool SaveToFile(const T& data, const std::filesystem::path& path, std::string& error, bool overwrite)
{
    constexpr int indent = 4;
    error.clear();
    try
    {
        if (!overwrite && Files::Exists(path))
            error = SaveError<T>(fmt::format("File already exists: \"{}\"", path.string()));
        else
            Files::WriteText(path, ToJson(data).Dump(indent));
    }
    catch (const Error& failure)
    {
        error = SaveError<T>(fmt::format("Exception = {}", failure.what()));
    }
    return error.empty();
}
} // namespace JsonFileUtils

namespace JsonStringUtil
{
inline std::string ConvertDictionaryOfStringsToJsonString(
    const OrderedMap<std::string, std::string>& dictionaryOfStrings)
{
    return ToJson(dictionaryOfStrings).Dump();
}

inline std::string ConvertArrayOfStringsToJsonString(const std::vector<std::string>& listOfStrings)
{
    return ToJson(listOfStrings).Dump();
}
} // namespace JsonStringUtil
} // namespace glimmets
