/*
 * Writes text files so that their content appears under its name in one step, reads them back as
 * UTF-8, and holds lock files. A writer collects bytes in a buffer, flushes them to a locked
 * temporary file, and on Commit syncs that file before Place names it; without Commit the
 * destructor removes it. New names are taken through PlaceNoReplace, which writers,
 * RenameNoReplace and FileLock::CreateLocked share. The locks are flock locks tied to an open
 * descriptor, so closing it lets go, and a file's name may change while it stays locked.
 */
#include "platform/text/TextFile.h"

#include "platform/text/CodePage.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <random>
#include <system_error>
#include <thread>
#include <utility>

namespace vorda::text {
namespace {

// The buffer goes to the file once it holds this many bytes; a larger single piece is not split.
constexpr std::size_t kFlushThreshold = 64 * 1024;

// The default argument reads errno at the call, before building the message can change it. A
// caller that makes another system call first has to save errno and pass it.
[[noreturn]] void Fail(std::string_view what, const std::filesystem::path& path, int error = errno)
{
    throw std::system_error(error, std::generic_category(), std::string(what) + " \"" + path.string() + "\"");
}

std::filesystem::path CandidateName(const std::filesystem::path& folder, std::string_view stem,
                                    std::string_view extension, int n)
{
    // Number 0 adds nothing and 2 gives "STEM_2.EXT". FirstFreeName and Place both count through
    // here, so they try the same names in the same order.
    std::string name(stem);
    if (n > 0) name += "_" + std::to_string(n);
    name += extension;
    return folder / name;
}

// Gives the temporary file the target's name unless the target exists: false when it does.
// One rename that never replaces, or a hard link where the file system has no such rename.
bool PlaceNoReplace(const std::filesystem::path& temp, const std::filesystem::path& target)
{
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    // EINVAL and ENOSYS mean that the file system or the kernel has no such rename; only these two
    // lead on to the link.
    if (errno != EINVAL && errno != ENOSYS) Fail("Cannot create file", target);
    // link fails when the target exists, so it replaces nothing either. The file has both names
    // until the temporary one is removed.
    if (::link(temp.c_str(), target.c_str()) != 0) {
        if (errno == EEXIST) return false;
        Fail("Cannot create file", target);
    }
    ::unlink(temp.c_str());
    return true;
}

// The hidden temporary name of a writer of `name`, and the prefix every such name starts with.
std::string TemporaryPrefix(const std::string& name)
{
    return "." + name;
}

// Removes the temporary files of `name`'s writers that no live writer holds (each writer keeps
// its own locked until it is done).
void SweepAbandoned(const std::filesystem::path& folder, const std::string& name)
{
    const std::string prefix = TemporaryPrefix(name);
    std::error_code ec;
    // A folder that cannot be opened gives no entries here and raises no error.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        // The length test comes first: it keeps prefix and ending from overlapping and size() - 4
        // from going below zero. For "a.txt" the prefix ".a.txt" has 6 characters, so
        // ".a.txt.7.tmp" with its 12 passes the test of more than 10.
        if (file.size() <= prefix.size() + 4 || file.compare(0, prefix.size(), prefix) != 0 ||
            file.compare(file.size() - 4, 4, ".tmp") != 0)
            continue;
        // O_NOFOLLOW makes the open fail on a symbolic link, which is then left alone.
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        // LOCK_NB returns at once when a live writer holds the file, so a sweep never waits for
        // one.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(entry.path().c_str());
        ::close(fd);
    }
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path)
{
    // write may take only part of the bytes, so the loop goes on with the rest; a call interrupted
    // by a signal is made again.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot write file", path);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace

std::filesystem::path FirstFreeName(const std::filesystem::path& folder, std::string_view stem,
                                    std::string_view extension)
{
    for (int n = 0;; ++n) {
        std::filesystem::path candidate = CandidateName(folder, stem, extension, n);
        std::error_code ec;
        // symlink_status looks at the name itself, so a link that leads nowhere still counts as
        // taken. A look-up that fails counts as free, which ends the loop.
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) return candidate;
    }
}

TextFileWriter TextFileWriter::CreateNew(const std::filesystem::path& path, LineEnd lineEnd)
{
    std::error_code ec;
    // An early refusal, before anything is written. The name is not reserved by it: Place decides
    // again at Commit.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) Fail("Cannot create file", path, EEXIST);
    return TextFileWriter(path, Naming::New, {}, {}, lineEnd);
}

TextFileWriter TextFileWriter::CreateFirstFree(const std::filesystem::path& folder, std::string_view stem,
                                               std::string_view extension, LineEnd lineEnd)
{
    return TextFileWriter(FirstFreeName(folder, stem, extension), Naming::FirstFree, std::string(stem),
                          std::string(extension), lineEnd);
}

TextFileWriter TextFileWriter::Replace(const std::filesystem::path& path, LineEnd lineEnd)
{
    return TextFileWriter(path, Naming::Replace, {}, {}, lineEnd);
}

TextFileWriter::TextFileWriter(std::filesystem::path path, Naming naming, std::string stem, std::string extension,
                               LineEnd lineEnd)
    : path_(std::move(path)),
      naming_(naming),
      stem_(std::move(stem)),
      extension_(std::move(extension)),
      lineEnd_(lineEnd)
{
    // A hidden name beside the target, so that the rename stays inside one file system; created
    // like any new file (the process's umask applies), never over an existing one, and locked
    // while this writer lives.
    const std::string name = naming_ == Naming::FirstFree ? stem_ : path_.filename().string();
    // A first free name is known only at Commit, so its temporary files are named after the stem
    // alone, and later writers of that stem find them.
    SweepAbandoned(path_.parent_path(), name);
    std::random_device random;
    for (int attempt = 0; fd_ < 0; ++attempt) {
        std::filesystem::path temp =
            path_.parent_path() / (TemporaryPrefix(name) + "." + std::to_string(random() % 1000000000u) + ".tmp");
        // O_EXCL refuses a name already in use, and the loop then draws another number. It gives
        // up after 102 such tries, or at once on any other error.
        fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temp_ = std::move(temp);
            ::flock(fd_, LOCK_EX | LOCK_NB);
        } else if (errno != EEXIST || attempt > 100) {
            Fail("Cannot create file", path_);
        }
    }
}

