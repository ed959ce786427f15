/*
 * Turns object graphs into bytes and back through one shared serializer, and moves those bytes to
 * and from disk so that a failed write leaves the previous save in place. The serializer is built
 * on first use and shares its binder object with SetSerializationBinder, so the asset can be
 * swapped at any moment. Reading reports a missing, an unreadable and an oversized file with
 * different exception types, which lets a caller treat each case differently. A file that could
 * not be used is renamed or copied under a free name beside the original, never deleted here.
 */
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystemCore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Core/Exceptions.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/AdaptableClass.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/SaveID.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Serialization/SavedTypeNames.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Serialization/SerializationBinderObject.h"

namespace Tavrin::Saving::Runtime {

namespace fs = std::filesystem;

namespace {
// Forwards to the binder asset while it lives, so the shared serializer never holds a freed binder.
class AssetBinder : public Engine::Nrbf::TypeBinder {
public:
    Engine::Nrbf::StreamName BindToName(std::string_view library, std::string_view typeName) const override {
        if (SerializationBinderObject* asset = this->asset.Get()) {
            return asset->Binder().BindToName(library, typeName);
        }
        // With no asset the names pass through unchanged; the result takes the type name first,
        // the reverse of the parameter order.
        return {std::string(typeName), std::string(library)};
    }
    Engine::Ref<SerializationBinderObject> asset;
};

// The formatter holds this same object, so changing its asset takes effect without rebuilding the
// formatter.
std::shared_ptr<AssetBinder>& Binder() {
    static auto binder = std::make_shared<AssetBinder>();
    return binder;
}

// The error code is a parameter because cleanup before the call, such as closing or removing the
// temporary file, may overwrite errno.
[[noreturn]] void IoFailure(const char* what, const std::string& path, int error) {
    throw Engine::Error(fmt::format("Cannot {0} {1}: {2}", what, path, std::strerror(error)));
}

// The file is there but unreadable: not damage, so the caller leaves it alone.
[[noreturn]] void ReadFailure(const std::string& path, const std::string& reason) {
    throw SaveReadError(fmt::format("Cannot read {0}: {1}", path, reason));
}

// Makes a rename or a new file in the folder durable.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // A folder that cannot be opened is skipped without an error: by then the rename has already
    // taken effect.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

void SaveSystem::Core::CheckSerializationType(SerializationType type) {
    if (type != SerializationType::Binary) {
        throw Engine::Error("Invalid serialization type");
    }
}

Engine::Nrbf::Formatter& SaveSystem::Core::Formatter() {
    // Built once, by the first caller. The before-fill hook comes back to Formatter() through
    // AdaptedValues::Apply, so it must not run until this initializer has returned.
    static Engine::Nrbf::Formatter formatter = [] {
        Engine::Nrbf::SurrogateSelector surrogates;
        AddSurrogate(surrogates, std::make_shared<Engine::Nrbf::Vector3Surrogate>());
        AddSurrogate(surrogates, std::make_shared<Engine::Nrbf::Vector3IntSurrogate>());
        AddSurrogate(surrogates, std::make_shared<Engine::Nrbf::QuaternionSurrogate>());
        Engine::Nrbf::Formatter f(SavedTypeNames::Table(), std::move(surrogates));
        f.SetBinder(Binder());
        // Runs before a record's members are read, so values present in the file overwrite the
        // adapted ones and only absent members keep them.
        f.SetBeforeFill(
            [](const Engine::TypeInfo& type, void* record) { AdaptedValues::Apply(type.CppType(), record); });
        return f;
    }();
    return formatter;
}

void SaveSystem::Core::Serialize(SerializationType type, std::vector<std::uint8_t>& stream,
                                 const std::any& obj) {
    // Checked before the formatter is touched, so a wrong type leaves the output buffer as it was.
    CheckSerializationType(type);
    Formatter().Serialize(obj, stream);
}

std::any SaveSystem::Core::Deserialize(SerializationType type, std::span<const std::uint8_t> stream) {
    CheckSerializationType(type);
    return Formatter().Deserialize(stream);
}

std::any SaveSystem::Core::Deserialize(SerializationType type, std::span<const std::uint8_t> stream,
                                       std::vector<std::string>& notes) {
    CheckSerializationType(type);
    return Formatter().Deserialize(stream, notes);
}

void SaveSystem::Core::SetSerializationBinder(SerializationBinderObject* binder) {
    Binder()->asset.Reset(binder);
}

void SaveSystem::Core::AddSurrogate(Engine::Nrbf::SurrogateSelector& selector,
                                    std::shared_ptr<const Engine::Nrbf::Surrogate> surrogate) {
    selector.Add(std::move(surrogate));
}

void SaveSystem::Core::Log(const std::string& message, Engine::LogType level) {
    Engine::Log::Write(level, fmt::format("{0}: {1}", "SaveSystem", message));
}

void SaveSystem::Core::WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::string temp = path + ".tmp";
    // No links followed and no blocking on a pipe; a leftover of another kind gets a fresh name.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat st {};
    // A link or folder at this path makes open fail, while a pipe that has a reader opens and is
    // caught by the file type check. Either way mkstemp then creates a new file under a name
    // nobody else holds.
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) {
            ::close(fd);
        }
        std::string pattern = path + ".tmp.XXXXXX";
        fd = ::mkstemp(pattern.data());
        temp = pattern;
    }
    if (fd < 0) {
        IoFailure("write", temp, errno);
    }
    bool ok = true;
    // write may take fewer bytes than asked: with 10 bytes, a first call that takes 4 moves done
    // to 4 and the next call offers the remaining 6. An interrupted call is repeated from the same
    // offset, and a result of 0 counts as failure so the loop cannot spin. Empty input skips the
    // loop and produces an empty file.
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        ok = n > 0;
        done += ok ? static_cast<std::size_t>(n) : 0;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // pointing at incomplete contents.
    ok = ok && ::fsync(fd) == 0;
    const int error = ok ? 0 : errno;
    // The descriptor is closed even after a failed write. If only the close fails, error is still
    // 0 and EIO is reported instead.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        std::remove(temp.c_str());
        IoFailure("write", temp, error ? error : EIO);
    }
    std::error_code ec;
    // Both names are in the same folder, hence on one file system, where rename replaces the
    // target in a single step: a reader finds either the old file or the new one.
    fs::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        IoFailure("replace", path, ec.value());
    }
    SyncFolder(fs::path(path).parent_path());
}

