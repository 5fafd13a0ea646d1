// How the host's failures become the PC's error numbers: one table for
// every device, so each condition the programs' error screens know has its
// code, and everything else counts as a device fault.
#pragma once

namespace kestrave {

enum class HostOperation { disk_read, disk_write, printer };

// The PC error code for an errno value met during an operation.
int pc_error_code(int host_errno, HostOperation operation);

}  // namespace kestrave
