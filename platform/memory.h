#pragma once

namespace platform {

// Asks the system to hand out the process's heap in huge pages. Opening a large workbook otherwise spends more than
// half of its time in page faults. Call it first thing in main; where the system declines, nothing changes.
void PreferHugePages();

}  // namespace platform