std::vector<std::uint8_t> SaveSystem::Core::ReadFile(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec == std::errc::no_such_file_or_directory) {
        throw Engine::NotFoundError(fmt::format("Could not find file '{0}'", path));
    }
    if (ec) {
        ReadFailure(path, ec.message());
    }
    // Tested before the buffer is allocated, so a huge file cannot exhaust memory. The limit is
    // 256 << 20 = 268435456 bytes, and a file of exactly that size is still read.
    if (size > MaxFileBytes) {
        throw Engine::FormatError(
            fmt::format("{0} is {1} bytes long, more than a save file may be", path, size));
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        ReadFailure(path, std::strerror(errno));
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    const std::size_t read = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), file);
    // A failed read need not set errno; it still fails.
    const bool failed = std::ferror(file) != 0;
    const int error = errno != 0 ? errno : EIO;
    std::fclose(file);
    if (failed) {
        ReadFailure(path, std::strerror(error));
    }
    // The size was taken before the file was opened; if the file has shrunk since, the unused tail
    // of the buffer is cut off.
    bytes.resize(read);
    return bytes;
}

std::string SaveSystem::Core::SetAside(const std::string& path) {
    std::string target = path + ".corrupt";
    // Tries .corrupt, then .corrupt1, .corrupt2 and so on. The search for a free name matters
    // because rename would replace an earlier file kept there.
    for (int n = 1; fs::exists(target); ++n) {
        target = fmt::format("{0}.corrupt{1}", path, n);
    }
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        IoFailure("set aside", path, ec.value());
    }
    return target;
}

std::string SaveSystem::Core::KeepCopy(const std::string& path) {
    std::string target = path + ".unread";
    // Looks at the entry itself, not at what a link leads to, so even a link to nothing counts as
    // a taken name and the copy is not written through it.
    for (int n = 1; fs::exists(fs::symlink_status(target)); ++n) {
        target = fmt::format("{0}.unread{1}", path, n);
    }
    std::error_code ec;
    fs::copy_file(path, target, ec);
    if (ec) {
        IoFailure("keep a copy of", path, ec.value());
    }
    return target;
}

std::string SaveSystem::Core::OddPathKind(const std::string& path) {
    std::error_code ec;
    // The first query does not follow links and the second does. A dangling link therefore passes
    // the first test and shows up as not_found in the switch, which tells it apart from a path
    // where nothing stands.
    const fs::file_status link = fs::symlink_status(path, ec);
    if (link.type() == fs::file_type::not_found || link.type() == fs::file_type::none) {
        return {};
    }
    switch (fs::status(path, ec).type()) {
    case fs::file_type::regular:
        return {};
    case fs::file_type::directory:
        return "a folder";
    case fs::file_type::fifo:
        return "a pipe";
    case fs::file_type::socket:
        return "a socket";
    case fs::file_type::block:
    case fs::file_type::character:
        return "a device";
    case fs::file_type::not_found:
        return "a link to nothing";
    default:
        return "something other than a file";
    }
}

void SaveSystem::Core::CreateFolder(const std::string& path) {
    fs::create_directories(path);
}

bool SaveSystem::Core::FolderExists(const std::string& path) {
    // With the error code overload a failed query reads as false instead of throwing, unlike the
    // other folder routines here.
    std::error_code ec;
    return fs::is_directory(path, ec);
}

void SaveSystem::Core::CopyFolderWithFiles(const std::string& source, const std::string& target) {
    fs::create_directories(target);
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.is_regular_file()) {
            // Without skip_existing, copy_file would throw at the first name already present in
            // the target and leave the remaining files uncopied.
            fs::copy_file(entry.path(), fs::path(target) / entry.path().filename(),
                          fs::copy_options::skip_existing);
        }
    }
}

void SaveSystem::Core::RenameFolder(const std::string& source, const std::string& target) {
    fs::rename(source, target);
}

std::string SaveSystem::Core::GenerateUniqueName() {
    return SaveID::NewGUID();
}

} // namespace Tavrin::Saving::Runtime
