/*
 * Puts a thin layer between SQLite and the real file system, so that a test can make the disk
 * "full" at a chosen moment. The constructor registers a copy of the default VFS with its own
 * open; open gives each file a method table that passes calls on to the real file. Only xWrite and
 * xShmMap look at `full`. Create the object before opening a database and destroy it after
 * closing, since SQLite keeps pointers into it.
 */
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <cstring>

// While installed, the default SQLite file system of this process; every write fails as on a full disk
// while `full` is set, and so does making or growing the log's shared-memory index (SQLite calls that an
// I/O error). Reads, locks and an index that is already big enough work as usual.
class FullDiskVfs {
public:
    FullDiskVfs() {
        real_ = sqlite3_vfs_find(nullptr);
        // The copy keeps the real entries for everything but opening, such as deleting files and
        // telling the time.
        vfs_ = *real_;
        vfs_.zName = "fc-full-disk";
        // SQLite allocates this many bytes per open file: our File first, the real file's own data
        // right behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &FullDiskVfs::open;
        // The 1 makes it the default, so code that opens a database without naming a VFS goes
        // through it.
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FullDiskVfs() {
        sqlite3_vfs_unregister(&vfs_);
        // Registering the real one again with 1 makes it the default for certain, instead of
        // leaving the choice to SQLite.
        sqlite3_vfs_register(real_, 1);
    }
    // SQLite holds the address of vfs_, and pAppData points to this object, so a copy would still
    // lead back to the first one.
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    std::atomic<bool> full{false};
    // Counts refused writes and refused growth of the index alike.
    std::atomic<int> failedWrites{0};

private:
    struct File {
        // Must stay first: SQLite hands out a sqlite3_file*, which is cast back to File*.
        sqlite3_file base;
        FullDiskVfs* owner;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real(); }

    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        auto* self = static_cast<FullDiskVfs*>(vfs->pAppData);
        auto* file = reinterpret_cast<File*>(f);
        // Leaves base.pMethods null, which tells SQLite there is nothing to close if the real open
        // sets no methods.
        std::memset(file, 0, sizeof(File));
        file->owner = self;
        // Gets real_ and not vfs, whose pAppData has been replaced by this object.
        int rc = self->real_->xOpen(self->real_, name, file->real(), flags, outFlags);
        // Tests the methods rather than rc, because SQLite also closes a file whose open failed if
        // its methods are set.
        if (file->real()->pMethods) {
            // Starting from the real table keeps its iVersion, by which SQLite knows which of the
            // later entries it may call.
            self->methods_ = *file->real()->pMethods;
            self->methods_.xClose = [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); };
            self->methods_.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
                return real(f)->pMethods->xRead(real(f), b, n, o);
            };
            self->methods_.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
                FullDiskVfs* owner = reinterpret_cast<File*>(f)->owner;
                // Refused before the real file is touched, so a failed write leaves no partial
                // data behind.
                if (owner->full) {
                    ++owner->failedWrites;
                    return SQLITE_FULL;
                }
                return real(f)->pMethods->xWrite(real(f), b, n, o);
            };
            // Passed on even while full: cutting a file shorter needs no space.
            self->methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) {
                return real(f)->pMethods->xTruncate(real(f), n);
            };
            self->methods_.xSync = [](sqlite3_file* f, int fl) { return real(f)->pMethods->xSync(real(f), fl); };
            self->methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) {
                return real(f)->pMethods->xFileSize(real(f), n);
            };
            self->methods_.xLock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); };
            self->methods_.xUnlock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); };
            self->methods_.xCheckReservedLock = [](sqlite3_file* f, int* r) {
                return real(f)->pMethods->xCheckReservedLock(real(f), r);
            };
            self->methods_.xFileControl = [](sqlite3_file* f, int op, void* a) {
                return real(f)->pMethods->xFileControl(real(f), op, a);
            };
            self->methods_.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
            self->methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
                return real(f)->pMethods->xDeviceCharacteristics(real(f));
            };
            self->methods_.xShmMap = [](sqlite3_file* f, int pg, int sz, int ext, void volatile** p) {
                FullDiskVfs* owner = reinterpret_cast<File*>(f)->owner;
                if (!owner->full || !ext) return real(f)->pMethods->xShmMap(real(f), pg, sz, ext, p);
                // Asks again without permission to extend. A region that exists is mapped and
                // returned as usual; one that doesn't gives SQLITE_OK with a null pointer, and
                // that case is counted and refused below.
                int rc = real(f)->pMethods->xShmMap(real(f), pg, sz, 0, p);
                if (rc != SQLITE_OK || *p) return rc;
                ++owner->failedWrites;
                return SQLITE_IOERR_SHMSIZE;
            };
            self->methods_.xShmLock = [](sqlite3_file* f, int off, int n, int fl) {
                return real(f)->pMethods->xShmLock(real(f), off, n, fl);
            };
            self->methods_.xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
            self->methods_.xShmUnmap = [](sqlite3_file* f, int del) {
                return real(f)->pMethods->xShmUnmap(real(f), del);
            };
            self->methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
                return real(f)->pMethods->xFetch(real(f), o, n, p);
            };
            self->methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
                return real(f)->pMethods->xUnfetch(real(f), o, p);
            };
            file->base.pMethods = &self->methods_;
        }
        return rc;
    }

    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    // Open files point to this table, so it has to outlive them.
    sqlite3_io_methods methods_{};
};
