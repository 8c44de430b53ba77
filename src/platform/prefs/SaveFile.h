#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

// What the SQLite preference store does to its file and folder, apart from reading and writing preferences.
namespace fc::savefile {

// Result codes that mean the file itself is bad, as opposed to a lock, a permission or a full disk,
// where moving the file aside would throw away a good database.
bool isDamage(int rc);
bool isLock(int rc);

// Makes a newly created file or folder name itself durable, not only the file's contents.
void syncDirectory(const std::filesystem::path& dir);
// Below 1 MiB of free space a failed write is taken for a full disk: SQLite reports a log index that cannot
// grow as an I/O error, not as a full disk.
bool lowOnSpace(const std::filesystem::path& dir);
bool writable(const std::filesystem::path& p);

// A file path as an SQLite URI, so that query parameters (mode=ro, immutable=1) can be given.
std::string uriOf(const std::filesystem::path& p, const char* query);
std::string text(sqlite3_stmt* s, int col);

// Moves the database and its side files to one "prefs.db.damaged-<time>" set; returns the new name.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path);

class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& o) noexcept : stmt_(o.stmt_), rc_(o.rc_) { o.stmt_ = nullptr; }
    Statement& operator=(Statement&& o) noexcept {
        if (this != &o) {
            sqlite3_finalize(stmt_);
            stmt_ = o.stmt_;
            rc_ = o.rc_;
            o.stmt_ = nullptr;
        }
        return *this;
    }
    sqlite3_stmt* get() const { return stmt_; }
    int prepareResult() const { return rc_; }
    explicit operator bool() const { return stmt_ != nullptr; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

}  // namespace fc::savefile
