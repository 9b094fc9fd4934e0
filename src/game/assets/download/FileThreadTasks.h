// The asset library's file work, done on pool threads. Each task ends done whatever happens; read its results in
// OnDone.
#pragma once

#include "game/assets/download/FileComparer.h"
#include "game/foundation/ThreadedTask.h"

namespace glimmets
{

class DownloadCacheDirectory;

class GetCRCThreadTask : public ThreadedTask
{
public:
    explicit GetCRCThreadTask(std::filesystem::path filePath) : filePath(std::move(filePath)) {}

    // Absent when the file cannot be read.
    std::optional<std::string> result;

private:
    void Execute() override;

    std::filesystem::path filePath;
};

// Shares ownership of the directory, which therefore stays alive until the task is gone, even if
// its other owners drop it.
class InitCacheDirThreadTask : public ThreadedTask
{
public:
    explicit InitCacheDirThreadTask(std::shared_ptr<DownloadCacheDirectory> cacheDir) : cacheDir(std::move(cacheDir)) {}

    std::string log;
    // Stays empty when Initialize returns without throwing.
    std::string error;

private:
    void Execute() override;

    std::shared_ptr<DownloadCacheDirectory> cacheDir;
};

// Does the opening, hashing and parsing once for all record types; a derived class supplies just
// the conversion and the name used in messages.
class LoadJsonFileThreadTaskBase : public ThreadedTask
{
public:
    explicit LoadJsonFileThreadTaskBase(std::filesystem::path filePath) : filePath(std::move(filePath)) {}

    std::optional<std::string> hash;
    std::string error;

private:
    void Execute() override;
    void SetError(const std::string& message);
    // Called inside Execute's try block, so a standard exception thrown by the conversion ends up
    // in `error`.
    virtual void Take(const Json& json) = 0;
    virtual std::string RecordName() const = 0;

    std::filesystem::path filePath;
};

template <class Record>
class LoadJsonFileThreadTask : public LoadJsonFileThreadTaskBase
{
public:
    using LoadJsonFileThreadTaskBase::LoadJsonFileThreadTaskBase;

    // Filled by Take, which a missing, unreadable or malformed file does not reach.
    std::optional<Record> result;

private:
    void Take(const Json& json) override { result = FromJson<std::optional<Record>>(json); }
    std::string RecordName() const override { return TypeOf<Record>().Name(); }
};

class CompareFilesThreadTask : public ThreadedTask
{
public:
    CompareFilesThreadTask(std::string id, FileComparer::File first, FileComparer::File second)
        : id(std::move(id)), first(std::move(first)), second(std::move(second))
    {
    }

    // Plays no part in the comparison; it is carried along for whoever reads the result.
    std::string id;
    // False also covers files that could not be compared; `error` holds the reason and is empty
    // when this is true.
    bool result = false;
    std::string error;

private:
    void Execute() override { result = FileComparer::AreFilesIdentical(first, second, error); }

    FileComparer::File first;
    FileComparer::File second;
};

} // namespace glimmets
