#pragma once

#include "addons/addons_state.h"
#include "congroups/congroups_state.h"
#include "core/core_state.h"
#include "launch/launch_state.h"
#include "maps/maps_state.h"
#include "params/params_state.h"
#include "setupfile/setup_state.h"

namespace core {

// The whole shared state of the program: each subsystem's share in one object.
struct SharedState {
    CoreState core;
    setupfile::SetupState setup;
    launch::LaunchState launch;
    params::ParamsState params;
    addons::AddonsState addons;
    maps::MapsState maps;
    congroups::ConGroupsState congroups;
};

} // namespace core
