#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "../engine/Log.h"
#include "PrefStore.h"

namespace fc {

DataFolderLock::DataFolderLock(const std::string& dir) {
    if (!createDataFolder(dir)) return;
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        return;
    }
    int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK)
        throw DataFolderInUse("another game is already running with the data folder " + dir +
                                  "; close it first (two games on one folder would undo each other's progress)",
                              "Four Counters is already running with this data folder:\n" + dir +
                                  "\n\nClose the other game first: two games on one folder would undo each "
                                  "other's progress.");
    Log::warning("Data folder " + dir + " cannot be locked (" + std::strerror(error) +
                 "); a second game on it would not be stopped");
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace fc
