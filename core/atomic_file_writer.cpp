#include "core/atomic_file_writer.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "core/exclusive_create.h"
#include "core/file_owner.h"
#include "core/write_permission.h"

namespace velkaro {
namespace fs = std::filesystem;
namespace {

constexpr int kMaxSymlinkHops = 40;
constexpr int kTemporaryNameAttempts = 100;

std::string Reason(int error) {
    return error != 0 ? std::generic_category().message(error) : std::string("unknown error");
}

// Saving through a symbolic link replaces the file it names and keeps the link.
fs::path ResolveSymlinks(const fs::path& path) {
    fs::path target = path;
    for (int hop = 0; hop < kMaxSymlinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error))) {
            return target;
        }
        const fs::path link = fs::read_symlink(target, error);
        if (error) {
            throw SaveError(SaveFailure::CannotCreate, path, error.message());
        }
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    throw SaveError(SaveFailure::CannotCreate, path, Reason(ELOOP));
}

}  // namespace

class TextFileWriter::Temporary {
public:
    Temporary() = default;
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() { Remove(); }

    // Opens a new file beside `target`; false when none could be created.
    bool Create(const fs::path& target) {
        std::random_device seed;
        std::mt19937_64 random(seed());
        const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
        for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
            // A short name of its own rather than one made from the target's,
            // which would not fit where a long target name just does.
            const std::string digits = std::to_string(1000000 + random() % 1000000).substr(1);
            const fs::path candidate = directory / (".velkaro-" + digits + ".tmp");
            std::error_code ignored;
            if (ExclusiveCreate() == std::ios::openmode{} && fs::exists(candidate, ignored)) {
                continue;
            }
            errno = 0;
            stream_.open(candidate, std::ios::out | std::ios::binary | ExclusiveCreate());
            if (stream_.is_open()) {
                path_ = candidate;
                return true;
            }
            lastError_ = errno;
            stream_.clear();
            if (!fs::exists(candidate, ignored)) {
                return false;  // Not a name clash: the directory refuses new files.
            }
        }
        return false;
    }

    std::ofstream& Stream() { return stream_; }
    const fs::path& Path() const { return path_; }
    int LastError() const { return lastError_; }
    // The file now has its final name and must outlive this object.
    void Keep() { path_.clear(); }
    void Remove() {
        if (stream_.is_open()) {
            stream_.close();
        }
        if (!path_.empty()) {
            std::error_code error;
            if (!fs::remove(path_, error) && error) {
                // Windows deletes no read-only file.
                fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add, error);
                fs::remove(path_, error);
            }
            path_.clear();
        }
    }

private:
    std::ofstream stream_;
    fs::path path_;
    int lastError_ = 0;
};

TextFileWriter::TextFileWriter(const fs::path& path) : path_(path), target_(ResolveSymlinks(path)) {
    std::error_code error;
    if (fs::is_directory(fs::status(target_, error))) {
        throw SaveError(SaveFailure::CannotCreate, path_, Reason(EISDIR));
    }
    // Replacing through a rename would get round what the file's own
    // permissions forbid.
    if (!MayWriteFile(target_)) {
        throw SaveError(SaveFailure::CannotCreate, path_, Reason(EACCES));
    }
    temporary_ = std::make_unique<Temporary>();
    if (!temporary_->Create(target_)) {
        const int createError = temporary_->LastError();
        temporary_.reset();
        throw SaveError(SaveFailure::CannotCreate, path_, Reason(createError));
    }
}

TextFileWriter::~TextFileWriter() = default;

void TextFileWriter::Append(std::string_view bytes) {
    if (!temporary_) {
        throw SaveError(SaveFailure::CannotWrite, path_, "the file was already closed");
    }
    std::ofstream& out = temporary_->Stream();
    errno = 0;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        const int writeError = errno;
        Discard();
        throw SaveError(SaveFailure::CannotWrite, path_, Reason(writeError));
    }
}

void TextFileWriter::Finish() {
    if (!temporary_) {
        throw SaveError(SaveFailure::CannotWrite, path_, "the file was already closed");
    }
    std::ofstream& out = temporary_->Stream();
    if (!out.is_open()) return;
    errno = 0;
    out.flush();
    const int writeError = errno;
    out.close();
    if (!out) {
        Discard();
        throw SaveError(SaveFailure::CannotWrite, path_, Reason(writeError != 0 ? writeError : errno));
    }
}

void TextFileWriter::Commit() {
    Finish();

    // Taken now rather than at the start, so a file changed meanwhile keeps
    // its latest bits. The temporary stays writable while the rename can
    // still fail: Windows could not remove it read-only.
    std::error_code error;
    const fs::file_status existing = fs::status(target_, error);
    const bool keepsBits = fs::exists(existing);
    if (keepsBits) {
        // Before the bits: a change of owner may clear set-user-ID bits.
        KeepOwner(temporary_->Path(), target_);
        fs::permissions(temporary_->Path(), existing.permissions() | fs::perms::owner_write, fs::perm_options::replace,
                        error);
    }
    fs::rename(temporary_->Path(), target_, error);
    if (error) {
        Discard();
        throw SaveError(SaveFailure::CannotCreate, path_, error.message());
    }
    temporary_->Keep();
    temporary_.reset();
    if (keepsBits && (existing.permissions() & fs::perms::owner_write) == fs::perms::none) {
        fs::permissions(target_, existing.permissions(), fs::perm_options::replace, error);
    }
}

void TextFileWriter::Discard() {
    temporary_.reset();
}

fs::path TextFileWriter::TemporaryPath() const {
    return temporary_ ? temporary_->Path() : fs::path();
}

void WriteTextFile(const fs::path& path, const SjisString& text) {
    TextFileWriter writer(path);
    writer.Append(text);
    writer.Commit();
}

}  // namespace velkaro
