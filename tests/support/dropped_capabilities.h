#pragma once

#include <cstdint>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

// While it lives, this thread works without the given effective capabilities (a mask of
// 1 << CAP_...), so that root meets file permissions as any user does; it takes them back at
// the end. Where the thread cannot change its capabilities, nothing changes.
class DroppedCapabilities {
  public:
    explicit DroppedCapabilities(std::uint32_t mask) {
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~mask;
        m_lowered = syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~DroppedCapabilities() {
        if (m_lowered)
            syscall(SYS_capset, &m_header, m_saved);
    }
    DroppedCapabilities(const DroppedCapabilities&) = delete;
    DroppedCapabilities& operator=(const DroppedCapabilities&) = delete;

  private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
};

} // namespace testsupport