TextFileWriter::TextFileWriter(TextFileWriter&& other) noexcept
    : path_(std::move(other.path_)),
      temp_(std::move(other.temp_)),
      naming_(other.naming_),
      stem_(std::move(other.stem_)),
      extension_(std::move(other.extension_)),
      lineEnd_(other.lineEnd_),
      fd_(other.fd_),
      buffer_(std::move(other.buffer_)),
      committed_(other.committed_)
{
    // The descriptor, and the lock with it, now belongs to the new writer. Marked as committed,
    // the old one removes nothing when destroyed and refuses further writes.
    other.fd_ = -1;
    other.temp_.clear();
    other.committed_ = true;
}

TextFileWriter::~TextFileWriter()
{
    if (!committed_) Discard();
}

void TextFileWriter::Discard() noexcept
{
    // Removed before the descriptor is closed, so the file is never there unlocked.
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void TextFileWriter::WriteRaw(std::string_view bytes)
{
    if (committed_ || fd_ < 0) Fail("File not open for writing", path_, EBADF);
    buffer_.append(bytes);
    if (buffer_.size() >= kFlushThreshold) Flush();
}

// Each call is converted by itself, so the bytes of one character must come in a single call.
void TextFileWriter::Write(std::string_view utf8)
{
    // Most lines of the exchanged files are ASCII, which goes to the buffer as it stands.
    if (IsAscii(utf8))
        WriteRaw(utf8);
    else
        WriteRaw(Utf8ToCp1252(utf8));
}

void TextFileWriter::WriteLine(std::string_view utf8)
{
    Write(utf8);
    WriteRaw(lineEnd_ == LineEnd::CrLf ? "\r\n" : "\n");
}

void TextFileWriter::Flush()
{
    // This hands the bytes to the system only; getting them to disk is left to the fsync in
    // Commit.
    WriteAll(fd_, buffer_, path_);
    buffer_.clear();
}

void TextFileWriter::Commit()
{
    if (committed_ || fd_ < 0) Fail("File not open for writing", path_, EBADF);
    Flush();
    // Synced before it is named, so that after a crash the name does not stand for content that
    // never reached the disk. A failure up to and including Place leaves committed_ false, and the
    // destructor removes the temporary file.
    if (::fsync(fd_) != 0) Fail("Cannot write file", path_);
    // Named while still locked, so that no sweeper takes it for abandoned in between.
    Place();
    temp_.clear();
    committed_ = true;
    // The content is on disk and named: closing can no longer lose it.
    ::close(std::exchange(fd_, -1));
}

void TextFileWriter::Place()
{
    switch (naming_) {
        case Naming::Replace:
            if (::rename(temp_.c_str(), path_.c_str()) != 0) Fail("Cannot create file", path_);
            return;
        case Naming::New:
            if (!PlaceNoReplace(temp_, path_)) Fail("Cannot create file", path_, EEXIST);
            return;
        case Naming::FirstFree:
            // Counting starts again at 0, whatever name was free when the writer was made. If
            // "STEM.EXT" has been taken since, "STEM_1.EXT" is tried, and path_ then tells the
            // name really given. Failures other than a taken name throw, so they cannot keep the
            // loop running.
            for (int n = 0;; ++n) {
                std::filesystem::path candidate = CandidateName(path_.parent_path(), stem_, extension_, n);
                if (PlaceNoReplace(temp_, candidate)) {
                    path_ = std::move(candidate);
                    return;
                }
            }
    }
}

std::string ReadCp1252File(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail("Cannot open file", path);
    std::string bytes;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first, since close may change errno.
            const int error = errno;
            ::close(fd);
            Fail("Cannot read file", path, error);
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return Cp1252ToUtf8(bytes);
}

bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // Where the hard link stands in for the rename, `from` cannot be a folder.
    return PlaceNoReplace(from, to);
}

