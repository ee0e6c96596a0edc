#pragma once

namespace xj {

// Milliseconds since the kernel started this process, so the figure includes loading the
// libraries before main(). Resolution: one clock tick (usually 10 ms).
long msSinceProcessStart();

}  // namespace xj
