#include "DataFolderLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fc {

DataFolderLock::DataFolderLock(const std::string& saveFile) {
    int fd = ::open(saveFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        int error = errno;
        // What this run cannot write it does not save, so there is nothing to guard.
        if (error != EACCES && error != EPERM && error != EROFS && error != EISDIR && error != ENOENT &&
            error != ENOTDIR)
            problem_ = std::strerror(error);
        return;
    }
    // Byte 0 of the file: SQLite's own locks lie at 1 GiB and beyond, so this one never meets them.
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = 0;
    range.l_len = 1;
    if (::fcntl(fd, F_OFD_SETLK, &range) == 0) {
        fd_ = fd;
        return;
    }
    int error = errno;
    ::close(fd);
    if (error == EAGAIN || error == EACCES)
        throw DataFolderInUse("another game is already running with the save file " + saveFile +
                                  "; close it first (two games on one save would undo each other's progress)",
                              "Four Counters is already running with this save file:\n" + saveFile +
                                  "\n\nClose the other game first: two games on one save would undo each "
                                  "other's progress.");
    problem_ = std::strerror(error);
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace fc
