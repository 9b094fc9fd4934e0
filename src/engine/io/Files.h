// Whole-file reads and writes. Every failure is an IoError that names the file and the cause, and a write that fails
// leaves the previous file as it was. Safe to call from any thread.
#pragma once

#include "engine/core/Errors.h"
#include "engine/io/Bytes.h"

#include <filesystem>

namespace engine
{
// A write that found no room left on the disk, or none left to this user.
DECLARE_ERROR(StorageFullError, IoError);
} // namespace engine

namespace engine::Files
{

using Path = std::filesystem::path;

std::string ReadText(const Path& file);
Bytes ReadBytes(const Path& file);

// Writes beside the target, syncs, then renames over it. Missing folders are made.
void WriteText(const Path& file, std::string_view text);
void WriteBytes(const Path& file, ByteView bytes);

// Adds to the end of a file, making it if need be. For logs and partial downloads, which may lose their tail.
void Append(const Path& file, std::string_view data);
// Writes over the bytes of an existing file from an offset on, in place: for small fixed-size fields of an index.
void Overwrite(const Path& file, std::int64_t offset, std::string_view data);

bool Exists(const Path& path);
std::int64_t Size(const Path& file);
void CreateFolder(const Path& folder);
// Replaces whatever is at the destination.
void Move(const Path& from, const Path& to);
// Removes a file, or a folder with its contents. A path that is not there is no failure.
void Delete(const Path& path);
// The files directly in a folder, sorted by name; none when the folder is missing.
std::vector<Path> List(const Path& folder);

// Joins a name from outside to a root, and refuses one that is absolute or climbs out of the root.
Path Confine(const Path& root, std::string_view relative);

// For tests: from now on every write, append and new folder under `folder` fails with `cause`, as on a full disk
// (std::errc::no_space_on_device) or in a read-only folder (std::errc::read_only_file_system); reads go on. An empty
// cause ends it.
void FailWritesUnder(const Path& folder, std::error_code cause);
// What `FailWritesUnder` has writes to `path` fail with, or no error. For stores that write by other means.
std::error_code InjectedWriteFailure(const Path& path);

} // namespace engine::Files
