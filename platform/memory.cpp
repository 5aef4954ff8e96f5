#include "platform/memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace platform {

void PreferHugePages() {
  // Address space only: memory is taken as it is first written.
  constexpr int kHeapSize = 256 << 20;
  // Large blocks come from the heap too, and the heap keeps its size.
  if (!mallopt(M_MMAP_MAX, 0) || !mallopt(M_TRIM_THRESHOLD, 2 * kHeapSize)) return;

  void* heap = std::malloc(kHeapSize);
  if (!heap) return;
  const uintptr_t page_size = sysconf(_SC_PAGESIZE);
  madvise(reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(heap) / page_size * page_size), kHeapSize, MADV_HUGEPAGE);
  std::free(heap);
}

}  // namespace platform
