/*
 * Reads and writes files through POSIX descriptors and turns failures into IoError by way of Fail.
 * OpenFile owns one descriptor for the length of a read or write, while folder work goes through
 * std::filesystem with error codes that Check examines. WriteText, Append and Overwrite first ask
 * CheckWritable whether a test wants them to fail. That injected failure, guarded by its own
 * mutex, and the serial number of temporary files are the only state shared between calls.
 */
#include "engine/io/Files.h"

#include "engine/core/Errors.h"

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace engine::Files
{
namespace
{

namespace fs = std::filesystem;

// StorageFullError derives from IoError, so a handler for IoError gets both; Preferences::Save
// tells them apart to announce a full disk. EDQUOT is the user's quota running out.
[[noreturn]] void Fail(std::string_view action, const Path& path, std::error_code cause)
{
    std::string message = fmt::format("Cannot {} '{}': {}", action, path.string(), cause.message());
    if (cause == std::errc::no_space_on_device || cause.value() == EDQUOT)
        throw StorageFullError(std::move(message));
    throw IoError(std::move(message));
}

// The mutex guards both other members. An empty `cause` means that no failure is injected;
// `folder` is kept absolute, normalized and without a trailing slash, as InjectedWriteFailure
// needs for its comparison.
struct InjectedFailure
{
    std::mutex mutex;
    Path folder;
    std::error_code cause;
};

InjectedFailure& Injected()
{
    static InjectedFailure failure;
    return failure;
}

// Throws what a test has asked writes under a folder to fail with.
void CheckWritable(std::string_view action, const Path& path)
{
    if (const std::error_code cause = InjectedWriteFailure(path))
        Fail(action, path, cause);
}

void Check(std::string_view action, const Path& path, std::error_code cause)
{
    if (cause)
        Fail(action, path, cause);
}

// An open file. Its errors name `subject`, which for a temporary file is the file it is to become.
class OpenFile
{
public:
    // The members are initialized in the order they are declared, so `action` and `subject` are
    // ready when a failed open reports them. A constructor that throws runs no destructor, so a
    // descriptor of -1 is never closed. O_CLOEXEC keeps the file from leaking into programs that
    // the process starts.
    OpenFile(const Path& path, int flags, std::string_view action, Path subject)
        : action(action), subject(std::move(subject)), descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0666))
    {
        if (descriptor < 0)
            FailWithErrno();
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor); }

    // Reads to the end rather than relying on a size asked beforehand, so a file that grows or
    // shrinks meanwhile does no harm. A file of 150000 bytes takes at least three filled chunks,
    // the last of 18928.
    template <class Buffer>
    Buffer ReadAll()
    {
        Buffer contents;
        std::array<typename Buffer::value_type, 65536> chunk;
        // Zero is the end of the file and stops the loop. A negative count enters it, where an
        // interrupted call is tried again and any other error thrown.
        while (const ssize_t count = ::read(descriptor, chunk.data(), chunk.size()))
        {
            if (count > 0)
                contents.insert(contents.end(), chunk.begin(), chunk.begin() + count);
            else if (errno != EINTR)
                FailWithErrno();
        }
        return contents;
    }

    void WriteAll(std::string_view data)
    {
        while (!data.empty())
        {
            const ssize_t count = ::write(descriptor, data.data(), data.size());
            // A write may take only part of the data: if 6 of 10 bytes go out, the next round
            // offers the other 4.
            if (count >= 0)
                data.remove_prefix(count);
            else if (errno != EINTR)
                FailWithErrno();
        }
    }

    void Seek(std::int64_t offset)
    {
        if (::lseek(descriptor, offset, SEEK_SET) < 0)
            FailWithErrno();
    }

    void Sync()
    {
        if (::fsync(descriptor) != 0)
            FailWithErrno();
    }

private:
    // To be called straight after the failed call, before another one can change errno.
    [[noreturn]] void FailWithErrno() const { Fail(action, subject, {errno, std::generic_category()}); }

    // Only a view, so the text must outlive the object; the callers here pass literals.
    std::string_view action;
    Path subject;
    int descriptor;
};

void CreateParent(const Path& file)
{
    // A bare name such as "a.txt" has no parent, and there is no folder to make.
    if (file.has_parent_path())
        CreateFolder(file.parent_path());
}

Path TemporaryBeside(const Path& file)
{
    // The process id and the serial keep writers in other processes and threads apart, as in
    // "a.json.412-0.tmp". Staying in the target's folder keeps the rename within one file system,
    // outside which it would fail.
    static std::atomic<unsigned> serial;
    return fmt::format("{}.{}-{}.tmp", file.string(), ::getpid(), serial++);
}

} // namespace

