#include "platform/text/TextFile.h"

#include "platform/text/CodePage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <random>
#include <system_error>

namespace vorda::text {
namespace {

constexpr std::size_t kFlushThreshold = 64 * 1024;

[[noreturn]] void Fail(std::string_view what, const std::filesystem::path& path, int error = errno)
{
    throw std::system_error(error, std::generic_category(), std::string(what) + " \"" + path.string() + "\"");
}

std::filesystem::path CandidateName(const std::filesystem::path& folder, std::string_view stem,
                                    std::string_view extension, int n)
{
    std::string name(stem);
    if (n > 0) name += "_" + std::to_string(n);
    name += extension;
    return folder / name;
}

// Creates the file empty; false when it exists already.
bool Claim(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) return false;
        Fail("Cannot create file", path);
    }
    ::close(fd);
    return true;
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path)
{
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
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) return candidate;
    }
}

TextFileWriter TextFileWriter::CreateNew(const std::filesystem::path& path, LineEnd lineEnd)
{
    if (!Claim(path)) Fail("Cannot create file", path, EEXIST);
    return TextFileWriter(path, true, lineEnd);
}

TextFileWriter TextFileWriter::CreateFirstFree(const std::filesystem::path& folder, std::string_view stem,
                                               std::string_view extension, LineEnd lineEnd)
{
    for (int n = 0;; ++n) {
        std::filesystem::path candidate = CandidateName(folder, stem, extension, n);
        if (Claim(candidate)) return TextFileWriter(std::move(candidate), true, lineEnd);
    }
}

TextFileWriter TextFileWriter::Replace(const std::filesystem::path& path, LineEnd lineEnd)
{
    return TextFileWriter(path, false, lineEnd);
}

TextFileWriter::TextFileWriter(std::filesystem::path path, bool claimed, LineEnd lineEnd)
    : path_(std::move(path)), claimed_(claimed), lineEnd_(lineEnd)
{
    // A hidden name beside the target, so that the rename stays inside one file system; created
    // like any new file (the process's umask applies), never over an existing one.
    std::random_device random;
    for (int attempt = 0; fd_ < 0; ++attempt) {
        std::filesystem::path temp = path_.parent_path() / ("." + path_.filename().string() + "." +
                                                            std::to_string(random() % 1000000000u) + ".tmp");
        fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temp_ = std::move(temp);
        } else if (errno != EEXIST || attempt > 100) {
            const int error = errno;
            Discard();
            Fail("Cannot create file", path_, error);
        }
    }
}

TextFileWriter::TextFileWriter(TextFileWriter&& other) noexcept
    : path_(std::move(other.path_)),
      temp_(std::move(other.temp_)),
      claimed_(other.claimed_),
      lineEnd_(other.lineEnd_),
      fd_(other.fd_),
      buffer_(std::move(other.buffer_)),
      committed_(other.committed_)
{
    other.fd_ = -1;
    other.claimed_ = false;
    other.temp_.clear();
    other.committed_ = true;
}

TextFileWriter::~TextFileWriter()
{
    if (!committed_) Discard();
}

void TextFileWriter::Discard() noexcept
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    // Only the empty file that we created to claim the name is ours to remove.
    struct stat st {};
    if (claimed_ && ::lstat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0) ::unlink(path_.c_str());
    claimed_ = false;
}

void TextFileWriter::WriteRaw(std::string_view bytes)
{
    if (committed_ || fd_ < 0) Fail("File not open for writing", path_, EBADF);
    buffer_.append(bytes);
    if (buffer_.size() >= kFlushThreshold) Flush();
}

void TextFileWriter::Write(std::string_view utf8)
{
    WriteRaw(Utf8ToCp1252(utf8));
}

void TextFileWriter::WriteLine(std::string_view utf8)
{
    Write(utf8);
    WriteRaw(lineEnd_ == LineEnd::CrLf ? "\r\n" : "\n");
}

void TextFileWriter::Flush()
{
    WriteAll(fd_, buffer_, path_);
    buffer_.clear();
}

void TextFileWriter::Commit()
{
    if (committed_ || fd_ < 0) Fail("File not open for writing", path_, EBADF);
    Flush();
    if (::fsync(fd_) != 0) Fail("Cannot write file", path_);
    if (::close(fd_) != 0) {
        fd_ = -1;
        Fail("Cannot write file", path_);
    }
    fd_ = -1;
    if (::rename(temp_.c_str(), path_.c_str()) != 0) Fail("Cannot create file", path_);
    temp_.clear();
    claimed_ = false;
    committed_ = true;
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
            const int error = errno;
            ::close(fd);
            Fail("Cannot read file", path, error);
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return Cp1252ToUtf8(bytes);
}

}  // namespace vorda::text