FileLock FileLock::CreateLocked(const std::filesystem::path& path, const std::filesystem::path& via)
{
    // Between the file's making and its lock, someone who found it unlocked under `via` may have
    // taken it for a dead creator's and removed it: it is made again then, once that one has let
    // it go.
    for (int attempt = 0;; ++attempt) {
        const int fd = ::open(via.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        // On the first attempt an existing `via` is an error. Later it may be the file of the
        // attempt before, which another process is still removing, so the loop waits a millisecond
        // at a time and gives up at attempt 1000.
        if (fd < 0 && errno == EEXIST && attempt > 0 && attempt < 1000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        if (fd < 0) Fail("Cannot create file", via);
        FileLock lock(via, fd);
        // Someone else holds the lock and may be about to remove the file: it is let go without
        // touching its name, and the next attempt makes a new one.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(std::exchange(lock.fd_, -1));
            continue;
        }
        // The lock may have come after the file lost its name. Such a lock would guard a file no
        // one can find, so it is dropped too.
        if (!lock.InPlace()) {
            ::close(std::exchange(lock.fd_, -1));
            continue;
        }
        // Whatever fails now leaves no file under `via`.
        try {
            if (!PlaceNoReplace(via, path)) Fail("Cannot create file", path, EEXIST);
        } catch (...) {
            // path_ is still `via` here, so this removes the file under its first name.
            lock.RemoveAndRelease();
            throw;
        }
        // The lock stays with the file through the rename; from here InPlace and RemoveAndRelease
        // work on the final name.
        lock.path_ = path;
        return lock;
    }
}

FileLock FileLock::TryLock(const std::filesystem::path& path)
{
    // Without O_CREAT a missing file stays missing. O_CLOEXEC keeps a program started by this
    // process from inheriting the descriptor and holding the lock on.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return FileLock({}, -1);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return FileLock({}, -1);
    }
    // The file may have been removed between the open and the lock; InPlace tells.
    return FileLock(path, fd);
}

FileLock::FileLock(FileLock&& other) noexcept : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    if (this != &other) {
        // The lock held so far is let go before the other one is taken over.
        if (fd_ >= 0) ::close(fd_);
        path_ = std::move(other.path_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileLock::~FileLock()
{
    if (fd_ >= 0) ::close(fd_);
}

void FileLock::Rewrite(std::string_view bytes)
{
    if (fd_ < 0) Fail("File not open for writing", path_, EBADF);
    // Truncating does not move the write position. Without the seek, new bytes after an earlier
    // write would follow a gap of zeros.
    if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0) Fail("Cannot write file", path_);
    WriteAll(fd_, bytes, path_);
    if (::fsync(fd_) != 0) Fail("Cannot write file", path_);
}

void FileLock::Append(std::string_view bytes)
{
    if (fd_ < 0) Fail("File not open for writing", path_, EBADF);
    if (::lseek(fd_, 0, SEEK_END) < 0) Fail("Cannot write file", path_);
    WriteAll(fd_, bytes, path_);
    if (::fsync(fd_) != 0) Fail("Cannot write file", path_);
}

std::string FileLock::Read() const
{
    std::string bytes;
    if (fd_ < 0) return bytes;
    char chunk[4096];
    for (off_t at = 0;;) {
        // pread takes its own position and leaves the descriptor's alone. A read error ends the
        // loop like the end of the file, and what was read so far is returned.
        const ssize_t n = ::pread(fd_, chunk, sizeof chunk, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(chunk, static_cast<std::size_t>(n));
        at += n;
    }
    return bytes;
}

bool FileLock::InPlace() const
{
    struct stat held {};
    struct stat named {};
    // Device and inode together identify a file, so another file made under the same name does not
    // match. A name that is gone makes stat fail, which gives false.
    return fd_ >= 0 && ::fstat(fd_, &held) == 0 && ::stat(path_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

void FileLock::RemoveAndRelease()
{
    // A lock not held, or already released, removes nothing.
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    ::close(std::exchange(fd_, -1));
}

}  // namespace vorda::text
