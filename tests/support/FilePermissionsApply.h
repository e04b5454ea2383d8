#pragma once
// File permissions bind a test even when it runs as root: root writes read-only files and folders, so a test
// of such a file drops the capabilities that override permissions while it lives, and its child programs
// start without them.
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zumzum::test {

class FilePermissionsApply {
  public:
    /// Drops the overriding capabilities from this thread's effective set; the destructor gives them back.
    FilePermissionsApply() {
        if (syscall(SYS_capget, &m_header, m_saved) != 0) return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        for (int capability : kOverrides)
            lowered[capability / 32].effective &= ~(1u << (capability % 32));
        m_lowered = syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~FilePermissionsApply() {
        if (m_lowered) syscall(SYS_capset, &m_header, m_saved);
    }
    FilePermissionsApply(const FilePermissionsApply&) = delete;
    FilePermissionsApply& operator=(const FilePermissionsApply&) = delete;

    /// Whether file permissions bind this thread now; a test of read-only files is skipped when not.
    bool Binds() const { return m_lowered || !Overrides(m_saved[0]); }
    /// Whether the programs a child starts after DropForPrograms are bound by file permissions: root's
    /// programs regain every capability of the bounding set, which only CAP_SETPCAP may narrow.
    static bool BindsPrograms() {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct now[2]{};
        if (geteuid() != 0) return true;
        return syscall(SYS_capget, &header, now) == 0 && (now[0].effective & (1u << CAP_SETPCAP)) != 0;
    }

    /// For a child process before it starts a program: the program runs without the overriding
    /// capabilities. Does nothing for a process that does not have them.
    static void DropForPrograms() {
        for (int capability : kOverrides)
            prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
    }

  private:
    static constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};
    // The overriding capabilities are all below 32, in the first word.
    static bool Overrides(const __user_cap_data_struct& low) {
        for (int capability : kOverrides)
            if (low.effective & (1u << capability)) return true;
        return false;
    }
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
};

}  // namespace zumzum::test
