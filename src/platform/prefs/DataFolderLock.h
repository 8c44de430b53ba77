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

// One game per save: each game writes from its own copy of the progress, so a second one would undo the first
// one's saves. The lock is on the save file itself (its inode), so a folder whose save is a link to another
// folder's is kept out too. It is the kernel's (an open-file-description lock on a byte SQLite never locks), so
// it ends with the process however the process ends, and a killed game never keeps the next one out. The file
// is opened for writing, which network file systems need for an exclusive lock.
class DataFolderLock {
public:
    // Makes the save file (empty) when it is missing. Throws DataFolderInUse when another process holds the
    // lock. A file this run cannot write (a read-only folder) is not locked: nothing is written to it.
    explicit DataFolderLock(const std::string& saveFile);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Why a file that can be written could not be locked (a file system without locks); empty otherwise.
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    std::string problem_;
};

}  // namespace fc
