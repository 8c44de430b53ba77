#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace fc {

// The data folder cannot be used by this run: another game keeps its progress there, or another program holds
// the save file past the wait. The run stops rather than play from defaults that would be written over the save.
class DataFolderInUse : public std::runtime_error {
public:
    // `line` for standard error; `forPlayer` the same in a few short lines, for a message window.
    DataFolderInUse(const std::string& line, std::string forPlayer)
        : std::runtime_error(line), forPlayer_(std::move(forPlayer)) {}
    const std::string& forPlayer() const { return forPlayer_; }

private:
    std::string forPlayer_;
};

// One game per data folder: each game writes from its own copy of the progress, so a second one would undo
// the first one's saves. The lock is the kernel's (flock on the folder), so it ends with the process however
// the process ends, and a killed game never keeps the next one out.
class DataFolderLock {
public:
    // Makes the folder when it is missing. Throws DataFolderInUse when another process holds the lock. A folder
    // that cannot be made or locked (a file in the way, a file system without locks) is left to the store to
    // report, unguarded.
    explicit DataFolderLock(const std::string& dir);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace fc
