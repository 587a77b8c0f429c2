#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#ifdef __linux__
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace kubrix::test {

#ifdef __linux__

// Lowers this process's file-size limit to `bytes` while it lives: a write beyond the limit
// fails (EFBIG) the way a write onto a full disk fails, for root as for anyone.
class TFileSizeLimit {
public:
    static constexpr bool kSupported = true;

    explicit TFileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~TFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

    bool Active() const { return active_; }

private:
    rlimit saved_{};
    bool active_ = false;
};

// A folder in which no file can be created or renamed while this lives, though the files in
// it stay writable. Permissions do not stop root, so for root the folder is made immutable;
// for anyone else its write permission is taken away.
class TClosedFolder {
public:
    explicit TClosedFolder(const QString& folder) : folder_(folder) {
        if (geteuid() != 0) {
            closed_ = QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner);
            return;
        }
        closed_ = SetImmutable(true);
    }
    ~TClosedFolder() {
        if (!closed_) {
            return;
        }
        if (geteuid() != 0) {
            QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
            SetImmutable(false);
        }
    }
    TClosedFolder(const TClosedFolder&) = delete;
    TClosedFolder& operator=(const TClosedFolder&) = delete;

    // False where the file system keeps no immutable flag (root) or permissions fail.
    bool Closed() const { return closed_; }

private:
    bool SetImmutable(bool on) const {
        const int fd = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) {
            return false;
        }
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    QString folder_;
    bool closed_ = false;
};

#else

// Elsewhere (Windows) a process has no file-size limit and a folder no immutable flag: neither
// trap can be set; the tests that need one skip.
class TFileSizeLimit {
public:
    static constexpr bool kSupported = false;

    explicit TFileSizeLimit(qint64) {}
    bool Active() const { return false; }
};

class TClosedFolder {
public:
    explicit TClosedFolder(const QString&) {}
    bool Closed() const { return false; }
};

#endif

} // namespace kubrix::test
