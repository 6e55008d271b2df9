#pragma once

namespace core {
class Program;
}

namespace congroups {

// Shows the viewer pad (modeless, restored when minimised) for the editor's Tools menu.
void ShowViewpad(core::Program& program);

} // namespace congroups
