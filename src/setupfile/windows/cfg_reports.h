#pragma once

namespace core {
class Program;
}

namespace setupfile {

// One non-fatal report for each number of the DUKE3D.CFG text that could not be read.
void reportUnreadableValues(core::Program& program, int count);

} // namespace setupfile
