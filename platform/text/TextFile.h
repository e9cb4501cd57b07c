#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace vorda::text {

enum class LineEnd { CrLf, Lf };

// The first of "STEM.EXT", "STEM_1.EXT", "STEM_2.EXT" ... in `folder` that does not exist
// (`extension` with its point: ".txt"). It only looks; CreateFirstFree takes the name.
std::filesystem::path FirstFreeName(const std::filesystem::path& folder, std::string_view stem,
                                    std::string_view extension);

// Writes an 8-bit text file in Windows-1252 (the text given is UTF-8; what the code page cannot
// hold becomes '?'), each line ended by CR LF (or LF).
//
// The content goes to a hidden temporary file beside the target and takes the target's name only
// on Commit, in one rename: a reader never sees a half-written file nor an empty placeholder,
// and an existing file is never half-overwritten. A new file's name is taken at Commit by a rename
// that never replaces (another writer may have taken the name meanwhile). A writer destroyed
// without Commit leaves nothing behind; the temporary files of a writer that was killed are swept
// by the next writer of the same name (a live writer's are locked and stay). Failures throw
// std::system_error naming the file.
class TextFileWriter {
public:
    // A new file at `path`: the call fails when the file already exists, and so does the Commit
    // when it was made meanwhile; an existing file is never touched.
    static TextFileWriter CreateNew(const std::filesystem::path& path, LineEnd lineEnd = LineEnd::CrLf);
    // A new file under the first free name of FirstFreeName at Commit.
    static TextFileWriter CreateFirstFree(const std::filesystem::path& folder, std::string_view stem,
                                          std::string_view extension, LineEnd lineEnd = LineEnd::CrLf);
    // The whole of `path`, created or replaced at Commit.
    static TextFileWriter Replace(const std::filesystem::path& path, LineEnd lineEnd = LineEnd::CrLf);

    TextFileWriter(TextFileWriter&& other) noexcept;
    TextFileWriter& operator=(TextFileWriter&&) = delete;
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;
    ~TextFileWriter();

    // The name the file has after Commit (before it, the name it would take now).
    const std::filesystem::path& Path() const { return path_; }
    bool Committed() const { return committed_; }

    void Write(std::string_view utf8);
    void WriteLine(std::string_view utf8 = {});
    // Writes bytes as they stand (already in the code page).
    void WriteRaw(std::string_view bytes);

    // Flushes to disk and gives the content its name. Nothing may be written afterwards.
    void Commit();

private:
    enum class Naming { New, FirstFree, Replace };
    TextFileWriter(std::filesystem::path path, Naming naming, std::string stem, std::string extension, LineEnd lineEnd);
    void Flush();
    void Discard() noexcept;
    void Place();

    std::filesystem::path path_;
    std::filesystem::path temp_;
    Naming naming_;
    std::string stem_, extension_;  // of a first free name
    LineEnd lineEnd_;
    int fd_ = -1;
    std::string buffer_;
    bool committed_ = false;
};

// Gives `from` the name `to` unless `to` exists (false then), in one rename that never replaces.
// Throws std::system_error naming `to` on any other failure.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

// A lock on a file that says its owner is alive: held while the object lives, and let go by the
// system when the process ends, however it ends.
class FileLock {
public:
    // Creates `path` (which must not exist), locked from the moment it appears: made and locked
    // under the name `via` (which must not exist either), then given its own name, so that no one
    // who finds `path` can take the lock before its creator.
    static FileLock CreateLocked(const std::filesystem::path& path, const std::filesystem::path& via);
    // Locks an existing file when no one holds it; a lock not Held when someone does (or the file
    // is gone).
    static FileLock TryLock(const std::filesystem::path& path);

    FileLock() = default;  // holds nothing
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool Held() const { return fd_ >= 0; }
    // Replaces the file's content, flushed to disk.
    void Rewrite(std::string_view bytes);
    // Adds to the end of the file, flushed to disk: what was there stays whatever happens meanwhile.
    void Append(std::string_view bytes);
    std::string Read() const;
    // Whether the file held is still the one under its name (not removed, nor its folder, meanwhile).
    bool InPlace() const;
    // Removes the file, then lets the lock go.
    void RemoveAndRelease();

private:
    FileLock(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}
    std::filesystem::path path_;
    int fd_ = -1;
};

// The whole of an 8-bit Windows-1252 file as UTF-8 text. Throws std::system_error naming the file.
std::string ReadCp1252File(const std::filesystem::path& path);

}  // namespace vorda::text