std::string ReadText(const Path& file)
{
    return OpenFile(file, O_RDONLY, "read", file).ReadAll<std::string>();
}

Bytes ReadBytes(const Path& file)
{
    return OpenFile(file, O_RDONLY, "read", file).ReadAll<Bytes>();
}

void WriteText(const Path& file, std::string_view text)
{
    CreateParent(file);
    CheckWritable("write", file);
    const Path temporary = TemporaryBeside(file);
    // Up to the rename only the temporary file is touched. When any step fails, it is removed and
    // the same error goes on to the caller.
    try
    {
        OpenFile output(temporary, O_WRONLY | O_CREAT | O_TRUNC, "write", file);
        output.WriteAll(text);
        // Must come before the rename: otherwise a crash could leave the new name on contents that
        // never reached the disk.
        output.Sync();
        std::error_code error;
        fs::rename(temporary, file, error);
        Check("write", file, error);
    }
    catch (const IoError&)
    {
        ::unlink(temporary.c_str());
        throw;
    }
}

void WriteBytes(const Path& file, ByteView bytes)
{
    WriteText(file, AsText(bytes));
}

void Append(const Path& file, std::string_view data)
{
    CreateParent(file);
    CheckWritable("append to", file);
    OpenFile(file, O_WRONLY | O_CREAT | O_APPEND, "append to", file).WriteAll(data);
}

void Overwrite(const Path& file, std::int64_t offset, std::string_view data)
{
    CheckWritable("write", file);
    // Without O_CREAT a missing file is an error, and without O_TRUNC the bytes around the written
    // range stay.
    OpenFile output(file, O_WRONLY, "write", file);
    output.Seek(offset);
    output.WriteAll(data);
}

bool Exists(const Path& path)
{
    std::error_code ignored;
    // A path that cannot be examined counts as absent.
    return fs::exists(path, ignored);
}

std::int64_t Size(const Path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    Check("measure", file, error);
    return static_cast<std::int64_t>(size);
}

void CreateFolder(const Path& folder)
{
    // An existing folder passes even under an injected failure, so that the write that follows
    // reports the failure under its own action.
    if (!Exists(folder))
        CheckWritable("create the folder", folder);
    std::error_code error;
    fs::create_directories(folder, error);
    Check("create the folder", folder, error);
}

void Move(const Path& from, const Path& to)
{
    CreateParent(to);
    std::error_code error;
    fs::rename(from, to, error);
    Check("move", from, error);
}

void Delete(const Path& path)
{
    std::error_code error;
    fs::remove_all(path, error);
    Check("delete", path, error);
}

std::vector<Path> List(const Path& folder)
{
    std::vector<Path> files;
    if (!Exists(folder))
        return files;

    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    {
        // A file deleted while the folder is being listed is merely skipped; only errors of the
        // iteration itself reach Check.
        std::error_code vanished;
        if (entry->is_regular_file(vanished))
            files.push_back(entry->path());
    }
    Check("list", folder, error);
    std::ranges::sort(files);
    return files;
}

// Judges the normalized text without touching the disk, so the path need not exist. "a/../b"
// becomes "b" and is accepted; "a/../../b" becomes "../b" and is refused. An absolute path must be
// refused because joining it would replace the root, and a NUL because system calls would end the
// path there.
Path Confine(const Path& root, std::string_view relative)
{
    const Path normal = Path(relative).lexically_normal();
    const bool escapes = normal.has_root_path() || (!normal.empty() && *normal.begin() == "..");
    if (escapes || relative.find('\0') != std::string_view::npos)
        throw IoError(fmt::format("The path '{}' leaves the folder '{}'", relative, root.string()));
    return root / normal;
}

std::error_code InjectedWriteFailure(const Path& path)
{
    InjectedFailure& failure = Injected();
    const std::lock_guard lock(failure.mutex);
    if (!failure.cause)
        return {};
    const Path normal = fs::absolute(path).lexically_normal();
    // Compares whole path components: "/data/save" covers itself and "/data/save/a.txt", but not
    // "/data/saves".
    const auto [end, _] = std::ranges::mismatch(failure.folder, normal);
    return end == failure.folder.end() ? failure.cause : std::error_code();
}

void FailWritesUnder(const Path& folder, std::error_code cause)
{
    InjectedFailure& failure = Injected();
    const std::lock_guard lock(failure.mutex);
    failure.folder = folder.empty() ? Path() : fs::absolute(folder).lexically_normal();
    // A trailing slash leaves an empty last component that would match no file below the folder,
    // so "/tmp/x/" is cut to "/tmp/x".
    if (!failure.folder.has_filename())
        failure.folder = failure.folder.parent_path();
    failure.cause = cause;
}

} // namespace engine::Files
