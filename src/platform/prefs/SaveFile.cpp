/*
 * Helpers around a SQLite save file: they sort result codes into damage and locks, probe space and
 * write access, build URI names, move a damaged database out of the way and create its folder.
 * Renames and new folders are followed by a sync of the directories holding them, so that the
 * names outlast a power cut. moveAside and createDataFolder report file errors by their return
 * value.
 */
#include "SaveFile.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>
#include <ctime>
#include <system_error>

#include "../engine/Clock.h"
#include "PrefStore.h"

namespace fc {

namespace fs = std::filesystem;

namespace {

constexpr unsigned long long kLowSpaceBytes = 1 << 20;

std::string timestamp(int64_t utcSeconds) {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

namespace savefile {

bool isDamage(int rc) {
    // Extended codes keep the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff gives
    // 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

bool isLock(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

void syncDirectory(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool lowOnSpace(const std::filesystem::path& dir) {
    struct statvfs st {};
    // When the space cannot be read, it counts as enough.
    if (::statvfs(dir.c_str(), &st) != 0) return false;
    return static_cast<unsigned long long>(st.f_bavail) * st.f_frsize < kLowSpaceBytes;
}

std::string uriOf(const fs::path& p, const char* query) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out = "file:";
    // Unsigned, so that bytes from 0x80 up are valid for isalnum and as kHex indexes. Escaping
    // stops a '?' in a folder name, written as %3F, from starting the query.
    for (unsigned char c : p.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out + "?" + query;
}

bool writable(const fs::path& p) { return ::access(p.c_str(), W_OK) == 0; }

std::string text(sqlite3_stmt* s, int col) {
    const unsigned char* t = sqlite3_column_text(s, col);
    return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(s, col)))
             : std::string();
}

std::optional<fs::path> moveAside(const fs::path& path) {
    fs::path base = path;
    base += ".damaged-" + timestamp(Clock::nowUtcSeconds());
    fs::path aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n) {
        aside = base;
        aside += "-" + std::to_string(n);
    }
    // The database goes first: if this rename fails, its side files are untouched and still match
    // it.
    fs::rename(path, aside, ec);
    if (ec) return std::nullopt;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path side = path;
        side += suffix;
        if (!fs::exists(side, ec)) continue;
        // SQLite finds a log by the database's name plus the suffix, so the moved copy keeps its
        // own.
        fs::path sideAside = aside;
        sideAside += suffix;
        fs::rename(side, sideAside, ec);
        if (ec) fs::remove(side, ec);  // a stale log must not be replayed into the fresh file
    }
    syncDirectory(path.parent_path());
    return aside;
}

}  // namespace savefile

using savefile::syncDirectory;

bool createDataFolder(const std::string& dir) {
    fs::path folder = dir.empty() ? fs::path(".") : fs::path(dir);
    std::error_code ec;
    fs::path firstMissing;
    // Climbs to the topmost missing folder: with only /a present, /a/b/c leaves /a/b here. The
    // loop after creation then syncs /a/b and /a, which hold the new names.
    for (fs::path p = folder; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        firstMissing = p;
        if (p == p.parent_path()) break;
    }
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) return false;
    if (!firstMissing.empty())
        for (fs::path p = folder; p != firstMissing.parent_path() && !p.empty(); p = p.parent_path())
            syncDirectory(p.parent_path());
    return true;
}

}  // namespace fc
