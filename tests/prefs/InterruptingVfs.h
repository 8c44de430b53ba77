/*
 * Wraps the default SQLite VFS so that a test can end its own process at a chosen disk change, or
 * make chosen deletions fail. The constructor registers a copy of the real VFS as the default, so
 * later opens that name no VFS go through it. Opening a file puts a small header in front of the
 * real file object and hands SQLite a method table that forwards to the real one. Writes,
 * truncations, syncs and deletions share one counter across all files, so a step number marks a
 * point in the whole run.
 */
#pragma once

#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <string>

// While installed, the default SQLite file system of this process. Every call that changes something on disk
// (a write, a truncation, a sync, a deletion) is one step; the process ends (_exit(kKilled)) just before step
// `killAt`, which is what a kill at that moment leaves. Deleting a file whose name ends in `failDeletesOf` fails
// (an I/O error, as a file system that cannot remove it says) while `deleteFailures` is above zero.
class InterruptingVfs {
public:
    // Differs from 0, so a parent that waits for the child can tell a cut run from one that
    // finished.
    static constexpr int kKilled = 77;

    InterruptingVfs() {
        // Must come before the registration below, or the lookup could return this wrapper and the
        // calls would forward to themselves.
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "fc-interrupting";
        // SQLite allocates this many bytes per open file: the header first, then the room the real
        // VFS asks for.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &InterruptingVfs::open;
        vfs_.xDelete = [](sqlite3_vfs* vfs, const char* name, int syncDir) {
            auto* self = static_cast<InterruptingVfs*>(vfs->pAppData);
            // Counted before the failure test, so a deletion that is made to fail takes a step
            // too.
            self->step();
            const std::string n = name;
            const std::string& end = self->failDeletesOf;
            // The size test keeps the subtraction below from wrapping on short names. With
            // "-journal", "prefs.db-journal" matches and "prefs.db-wal" does not.
            if (self->deleteFailures > 0 && n.size() >= end.size() &&
                n.compare(n.size() - end.size(), end.size(), end) == 0) {
                --self->deleteFailures;
                return SQLITE_IOERR_DELETE;
            }
            return self->real_->xDelete(self->real_, name, syncDir);
        };
        sqlite3_vfs_register(&vfs_, 1);
    }
    // Connections opened through this object must be closed first: they still point at vfs_ and
    // methods_.
    ~InterruptingVfs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    // SQLite keeps the address of vfs_, and pAppData points back here, so the object has to stay
    // where it is.
    InterruptingVfs(const InterruptingVfs&) = delete;
    InterruptingVfs& operator=(const InterruptingVfs&) = delete;

    int killAt = 0;  // 0: never
    int steps = 0;   // taken so far
    std::string failDeletesOf = "-journal";
    // Falls by one with each failed deletion: at 1, the first matching deletion fails and the next
    // reaches the real VFS.
    int deleteFailures = 0;

private:
    struct File {
        // Must stay first: SQLite's sqlite3_file pointer is cast straight to File.
        sqlite3_file base;
        InterruptingVfs* owner;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real(); }
    static InterruptingVfs& owner(sqlite3_file* f) { return *reinterpret_cast<File*>(f)->owner; }

    void step() {
        // With killAt 3, two changes are passed on and the third is not. The count is at least 1
        // here, so 0 never matches. _exit skips destructors, so SQLite gets no chance to roll back
        // or close.
        if (++steps == killAt) _exit(kKilled);
    }

    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        auto* self = static_cast<InterruptingVfs*>(vfs->pAppData);
        auto* file = reinterpret_cast<File*>(f);
        // Leaves base.pMethods null, which tells SQLite not to call xClose if the open fails
        // below.
        std::memset(file, 0, sizeof(File));
        file->owner = self;
        int rc = self->real_->xOpen(self->real_, name, file->real(), flags, outFlags);
        if (!file->real()->pMethods) return rc;
        sqlite3_io_methods& m = self->methods_;
        // Copied whole first to keep the real iVersion, by which SQLite judges which later methods
        // exist. The lambdas capture nothing, as C function pointers require, and find their state
        // through the file.
        m = *file->real()->pMethods;
        m.xClose = [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); };
        m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            return real(f)->pMethods->xRead(real(f), b, n, o);
        };
        m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            owner(f).step();
            return real(f)->pMethods->xWrite(real(f), b, n, o);
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) {
            owner(f).step();
            return real(f)->pMethods->xTruncate(real(f), n);
        };
        m.xSync = [](sqlite3_file* f, int fl) {
            owner(f).step();
            return real(f)->pMethods->xSync(real(f), fl);
        };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return real(f)->pMethods->xFileSize(real(f), n); };
        m.xLock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); };
        m.xUnlock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); };
        m.xCheckReservedLock = [](sqlite3_file* f, int* r) {
            return real(f)->pMethods->xCheckReservedLock(real(f), r);
        };
        m.xFileControl = [](sqlite3_file* f, int op, void* a) {
            return real(f)->pMethods->xFileControl(real(f), op, a);
        };
        m.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); };
        m.xShmMap = [](sqlite3_file* f, int pg, int sz, int ext, void volatile** p) {
            return real(f)->pMethods->xShmMap(real(f), pg, sz, ext, p);
        };
        m.xShmLock = [](sqlite3_file* f, int off, int n, int fl) {
            return real(f)->pMethods->xShmLock(real(f), off, n, fl);
        };
        m.xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
        m.xShmUnmap = [](sqlite3_file* f, int del) { return real(f)->pMethods->xShmUnmap(real(f), del); };
        m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
            return real(f)->pMethods->xFetch(real(f), o, n, p);
        };
        m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
            return real(f)->pMethods->xUnfetch(real(f), o, p);
        };
        file->base.pMethods = &m;
        return rc;
    }

    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    sqlite3_io_methods methods_{};
};
