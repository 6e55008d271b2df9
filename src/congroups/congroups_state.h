#pragma once

namespace congroups {

// The CON groups subsystem's share of the shared state.
struct ConGroupsState {};

} // namespace congroups
