#include "engine/platform/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

enum class Refusal { NotRegular = 1, TooLarge };

class RefusalCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "files"; }
    std::string message(int refusal) const override {
        return Refusal(refusal) == Refusal::NotRegular ? "not a regular file"
                                                       : fmt::format("larger than {} bytes", kLargestRead);
    }
};

const RefusalCategory& Refusals() {
    static const RefusalCategory category;
    return category;
}

[[noreturn]] void Refuse(const fs::path& path, Refusal refusal) {
    throw fs::filesystem_error("read", path, std::error_code(int(refusal), Refusals()));
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : path_(path), id_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        Check(id_, "open");
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(id_); }

    int Id() const { return id_; }
    std::size_t Check(ssize_t result, const char* doing) const {
        if (result < 0)
            throw fs::filesystem_error(doing, path_, std::error_code(errno, std::generic_category()));
        return result;
    }

private:
    fs::path path_;
    int id_;
};

// Never through what lies at the name already: a draft left by a kill, or a link planted there.
void WriteAndSync(const fs::path& path, std::string_view content) {
    fs::remove(path);
    const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    while (!content.empty())
        content.remove_prefix(file.Check(write(file.Id(), content.data(), content.size()), "write"));
    file.Check(fsync(file.Id()), "sync");
}

}  // namespace

std::string Read(const fs::path& path) {
    // Not blocking, so that a named pipe is refused rather than waited on.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    struct stat facts {};
    file.Check(fstat(file.Id(), &facts), "stat");
    if (!S_ISREG(facts.st_mode)) Refuse(path, Refusal::NotRegular);
    if (std::size_t(facts.st_size) > kLargestRead) Refuse(path, Refusal::TooLarge);
    std::string content;
    char block[16384];
    while (const auto count = file.Check(read(file.Id(), block, sizeof block), "read")) {
        // The file may grow while it is read.
        if (content.size() + count > kLargestRead) Refuse(path, Refusal::TooLarge);
        content.append(block, count);
    }
    return content;
}

bool IsTooLarge(const std::system_error& error) {
    return error.code() == std::error_code(int(Refusal::TooLarge), Refusals());
}

void WriteAtomically(const fs::path& file, std::string_view content) {
    const OpenFile folder(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY);
    // One name for the draft, so that kills leave no heap of them; two running games take turns.
    flock(folder.Id(), LOCK_EX);
    const fs::path draft = file.string() + ".new";
    try {
        WriteAndSync(draft, content);
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
    fsync(folder.Id());
}

bool RenameIfFree(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Some file systems cannot rename so; a second hard link is refused over any name just as well.
    if (errno == EINVAL || errno == ENOSYS) {
        if (link(from.c_str(), to.c_str()) == 0) {
            if (unlink(from.c_str()) == 0) return true;
            const int fault = errno;
            unlink(to.c_str());
            errno = fault;
        }
    }
    if (errno == EEXIST) return false;
    throw fs::filesystem_error("rename", from, to, std::error_code(errno, std::generic_category()));
}

fs::path UserFolder(const char* xdg_variable, const char* fallback) {
    const std::string& game = Device::Facts().folder_name;
    if (game.empty()) return {};
    // A relative base would put the saves below whatever folder the game was started in.
    if (const char* base = std::getenv(xdg_variable); base && *base == '/') return fs::path(base) / game;
    const char* home = std::getenv("HOME");
    return home && *home == '/' ? fs::path(home) / fallback / game : fs::path();
}

std::string Describe(const std::system_error& error) {
    const auto* fault = dynamic_cast<const fs::filesystem_error*>(&error);
    if (!fault) return error.what();
    std::string paths = Log::Shortened(fault->path1().string());
    if (!fault->path2().empty()) paths += " and " + Log::Shortened(fault->path2().string());
    return fmt::format("{}: {}", paths, error.code().message());
}

}  // namespace engine::Files
